/*
 * Runs the carousel of room cards: unlocks and prepares them, scrolls to the current one, and
 * loads rooms. Cards report back by setting CurrentStoryNumber when they are unlocked and
 * AnimationActive when they start to stamp themselves, and ScrollToCurrentStory reads both.
 * Scrolls end up in Scroll, either at once or after a wait for the loading screen. LoadRoom is the
 * shared way into a room for the cards and for EnterStory, and its result tells the caller whether
 * to fall back on a download or the carousel.
 */
#include "rooms/menu/ui_story_handler.h"

#include <algorithm>

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler1.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "rooms/menu/menu_manager.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_menu_handler.h"
#include "rooms/menu/ui_story_element.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"
#include "shell/cheats.h"

namespace nestwell {
namespace {

constexpr float kDelayedScrollSeconds = 0.25f;
/// Long enough for the stamp to be seen.
constexpr float kScrollDelay = 1;
// The limit is inclusive: a device with 2300 goes through loadingHandler2, one with 2301 through
// loadingHandler1.
constexpr int kMostMegabytesWithoutCurtains = 2300;

}  // namespace

void UIStoryHandler::OnCreate() {
  if (!Cheats::instance) return;
  unlockBuild = Cheats::UnlockedBuild;
  Log::Info("all chapters unlocked: stored {}, now {}", unlockBuild, Cheats::instance->isUnlockedBuild);
}

// A completed card unlocks the next as its look is chosen, so the order matters.
void UIStoryHandler::OnInitialise(Ref<MenuManager> owner) {
  MenuScreen::OnInitialise(owner);
  const bool unlock_all = Cheats::instance && Cheats::instance->isUnlockedBuild;
  for (int index = 0; const auto& card : storyElements) {
    // UnlockStory uses the manager and the index set here, so it can't come first.
    card->OnInitialise(owner, index);
    // The first card is always unlocked, and the others here only in an unlocked build.
    if (index++ == 0 || unlock_all) card->UnlockStory();
  }
  // A separate pass, because choosing a look may unlock the next card, which must already have its
  // manager and index. The last card is always the coming-soon one.
  for (const auto& card : storyElements) card->OnInitialiseUpdate(card == storyElements.back());
}

void UIStoryHandler::OnEnterAnimation() {
  container->anchoredPosition = startPosition;
  // Activation comes before scrolling, since the cards' OnEnable sets the AnimationActive flags
  // that the scroll looks at.
  SetActive(true);
  ScrollToCurrentStory();
  for (const auto& card : storyElements) card->UpdateStoryUIText(CurrentStoryNumber);
}

void UIStoryHandler::OnExitAnimation() {
  storyTabRectElement->anchoredPosition = {somePosition.x, 0};
  SetActive(false);
}

void UIStoryHandler::ScrollToCurrentStory() {
  UIStoryElement& current = *storyElements[CurrentStoryNumber];
  const bool stamping =
      std::ranges::any_of(storyElements, [](const auto& card) { return card->AnimationActive; });
  // Replays the stamp once for a room completed earlier, unless a card is already stamping itself.
  const bool replays = GameConstants::NormalRoomCompleted && !onetimeanimationshown && !stamping;
  // Card 0 has no completed card before it, so there is nothing to show on the way.
  if (CurrentStoryNumber == 0 || !(stamping || replays)) return current.SnapToStory(false);

  UIStoryElement& completed = *storyElements[CurrentStoryNumber - 1];
  // With card 2 current, the carousel jumps to card 1, lets its stamp be seen, and then glides on
  // to card 2.
  completed.SnapToStory(false);
  if (replays) {
    onetimeanimationshown = true;
    completed.CompleteAnimation();
  }
  // Cleared so that the next visit doesn't take this card for one still stamping.
  completed.AnimationActive = false;
  current.SnapToStory(true);
}

void UIStoryHandler::TweenScrollRect(float position_x, float tween_time, bool with_delay) {
  // With a delay, tween_time is ignored in favour of kDelayedScrollSeconds.
  if (!with_delay) return Scroll(position_x, tween_time, 0);
  // Drops a scroll that is still waiting, so it can't pull the carousel to an old target.
  delayed_scroll_.Stop();
  delayed_scroll_ = StartTask(WaitForCompleteLoadingEnumerator(position_x, kDelayedScrollSeconds));
}

Task UIStoryHandler::WaitForCompleteLoadingEnumerator(float position_x, float tween_time) {
  co_await While([] { return DontDestroy::instance->loadingHandler2->LoadingActive(); });
  // The pause is counted from when the loading screen has gone, not from the request.
  Scroll(position_x, tween_time, kScrollDelay);
}

void UIStoryHandler::Scroll(float position_x, float seconds, float delay) {
  Tween::Kill(container);
  scrollRectElement->StopMovement();
  // The view is switched off so that the player's drag and the tween don't fight over the
  // position; completion switches it back on.
  scrollRectElement->SetEnabled(false);
  // Puts the container in place at once instead of leaving it to the tween, which still follows to
  // switch the view back on.
  if (seconds == 0) container->anchoredPosition.x = position_x;
  Tween::AnchoredMoveX(container, position_x, seconds).Delay(delay).OnComplete([this] {
    scrollRectElement->SetEnabled(true);
  });
}

void UIStoryHandler::OnClickCloseButton() {
  AssetBundleManager::instance->CancelDownload();
  OnExitAnimation();
  menuManager->ShowMainMenu();
}

void UIStoryHandler::OnBack() {
  UIMenuCanvasHandler& canvas = MenuCanvas();
  // Each press closes one layer: the social panel, then the download panel, then the carousel
  // itself.
  if (canvas.menuHandler->facebookPanel->IsActive()) return canvas.menuHandler->ShowHideFacebookPanel(false);
  if (canvas.alreadyDownloadingPanel->IsActive()) return canvas.ShowHideAlreadyDownloading(false);
  OnClickCloseButton();
}

int UIStoryHandler::GetActiveStoriesCount() const {
  return static_cast<int>(std::ranges::count_if(
      storyElements, [](const auto& card) { return card->GetNode().IsActiveInScene(); }));
}

void UIStoryHandler::UpdateDownload() const {
  for (const auto& card : storyElements) card->LateUpdateStatus();
}

void UIStoryHandler::EnterStory() {
  const std::string room = GameConstants::ActiveStorySceneName;
  GameConstants::currentStorySceneName = room;
  GameConstants::LastStorySceneName = room;
  GameConstants::ActiveSceneValue = 1;
  // The room is already on record as the active one when this fails, for instance because its
  // bundle isn't on the device; the carousel then lets the player download it.
  if (!LoadRoom(room)) OnEnterAnimation();
}

void UIStoryHandler::OnClickEnterStoryOne() const {
  // Goes through the card's own button, so a first room that isn't on the device starts to
  // download.
  if (!storyElements.empty()) storyElements.front()->OnClickEnterButton();
}

bool UIStoryHandler::LoadRoom(const std::string& scene_name) {
  AssetBundleGUI& catalogue = *AssetBundleGUI::instance;
  // The catalogue comes first: a listed room must be downloaded and is started from its bundle,
  // even if a scene of that name exists. Other rooms must exist as scenes. True means that loading
  // was asked for, not that it has finished.
  if (catalogue.IsAssetBundleAvailable(scene_name)) {
    if (!catalogue.IsAssetBundleDownloaded(scene_name)) return false;
    catalogue.SelectRoomToDownload(scene_name);
    catalogue.StartRoom();
  } else if (!Scenes::Exists(scene_name)) {
    Log::Warning("there is no room \"{}\"", scene_name);
    return false;
  } else if (Device::MemoryMegabytes() <= kMostMegabytesWithoutCurtains) {
    DontDestroy::instance->loadingHandler2->LoadScene(scene_name);
  } else {
    DontDestroy::instance->loadingHandler1->LoadScene(scene_name);
  }
  return true;
}

void UIStoryHandler::Describe(Schema& schema) {
  MenuScreen::Describe(schema);
  schema.Field("startPosition", startPosition);
  schema.Field("container", container);
  schema.Field("scrollRectElement", scrollRectElement);
  schema.Field("storyTabRectElement", storyTabRectElement);
  schema.Field("somePosition", somePosition);
  schema.Field("storyElements", storyElements);
  schema.Action("OnClickCloseButton", this, &UIStoryHandler::OnClickCloseButton);
}

}  // namespace nestwell
