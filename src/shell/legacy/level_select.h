#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

class Button;
class ScrollView;
class UITextTypeWriter;

/// One chapter of the older menu: a strip of stage cards, each with a short story and a way into its room. It
/// opens on the stage after the last one that is complete.
class LevelSelect : public Component {
 public:
  static constexpr int kSeasonalChapter = 100;

  static inline Ref<LevelSelect> instance;

  int chapterNumber = 1;
  // One of each for every stage.
  std::vector<Ref<Button>> levelButtons;
  std::vector<Ref<Node>> levelBGs;
  std::vector<Ref<Node>> skipButtons;
  std::vector<Ref<UITextTypeWriter>> stories;

  Ref<ScrollView> scroll;
  Ref<UITextTypeWriter> finalStory;
  Ref<Node> downloadAllButton;
  Ref<Node> backButton;
  Ref<Node> eventStats;

  /// 1 once that stage is done. Only saves of earlier versions have it.
  static PersistedAt<int> StageComplete(int chapter, int stage);

  /// Enter the room `GameConstants::levelToStart`: one that is built in, and one that is downloaded.
  void Visit();
  static void VisitAssetBundle();
  static void Back();

  void SelectButton(int stage);
  void UpdateSkipButtons(int stage);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnBack() override;

  void OpenCurrentStage();
};

/// A stage's card, which is locked until the stage before it is complete, and types its story only once.
class LevelButtonStatus : public Component {
 public:
  std::string myLevelName;
  /// The key that unlocks it; "none" for the first stage.
  std::string prevLevelName;
  /// The scene of its room.
  std::string levelToStart;
  int buttonNum = 0;
  bool unlockByDefault = false;
  bool isUnlocked = false;

  Ref<Node> lockImage;
  Ref<Node> levelName;
  Ref<Button> visitButton;
  Ref<Node> lockedText;
  Ref<UITextTypeWriter> unlockedText;
  Ref<Node> blurBG;

  PersistedAt<int> storySeen() const { return PersistedAt<int>(myLevelName + "Seen"); }

  void SelectLevel();
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;

  /// `next_story_card` is the card of this chapter that leads on to the next.
  void ShowOpen(int next_story_card);
  void ShowLocked();
  void TellStory();

  Ref<Button> myButton;
  Ref<LevelSelect> lvlSelect;
};

}  // namespace nestwell
