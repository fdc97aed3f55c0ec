#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Animator;
class Text;
class UITextTypeWriter;

/// The menu of earlier versions, the scene "MainMenu": an introduction, and a strip of chapters that lead to
/// their stage selects. Play reaches it only by asking for an event level beyond the last.
class MainMenu : public Component {
 public:
  /// What a chapter's card shows of being locked.
  struct ChapterLock {
    Ref<Animator> animator;  ///< plays the unlocking once it is enabled
    Ref<Node> image;
    Ref<Node> comingSoon;
  };

  /// Chapters 2 to 9; the first is always open.
  static constexpr int kLockedChapters = 8;

  static inline Ref<MainMenu> instance;
  static inline Signal<> ScreenshotFinishedSaving;

  /// When false, every start unlocks the chapters and overwrites the gems.
  bool lockedBuild = true;
  /// When true, every start deletes all saved data.
  bool clearData = false;

  Ref<Node> mainPanel;
  Ref<Node> buttonsContainer;
  Ref<Node> selectStoryPanel;
  Ref<Node> levelSelectSlider;  ///< the strip of chapters
  std::array<ChapterLock, kLockedChapters> locks;

  Ref<Node> characterIntroPanel;
  std::vector<Ref<UITextTypeWriter>> introTexts;
  std::vector<Ref<Node>> objectsToHideOnFirstLaunch;
  int textCounter = 0;

  Ref<Node> exitPanel;
  Ref<Node> syncPanel;
  Ref<Text> syncStatusText;
  Ref<Node> noInternetText;
  Ref<Node> adLoadingPanel;
  Ref<Node> completeVezoreFirstForChristmasEventPanel;
  Ref<Node> permissionPopUp;

  /// Also leads a new player into the introduction, and one who was in a room back to it.
  void ShowSelectStory(bool show);
  /// Does nothing for a chapter that is locked or has no stage select.
  static void SelectStory(int chapter);
  void ContinueOnIntroText();
  void UpdateChapterLocks() { ShowChapterLocks(false); }

  void ShowSync(bool show);
  void HideAdLoading();
  /// Resumes a level that was left in the middle.
  void ShouldStartMatch3Directly();
  void RequestPermission();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { ScreenshotFinishedSaving.Disconnect(this); }
  void OnStart() override;
  void OnBack() override;

  static void ScreenshotSaved();
  void ShowChapterLocks(bool at_start);
  Task StartIntroduction();
  /// Shows the offline notice once the check has failed; until it has answered, the notice is hidden.
  Task ShowConnectivity();
  void FinishIntroduction();
};

}  // namespace nestwell
