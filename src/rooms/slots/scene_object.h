#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"
#include "rooms/game_manager.h"

namespace nestwell {

class EditButton;
class Image;
class SecondarySceneObject;
class UnlockButton;

/// A furniture slot: locked, then on offer under a price tag, then bought and showing one of three designs.
/// Its node has the picture and a button; the node's first child marks where its tag goes, its parent is
/// moved for each design, and the tag ends up beside that parent. No slot is ever paid for twice.
class SceneObject : public Component {
 public:
  /// Its key in the saves, unique among all rooms.
  std::string objectName;
  /// The end of its label's term.
  std::string displayName;
  /// Reported when it is bought in the first room.
  std::string eventName;
  int costToUnlock = 0;
  bool isFirstObject = false;
  /// Bought like furniture, but it only clears the room.
  bool isCleanUpObject = false;
  bool isUnlockedByDefault = false;
  bool dontCountObj = false;
  /// Its tag is put out of sight.
  bool dontCreateUnlockButton = false;
  bool makeDependencyEligibleOnlyIfUnlocked = false;

  PerDesign<std::string> optionsImages;
  PerDesign<Vec2> positions{};

  /// The slots that this one puts on offer.
  std::vector<Ref<SceneObject>> dependencies;
  /// It stays hidden until all of these are bought.
  std::vector<Ref<SceneObject>> preRequisites;
  /// Is selected in its place from an edit button.
  Ref<SceneObject> otherSelectObject;
  Ref<SecondarySceneObject> secondaryObj;
  /// The worn look, shown in place of the outline.
  Ref<Node> myCrappyObject;
  Ref<Node> dummy;
  std::vector<Ref<Node>> particleSpawnPoints;

  Ref<Image> myImage;
  Ref<UnlockButton> unlockButton;
  Ref<EditButton> editButton;
  /// The design on show, which may be a preview; -1 until it is bought.
  int tempSelectedOption = -1;

  PersistedAt<bool> isUnlocked() const { return PersistedAt<bool>(objectName); }
  PersistedAt<int> optionsSelected() const { return PersistedAt<int>(objectName + "_option"); }
  PersistedAt<bool> isEligibleToUnlock() const { return PersistedAt<bool>(objectName + "_canUnlock"); }
  /// Eligible and not yet bought.
  bool IsOnOffer() const { return isEligibleToUnlock() && !isUnlocked(); }
  bool IsTagShown() const;
  bool HasGift() const;
  /// In the player's language.
  std::string Label() const;

  /// Shows the slot, with its tag while it is on offer, unless a prerequisite is missing.
  void ShowOutLine();
  void MakeEligible();
  void MakeDependenciesEligible();
  /// For developers: drops its prerequisites and opens its dependencies.
  void ShowForced();
  void ShowHideEditButton(bool show) const;

  /// Does nothing for a number that is no design.
  void ShowDesign(int design);
  void CreateParticles() const;

  /// Buys it with coins, which the seasonal room does not take.
  void UnlockThisObject();
  /// Buys it from that balance; false when that is short, or it cannot be bought now.
  bool BuyWith(const Persisted<int>& balance);
  void CancelInvokeSaveData() { CancelInvoke("SaveDataDelayed"); }

  /// Opens the design bar for a bought slot.
  void SelectObject();
  void SelectObjectForEdit();

  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<Node> CreateAtAnchor(std::string_view original, float scale) const;
  void CreateEditButton();
  void CreateUnlockButton();
  void ShowBoughtDesign();
  bool ArePrerequisitesBought() const;
  void SetShown(bool shown);
  void Hide();
  void UpdateCompanion() const;

  bool IsForSale() const;
  void Deliver();
  void SaveDataDelayed();
  Task FinishPurchase();
  void OpenGift();

  void Select();
  void SelectObjectWithoutAnimation();
  void BecomeSelection();

  bool justpurchased = false;
  bool awaits_prerequisites_ = false;
};

}  // namespace nestwell
