#pragma once

#include <string>
#include <vector>

#include "rooms/menu/menu_screen.h"

namespace nestwell {

class ScrollView;
class UIStoryElement;

/// The carousel of chapter cards, in story order, with a coming-soon card last. It opens on the card that was
/// unlocked last; after a room is completed it first shows that room being stamped.
class UIStoryHandler : public MenuScreen {
 public:
  Vec2 startPosition{};
  Ref<Node> container;
  Ref<ScrollView> scrollRectElement;
  Ref<Node> storyTabRectElement;
  /// Its x is where the tab goes when the carousel closes.
  Vec2 somePosition{};
  std::vector<Ref<UIStoryElement>> storyElements;
  /// The index of the card that was unlocked last.
  int CurrentStoryNumber = 0;
  /// The developers' switch as it was stored, for the log. Only the live switch unlocks cards.
  bool unlockBuild = false;

  void OnInitialise(Ref<MenuManager> owner) override;
  void OnEnterAnimation() override;
  void OnExitAnimation() override;
  /// Cancels a running download, and goes back to the main menu.
  void OnClickCloseButton();
  void ToggleGameobject(bool show) { SetActive(show); }

  /// The player cannot drag meanwhile. With a delay it waits for the loader, and takes its own time.
  void TweenScrollRect(float position_x, float tween_time, bool with_delay);

  int GetActiveStoriesCount() const;
  /// Gives the cards' download buttons their labels anew.
  void UpdateDownload() const;

  /// Enters the room in hand again; when it must be downloaded first, opens the carousel instead.
  void EnterStory();
  void OnClickEnterStoryOne() const;
  /// Enters a room that is built in or in the cache. False for one that must be downloaded first.
  static bool LoadRoom(const std::string& scene_name);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnBack() override;

  Task WaitForCompleteLoadingEnumerator(float position_x, float tween_time);
  void Scroll(float position_x, float seconds, float delay);
  void ScrollToCurrentStory();

  TaskHandle delayed_scroll_;
  bool onetimeanimationshown = false;
};

}  // namespace nestwell
