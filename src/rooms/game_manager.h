#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards.h"
#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "platform/saves/persisted.h"

namespace nestwell {

class Animator;
class SceneObject;

constexpr int kDesignsPerSlot = 3;

template <class T>
using PerDesign = std::array<T, kDesignsPerSlot>;

/// The open room: its number, its slots, how far it has come and what it pays. It brings the scene "HUD".
class GameManager : public Component {
 public:
  static constexpr int kSeasonalRoom = 100;

  static inline Ref<GameManager> instance;

  int storyNumber = 1;
  /// Slots and scripted tasks together.
  int totalNumOfObjectsToBeUnlocked = 0;
  /// Counted anew on every visit.
  int totalUnlockedObjects = 0;
  /// Commits the saves when the room opens.
  bool clearData = false;
  bool hudLoaded = false;
  /// The room's script has a task on offer, so the room has not stalled even with no tag in sight.
  bool scriptedTaskOnOffer = false;

  // The client, as the completion popup shows them.
  std::string characterNameStoryKey = "StoryPanel/story1CharacterName";
  std::string StoryGiftKey = "StoryPanel/story1Gift";
  std::string levelEndStory;
  std::string levelEndRewardStory;
  Sprite characterHappyFace;
  Sprite character2HappyFace;

  ERewardType rewardType = ERewardType::None;
  int rewardAmount = 1;
  ERewardType rewardType2 = ERewardType::None;
  int rewardAmount2 = 1;

  /// The before-and-after reveal; disabled until its turn.
  Ref<Animator> newRoom;
  Ref<Node> blueprint;
  std::vector<Ref<SceneObject>> allObjects;
  Ref<SceneObject> currentSelectedObject;

  /// Everything is bought.
  PersistedAt<bool> LevelComplete() const { return RoomKey("complete"); }
  /// Complete, and the reward is not yet claimed.
  PersistedAt<bool> RewardAvailable() const { return RoomKey("available"); }
  PersistedAt<bool> Rewarded() const { return RoomKey("rewarded"); }
  bool IsRewardWaiting() const { return RewardAvailable() && !Rewarded(); }
  bool IsSeasonal() const { return storyNumber == kSeasonalRoom; }

  /// Keeps a room from stalling: with nothing left on offer, it opens up to three more slots.
  void CheckIfNoPurchaseButton();
  /// Puts these designs' thumbnails on the design bar.
  void ShowOptionButtons(const PerDesign<std::string>& sprite_names) const;

  /// A copy of a particle effect over the whole room.
  Ref<Node> CreateEffect(const Ref<Node>& original) const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  PersistedAt<bool> RoomKey(std::string_view suffix) const;
  void TakeRewardPair();
};

}  // namespace nestwell
