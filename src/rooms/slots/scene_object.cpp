/*
 * Carries a furniture slot from locked to bought, with its state kept in the saves under
 * objectName. Starting creates the edit button and, if needed, the price tag, then shows what the
 * saved state allows. ShowOutLine is the gate for appearing: it reveals the slot only when its
 * prerequisites are bought, and otherwise notes that it is waiting, so that OnUpdate can try
 * again. Buying is not done here; this code offers the slot and draws its designs.
 */
#include "rooms/slots/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/scene/originals.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/editing/edit_button.h"
#include "rooms/rewards/furniture_reward_handler.h"
#include "rooms/slots/images_library.h"
#include "rooms/slots/secondary_scene_object.h"
#include "rooms/slots/unlock_button.h"

namespace nestwell {
namespace {

constexpr float kTagScale = 0.5f;
constexpr float kEditButtonScale = 0.2f;
/// Rooms from this number on name their furniture in terms of their own.
constexpr int kFirstSpecialRoom = 50;

}  // namespace

void SceneObject::OnAttach() { myImage = Get<Image>(); }

void SceneObject::OnStart() {
  // Clean-up slots have no designs to change, so their editButton stays null.
  if (!isCleanUpObject) CreateEditButton();
  if (isUnlocked()) {
    ShowBoughtDesign();
  } else if (!isUnlockedByDefault) {
    CreateUnlockButton();
  }
  // Written to the saves, so the slot remains eligible on later visits.
  if (isFirstObject || isUnlockedByDefault) isEligibleToUnlock() = true;
  if (isUnlockedByDefault && !isUnlocked()) {
    isUnlocked() = true;
    ShowDesign(optionsSelected());
  }

  // Hiding comes first because ShowOutLine returns early when a prerequisite is missing; an
  // eligible slot that is still waiting must already be out of sight by then.
  if (!isUnlocked()) Hide();
  if (isEligibleToUnlock() || isUnlocked()) ShowOutLine();
  UpdateCompanion();
}

// Looks only on a press and only while waiting. Once the prerequisites are bought, ShowOutLine
// clears the flag and this goes quiet.
void SceneObject::OnUpdate() {
  // A prerequisite may have been bought meanwhile; tags that a screen has hidden since then stay hidden.
  if (Input::WasPressed() && awaits_prerequisites_ && IsOnOffer()) ShowOutLine();
}

Ref<Node> SceneObject::CreateAtAnchor(std::string_view original, float scale) const {
  const auto copy = Originals::Find(original)->Instantiate(GetNode());
  copy->scale = Vec2(scale);
  // The first child's offset is measured from this node, so the copy takes it while it is still a
  // child here, and only then moves out beside the parent.
  copy->anchoredPosition = GetNode().Child(0)->anchoredPosition;
  copy->SetParent(GetNode().Parent()->Parent());
  return copy;
}

void SceneObject::CreateEditButton() {
  editButton = CreateAtAnchor("EditButton", kEditButtonScale)->Get<EditButton>();
  editButton->GetNode().name = displayName + "Edit";
  editButton->myObj = this;
}

void SceneObject::CreateUnlockButton() {
  unlockButton = CreateAtAnchor("Unlock Button", kTagScale)->Get<UnlockButton>();
  unlockButton->GetNode().name = displayName + "Tag";
  unlockButton->myObject = this;
  unlockButton->hasReward = HasGift();
  if (dontCreateUnlockButton) unlockButton->MoveOutOfSight();
}

// The correction is written back to the saves: with three designs, numbered 0 to 2, a stored 3
// becomes 0.
void SceneObject::ShowBoughtDesign() {
  // A stored design that does not exist must not cost the player the purchase.
  if (optionsSelected() < 0 || optionsSelected() >= kDesignsPerSlot) optionsSelected() = 0;
  // The total is rebuilt as bought slots start, each adding itself once unless it is marked as not
  // counting.
  if (!dontCountObj) ++GameManager::instance->totalUnlockedObjects;
  ShowDesign(optionsSelected());
}

void SceneObject::ShowDesign(int design) {
  if (design < 0 || design >= kDesignsPerSlot) return;
  // Remembers what is on show without touching the saved choice, so a preview does not overwrite
  // it.
  tempSelectedOption = design;
  PlaceFurniture(*myImage, ImagesLibrary::FindSprite(optionsImages[design]), positions[design]);
  if (dummy) dummy->SetActive(false);
  if (myCrappyObject) myCrappyObject->SetActive(false);
  UpdateCompanion();
}

void SceneObject::ShowOutLine() {
  // Worked out afresh on each call, so a purchase made since the last one is noticed.
  awaits_prerequisites_ = !ArePrerequisitesBought();
  if (awaits_prerequisites_) return;
  SetShown(true);
  // SetShown has just enabled the picture; it goes off again so that the worn look stands alone,
  // while the button still takes taps.
  if (myCrappyObject && !isUnlocked()) myImage->SetEnabled(false);
  if (unlockButton && IsOnOffer()) unlockButton->SetActive(true);
}

void SceneObject::Hide() {
  if (unlockButton) unlockButton->SetActive(false);
  SetShown(false);
}

void SceneObject::SetShown(bool shown) {
  // Picture and button change together, so a hidden slot cannot be tapped.
  myImage->SetEnabled(shown);
  if (const auto button = Get<Button>()) button->interactable = shown;
}

bool SceneObject::ArePrerequisitesBought() const {
  // An empty list passes, so a slot without prerequisites never waits.
  return std::ranges::all_of(preRequisites, [](const auto& slot) { return slot->isUnlocked().Get(); });
}

void SceneObject::MakeEligible() {
  // Saved before showing, so a slot that still lacks a prerequisite keeps its eligibility and
  // appears once that is bought.
  isEligibleToUnlock() = true;
  ShowOutLine();
}

void SceneObject::MakeDependenciesEligible() {
  if (makeDependencyEligibleOnlyIfUnlocked && !isUnlocked()) return;
  for (const auto& slot : dependencies) slot->MakeEligible();
}

void SceneObject::ShowForced() {
  // Emptied in memory only; the saves are not changed by this line.
  preRequisites.clear();
  MakeDependenciesEligible();
}

void SceneObject::ShowHideEditButton(bool show) const {
  if (!editButton) return;
  // Closes the pop-out on both showing and hiding, so the button never comes back with its bubble
  // open.
  editButton->HideSubButton();
  editButton->SetActive(show);
}

void SceneObject::UpdateCompanion() const {
  if (secondaryObj) secondaryObj->UpdateObj();
}

bool SceneObject::IsTagShown() const { return unlockButton && unlockButton->GetNode().IsActiveInScene(); }

bool SceneObject::HasGift() const {
  // A room without a reward handler has no gifts.
  const auto gifts = FurnitureRewardHandler::instance;
  return gifts && gifts->CheckIfRewardFurniture(objectName);
}

std::string SceneObject::Label() const {
  if (isCleanUpObject) return Term{"Clean up"}.Translated();
  const int room = GameManager::instance->storyNumber;
  // With "Sofa" as displayName, room 12 looks up "Furnitures/Sofa" and room 50 "Story50/Sofa".
  const std::string folder = room < kFirstSpecialRoom ? "Furnitures" : fmt::format("Story{}", room);
  return Term{folder + "/" + displayName}.Translated();
}

// The picture, the tag and the edit button are not listed, because OnAttach and OnStart fill them
// in while running.
void SceneObject::Describe(Schema& schema) {
  schema.Field("objectName", objectName);
  schema.Field("displayName", displayName);
  schema.Field("eventName", eventName);
  schema.Field("costToUnlock", costToUnlock);
  schema.Field("isFirstObject", isFirstObject);
  schema.Field("isCleanUpObject", isCleanUpObject);
  schema.Field("isUnlockedByDefault", isUnlockedByDefault);
  schema.Field("dontCountObj", dontCountObj);
  schema.Field("dontCreateUnlockButton", dontCreateUnlockButton);
  schema.Field("makeDependencyEligibleOnlyIfUnlocked", makeDependencyEligibleOnlyIfUnlocked);
  schema.Field("optionsImages", optionsImages);
  schema.Field("positions", positions);
  schema.Field("dependencies", dependencies);
  schema.Field("preRequisites", preRequisites);
  schema.Field("otherSelectObject", otherSelectObject);
  schema.Field("secondaryObj", secondaryObj);
  schema.Field("myCrappyObject", myCrappyObject);
  schema.Field("dummy", dummy);
  schema.Field("particleSpawnPoints", particleSpawnPoints);
  schema.Action("SelectObject", this, &SceneObject::SelectObject);
}

}  // namespace nestwell
