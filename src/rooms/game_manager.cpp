/*
 * Sets up the open room and holds the state that other room code reads through instance. OnCreate
 * publishes instance, copies the room's rewards and adds the HUD scene; OnStart gathers the slots,
 * resets level state and schedules a check for a stalled room. The object also lends the rest of
 * the room its thumbnails, effect copies and save keys.
 */
#include "rooms/game_manager.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/remote/update_manager.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/rewards/room_rewards_manager.h"
#include "rooms/slots/images_library.h"
#include "rooms/slots/scene_object.h"
#include "rooms/slots/unlock_button.h"
#include "shell/bundles/asset_bundle_gui.h"

namespace nestwell {
namespace {

constexpr int kPurchasesBeforeStallGuard = 3;
constexpr int kTagsAfterStall = 3;
constexpr double kStallCheckDelay = 1;
constexpr int kDebugCoins = 10000;
constexpr int kDebugEventCoins = 1000;

}  // namespace

void GameManager::OnCreate() {
  instance = this;
  TakeRewardPair();
  if (clearData) Prefs::Commit();
  Scenes::Load("HUD", LoadMode::Additive);
  hudLoaded = true;
  if (const auto updates = UpdateManager::instance) updates->CheckForReward();
  GameConstants::completedMatch3LevelsWOQuitting = 0;
  // Rewarded reads a key built from storyNumber, so it answers for this room alone.
  if (!Rewarded()) GameConstants::NormalRoomCompleted = false;
  if (const auto bundles = AssetBundleGUI::instance) bundles->downloadingInProgress = false;
}

// Without a RoomRewardsManager, a default pair overwrites all four fields.
void GameManager::TakeRewardPair() {
  const auto table = RoomRewardsManager::instance;
  const RewardInfoFurniture pair = table ? table->RewardsOfRoom(storyNumber) : RewardInfoFurniture{};
  rewardType = pair.rewardType;
  rewardAmount = pair.rewardAmount;
  rewardType2 = pair.rewardType2;
  rewardAmount2 = pair.rewardAmount2;
}

void GameManager::OnStart() {
  // The order found here is the order in which the stall check opens slots.
  allObjects = World::FindAll<SceneObject>();
  GameConstants::isPlayingEventLevel = 0;
  GameConstants::playingEvent = false;
  Time::scale = 1;
  GameConstants::InsideRoom = 1;
  AudioManager::PlayMusic(AudioManager::AllMusics::ROOM);
  DontDestroy::SetResolution(true);
  DontDestroy::GetCurrentStory();
  if (!ReturnUsersGift::IsShowing()) {
    Invoke("CheckIfNoPurchaseButton", kStallCheckDelay, [this] { CheckIfNoPurchaseButton(); });
  }
  // The number only rises: opening room 2 after room 5 leaves 5.
  GameConstants::LastWorkingRoom = std::max(GameConstants::LastWorkingRoom.Get(), storyNumber);
}

void GameManager::OnUpdate() {
  if (Input::WasKeyPressed("PageUp")) {
    GameConstants::Coins += kDebugCoins;
    GameConstants::ChristmasCoins += kDebugEventCoins;
  } else if (Input::WasKeyPressed("PageDown")) {
    // Floored at zero, so 4000 coins become 0 and not -6000.
    GameConstants::Coins = std::max(0, GameConstants::Coins - kDebugCoins);
  } else {
    return;
  }
  if (const auto ui = UIManager::instance) ui->UpdateCoinsBalance();
}

void GameManager::CheckIfNoPurchaseButton() {
  // The check needs three purchases behind it and no scripted task on offer. After that, a single
  // UnlockButton found in the world means the room has not stalled.
  if (totalUnlockedObjects < kPurchasesBeforeStallGuard || scriptedTaskOnOffer) return;
  if (World::Find<UnlockButton>()) return;
  int shown = 0;
  for (const auto& slot : allObjects) {
    if (shown == kTagsAfterStall) return;
    if (slot->isUnlocked()) continue;
    // An eligible slot need not show a tag, so only those that do are counted. If the first two
    // locked slots show none and the next three do, five are made eligible before the loop stops.
    slot->MakeEligible();
    if (slot->IsTagShown()) ++shown;
  }
}

void GameManager::ShowOptionButtons(const PerDesign<std::string>& sprite_names) const {
  const auto ui = UIManager::instance;
  const PerDesign<Ref<Image>> buttons{ui->optionButton1, ui->optionButton2, ui->optionButton3};
  for (int design = 0; design < kDesignsPerSlot; ++design) {
    buttons[design]->sprite = ImagesLibrary::FindThumbnail(sprite_names[design]);
    // An empty sprite, from a name with no thumbnail, disables that button's image.
    buttons[design]->SetEnabled(static_cast<bool>(buttons[design]->sprite));
  }
}

Ref<Node> GameManager::CreateEffect(const Ref<Node>& original) const {
  // The copy becomes a sibling of newRoom and not its child, so it does not hang on that node's
  // own state.
  return original->Instantiate(newRoom->GetNode().Parent());
}

PersistedAt<bool> GameManager::RoomKey(std::string_view suffix) const {
  // Room 3 with the suffix "complete" gives "Story3complete". Saves are found by these names, so
  // another format would lose sight of earlier progress.
  return PersistedAt<bool>(fmt::format("Story{}{}", storyNumber, suffix));
}

void GameManager::Describe(Schema& schema) {
  schema.Field("storyNumber", storyNumber);
  schema.Field("totalNumOfObjectsToBeUnlocked", totalNumOfObjectsToBeUnlocked);
  schema.Field("clearData", clearData);
  schema.Field("characterNameStoryKey", characterNameStoryKey);
  schema.Field("StoryGiftKey", StoryGiftKey);
  schema.Field("levelEndStory", levelEndStory);
  schema.Field("levelEndRewardStory", levelEndRewardStory);
  schema.Field("characterHappyFace", characterHappyFace);
  schema.Field("character2HappyFace", character2HappyFace);
  schema.Field("newRoom", newRoom);
  schema.Field("blueprint", blueprint);
}

}  // namespace nestwell
