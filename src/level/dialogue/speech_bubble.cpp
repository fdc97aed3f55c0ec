#include "level/dialogue/speech_bubble.h"

#include <algorithm>

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// A press this soon after a speech appears was meant for what was there before it.
constexpr double kReadingSeconds = 0.5;
constexpr float kArrowWidth = 240;

}  // namespace

void SpeechBubble::Initialize() {
  clickHandler->onClick.Connect(this, &SpeechBubble::OnClick);
  clickHandler->SetActive(false);
}

void SpeechBubble::Say(const Ref<Character>& speaker, const std::string& key,
                       const TipLayout::Placement& place) {
  label->SetTerm("XML/" + key);
  Log::Info("loc key :: {}", key);
  const bool seen = speaker && place.speaker;
  arrowConnector = seen && speaker->currentPose ? speaker->currentPose->bubbleConnector : nullptr;
  arrow->SetActive(static_cast<bool>(arrowConnector));
  Node& body = *arrow->Parent();
  const float unit = GetNode().WorldScale().x;
  body.anchorMin = body.anchorMax = {0.5f, 0.5f};
  body.SetSize(place.bubble.Size() / unit);
  body.SetPosition(place.bubble.Centre());
  arrow->scale.x = place.speakerOnLeft ? 1 : -1;
  // Its foot stays within a short bubble.
  arrow->SetSize({std::min(kArrowWidth, body.Size().y * 0.6f), arrow->Size().y});
  GetNode().BringToFront();
  clicked = false;
  clickHandler->SetActive(true);
  saidAt_ = Time::Real();
}

TipLayout::Fit SpeechBubble::FitFor(const std::string& key) const {
  label->SetTerm("XML/" + key);
  const Vec2 padding = arrow->Parent()->Size() - label->GetNode().Size();
  return TipLayout::FitText(label->GetText(), label->style, padding);
}

void SpeechBubble::OnClick() {
  clicked = true;
  clickHandler->SetActive(false);
}

void SpeechBubble::OnLateUpdate() {
  // The handler stays until the bubble has gone, so that the release of this press cannot land on what it
  // covers.
  const bool read = Time::Real() - saidAt_ >= kReadingSeconds;
  if (clickHandler->GetNode().IsActive() && read && Input::WasPressed()) clicked = true;
  if (!arrowConnector) return;
  arrow->SetPosition(arrowConnector->Position());
  arrow->rotation = AngleOf(arrow->LocalPosition()) + 90;
  arrow->scale.y = Length(arrow->LocalPosition());
}

void SpeechBubble::Describe(Schema& schema) {
  schema.Field("arrow", arrow);
  schema.Field("label", label);
  schema.Field("clickHandler", clickHandler);
}

}  // namespace nestwell
