#include "level/dialogue/character.h"

#include "engine/core/schema.h"
#include "match3/presentation/content_animator.h"

namespace nestwell {

void CharacterPose::Describe(Schema& schema) { schema.Field("bubbleConnector", bubbleConnector); }

Task DialogueProp::Show() {
  SetActive(true);
  co_await Get<ContentAnimator>()->PlayAndWait("Show");
}

Task DialogueProp::Hide() {
  co_await Get<ContentAnimator>()->PlayAndWait("Hide");
  SetActive(false);
}

bool DialogueProp::IsMoving() const { return Get<ContentAnimator>()->IsPlaying(); }

void Character::OnCreate() {
  poses = GetNode().GetAllInChildren<CharacterPose>(Include::Inactive);
  for (const auto& pose : poses) pose->SetActive(false);
}

void Character::SetPose(std::string_view name) {
  currentPose = nullptr;
  for (const auto& pose : poses) {
    if (!currentPose && pose->Name() == name) currentPose = pose;
    pose->SetActive(pose == currentPose);
  }
}

}  // namespace nestwell
