/*
 * Edits one line of text: each update ends the edit on a press elsewhere, takes in what was typed,
 * then rewrites the label with a blinking caret that is never part of the text.
 */
#include "engine/ui/text_input.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/input/gesture.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/text/strings.h"

namespace nestwell {

void TextInput::OnUpdate() {
  if (editing_ && Input::WasPressed() && Gesture::PressedAt(Input::Position()) != GetNode()) EndEdit();
  if (editing_) TakeTyped();

  const bool caret = editing_ && std::fmod(Time::Real(), 1) < 0.5;
  label->SetText(caret ? text_ + '|' : text_);
  if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
}

void TextInput::TakeTyped() {
  // In code points, so that a backspace never leaves part of a UTF-8 sequence.
  std::u32string points = Strings::ToCodePoints(text_);
  for (const char32_t typed : Strings::ToCodePoints(Input::Typed())) {
    if (typed == '\b' && !points.empty()) points.pop_back();
    if (typed >= ' ' && std::ssize(points) < limit) points += typed;
  }
  text_ = Strings::FromCodePoints(points);
  // The newline is below a space, so it was not added above; characters typed after it in the same
  // update were.
  if (Strings::Contains(Input::Typed(), "\n")) EndEdit();
}

void TextInput::EndEdit() {
  editing_ = false;
  onEndEdit.Emit(text_);
}

void TextInput::Describe(Schema& schema) {
  PointerTarget::Describe(schema);
  schema.Field("text", text_);
  schema.Field("label", label);
  schema.Field("placeholder", placeholder);
  schema.Field("limit", limit);
  schema.Field("onEndEdit", onEndEdit);
}

}  // namespace nestwell
