#include "level/dialogue/speech_bubble.h"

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

}  // namespace

void SpeechBubble::Initialize() {
  clickHandler->onClick.Connect(this, &SpeechBubble::OnClick);
  clickHandler->SetActive(false);
}

void SpeechBubble::Say(const Ref<Character>& speaker, const std::string& key) {
  label->SetTerm("XML/" + key);
  Log::Info("loc key :: {}", key);
  arrowConnector = speaker && speaker->currentPose ? speaker->currentPose->bubbleConnector : nullptr;
  arrow->SetActive(static_cast<bool>(arrowConnector));
  if (arrowConnector) {
    // The bubble stands over the speaker's corner, so that it leaves the board in view.
    Node& body = *arrow->Parent();
    const bool on_left = speaker->GetNode().anchorMin.x == 0;
    body.anchorMin.x = body.anchorMax.x = on_left ? 0 : 1;
    body.anchoredPosition.x = std::copysign(body.anchoredPosition.x, on_left ? 1.0f : -1.0f);
    arrow->scale.x = on_left ? 1 : -1;
  }
  GetNode().BringToFront();
  clicked = false;
  clickHandler->SetActive(true);
  saidAt_ = Time::Real();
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
