/*
 * Reveals a label's text one character at a time and lets a skip control end it early. `Start`
 * takes the text from the label and runs `PlayText`, which raises the visible character limit;
 * Arabic and low-end devices get the whole text at once. `finishedTyping` is the shared signal:
 * `TypeWriterSkip` polls it and hides itself when it is set.
 */
#include "rooms/widgets/ui_text_type_writer.h"

#include <algorithm>

#include "base/language/text_anchor.h"
#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr double kSecondsPerCharacter = 0.05;
constexpr double kWriterCheckDelay = 0.5;
constexpr int kAllCharacters = -1;

}  // namespace

void UITextTypeWriter::Start() {
  // An earlier run must end first, or two tasks would both be setting the character limit.
  StopTyping();
  if (IsArabicChosen()) {
    TakeLabel();
    finishedTyping = true;
    SetAnchor(*txt, TextAnchor::MiddleRight);
    // `CheckDelayedWriter` looks for this disabled state when it decides whether to hide the skip
    // control.
    SetEnabled(false);
  } else if (GameConstants::isLowEndDevice()) {
    SkipTyping();
  } else if (!skipByDefault) {
    TakeLabel();
    // Undoes the right alignment that an earlier Arabic run may have left on the label.
    std::tie(txt->style.align, txt->style.valign) = *originalAnchor;
    finishedTyping = false;
    typing_ = StartTask(PlayText());
  }
}

Task UITextTypeWriter::PlayText() {
  // Counts code points, not bytes, so an accented letter takes one step. At 0.05 seconds each, 40
  // characters take about two seconds.
  const auto length = std::ssize(Strings::ToCodePoints(story));
  for (int shown = 1; shown <= length; ++shown) {
    txt->visibleCharacters = shown;
    co_await Seconds(kSecondsPerCharacter);
  }
  txt->visibleCharacters = kAllCharacters;
  finishedTyping = true;
}

void UITextTypeWriter::SkipTyping() {
  StopTyping();
  finishedTyping = true;
}

void UITextTypeWriter::ForceSkip() {
  // Needed first because it sets `txt`, which is null if no label was taken before.
  TakeLabel();
  txt->SetText(storyInitial);
  SkipTyping();
}

void UITextTypeWriter::ShowArabic() {
  std::u32string text = Strings::ToCodePoints(story);
  for (char32_t& character : text) {
    // Shifts each digit by the distance between the two zeros, so '3' becomes '٣'.
    if (character >= U'0' && character <= U'9') character += U'٠' - U'0';
  }
  SetAnchor(*Get<Text>(), TextAnchor::UpperRight);
  Get<Text>()->SetText(Strings::FromCodePoints(text));
}

std::string UITextTypeWriter::Reverse(std::string_view text) {
  std::u32string characters = Strings::ToCodePoints(text);
  std::ranges::reverse(characters);
  return Strings::FromCodePoints(characters);
}

void UITextTypeWriter::TakeLabel() {
  txt = Get<Text>();
  story = txt->GetText();
  // Taken once only; a later call could otherwise record the Arabic alignment as the original.
  if (!originalAnchor) originalAnchor = {txt->style.align, txt->style.valign};
}

void UITextTypeWriter::StopTyping() {
  typing_.Stop();
  // Without lifting the limit, a label stopped midway would stay cut off. `txt` is still null when
  // a skip comes before any label was taken.
  if (txt) txt->visibleCharacters = kAllCharacters;
}

void UITextTypeWriter::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("skipByDefault", skipByDefault);
  schema.Field("storyInitial", storyInitial);
  schema.Action("SkipTyping", this, &UITextTypeWriter::SkipTyping);
  schema.Action("ForceSkip", this, &UITextTypeWriter::ForceSkip);
}

void TypeWriterSkip::OnStart() {
  Invoke("CheckDelayedWriter", kWriterCheckDelay, [this] { CheckDelayedWriter(); });
}

void TypeWriterSkip::CheckDelayedWriter() {
  if (disableIfWriterIsOff && !writer->IsEnabled()) SetActive(false);
}

void TypeWriterSkip::OnUpdate() {
  if (writer->finishedTyping) SetActive(false);
}

void TypeWriterSkip::Skip() {
  writer->SkipTyping();
  SetActive(false);
}

void TypeWriterSkip::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("writer", writer);
  schema.Field("disableIfWriterIsOff", disableIfWriterIsOff);
  schema.Action("Skip", this, &TypeWriterSkip::Skip);
}

}  // namespace nestwell
