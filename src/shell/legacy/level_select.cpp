/*
 * Runs one chapter's stage select: it finds how far the player got, selects and reveals that card,
 * and enters the room of the card that was selected. Each card works out from saved keys whether
 * it is open, and hands its room over through GameConstants::levelToStart, which both ways of
 * entering read. A card's SelectLevel calls back into its LevelSelect, so the card's OnStart must
 * have run before it is selected. A table row for each chapter gives its last stage and the cards
 * that lead on to the next story.
 */
#include "shell/legacy/level_select.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/net/bundles.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "shell/bundles/asset_bundle_gui.h"

namespace nestwell {
namespace {

// Leaves time for the cards' own OnStart, since SelectLevel needs the lvlSelect and isUnlocked
// that are set there.
constexpr double kOpeningDelay = 0.5;
constexpr int kNoCard = -1;

struct Chapter {
  int number;
  int lastStage;
  // The card that leads on to the next story, by how that card stands.
  int nextWhenUnlocked;
  int nextWhenOpenByDefault;
  int nextWhenLocked;
};

// Cards count from 0. In chapter 5, card 4 reads "visit" when only the stage before it opened it,
// since kNoCard matches no card, but "nextStory" when it is open by default.
constexpr Chapter kChapters[] = {
    {1, 4, 4, 4, 4}, {2, 4, 4, 4, 4},       {3, 4, 4, 4, 4},
    {4, 5, 5, 5, 5}, {5, 5, kNoCard, 4, 4}, {6, 5, 5, 4, 4},
    {7, 4, 4, 4, 4}, {8, 5, 5, 5, 4},       {LevelSelect::kSeasonalChapter, 1, 1, 1, 4},
};

// Throws for a chapterNumber that has no row, so a new chapter needs one in kChapters.
const Chapter& ChapterOf(const LevelSelect& select) {
  const auto* found = std::ranges::find(kChapters, select.chapterNumber, &Chapter::number);
  if (found == std::end(kChapters)) throw std::invalid_argument("no such chapter");
  return *found;
}

void PlayButtonSound() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

/// Also when the writer has yet to run for the first time.
void ShowWhole(UITextTypeWriter& writer) {
  writer.skipByDefault = true;
  writer.SkipTyping();
}

void Label(Button& button, std::string term) {
  button.GetNode().GetInChildren<Text>(Include::Inactive)->SetTerm(std::move(term));
}

}  // namespace

// Stage 3 of chapter 2 has the key "chap2lvl3complete". Existing saves are found by this form, so
// it must not change.
PersistedAt<int> LevelSelect::StageComplete(int chapter, int stage) {
  return PersistedAt<int>(fmt::format("chap{}lvl{}complete", chapter, stage));
}

void LevelSelect::OnStart() {
  GameConstants::InsideRoom = 0;
  if (GameConstants::tutorialRestrictionsInLevelSelect1ON && backButton) backButton->SetActive(false);
  Invoke("OpenCurrentStage", kOpeningDelay, [this] { OpenCurrentStage(); });
  Time::scale = 1;
  for (const char* version : {"1", "2"}) Log::Info("isversion : {}", Bundles::IsCached("story7", version));
}

void LevelSelect::OpenCurrentStage() {
  // Stages count from 1 and cards from 0, so the last complete stage is also the index of the card
  // after it: with stages 1 and 2 done, levelButtons[2] is the third card. levelButtons therefore
  // needs lastStage + 1 entries. The search stops at the highest complete stage and does not
  // notice a gap below it. With none done, stage is 0 and no card is selected here.
  int stage = ChapterOf(*this).lastStage;
  while (stage > 0 && StageComplete(chapterNumber, stage) != 1) --stage;
  if (stage > 0) {
    levelButtons[stage]->Get<LevelButtonStatus>()->SelectLevel();
    scroll->Reveal(levelButtons[stage]->GetNode());
  }
  UpdateSkipButtons(stage);
  if (stage == 1 && chapterNumber != kSeasonalChapter) ShowWhole(*stories.front());

  const bool second_chapter_is_new =
      GameConstants::ZirUnlocked == 1 && GameConstants::ShowedZirStoryUnlockAnimation == 0;
  if (chapterNumber == 1 && second_chapter_is_new) finalStory->SetActive(true);
}

void LevelSelect::SelectButton(int stage) {
  for (int i = 0; i < std::ssize(levelButtons); ++i) {
    // The chosen card cannot be pressed again. The backgrounds all stay active and differ only in
    // scale, 1 or 0.
    levelButtons[i]->interactable = i != stage;
    levelButtons[i]->GetNode().Find("Chosen")->SetActive(i == stage);
    levelBGs[i]->SetActive(true);
    levelBGs[i]->scale = Vec2(i == stage ? 1 : 0);
  }
}

void LevelSelect::UpdateSkipButtons(int stage) {
  for (int i = 0; i < std::ssize(skipButtons); ++i) skipButtons[i]->SetActive(i == stage);
}

void LevelSelect::Visit() {
  // Entering a room ends the restriction that makes SelectLevel ignore presses.
  GameConstants::tutorialRestrictionsInLevelSelect1ON = false;
  PlayButtonSound();
  if (GameConstants::isLowEndDevice()) {
    StartTask(Loading::LoadBehind(GameConstants::levelToStart));
  } else {
    Scenes::Load(GameConstants::levelToStart);
  }
}

void LevelSelect::VisitAssetBundle() {
  PlayButtonSound();
  AssetBundleGUI::instance->VisitRoom(GameConstants::levelToStart);
}

void LevelSelect::Back() {
  PlayButtonSound();
  // MainMenu::OnStart reads this flag to open on the chapter strip instead of its buttons.
  GameConstants::comingBackFromStory = true;
  Scenes::Load(KestPlayerPrefs::kFirstScene);
}

// The back key does what the back button does, while it shows; the seasonal track closes itself first.
void LevelSelect::OnBack() {
  if (eventStats && eventStats->IsActive()) return;
  if (backButton && backButton->IsActiveInScene()) Back();
}

void LevelSelect::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("chapterNumber", chapterNumber);
  schema.Field("levelButtons", levelButtons);
  schema.Field("levelBGs", levelBGs);
  schema.Field("skipButtons", skipButtons);
  schema.Field("stories", stories);
  schema.Field("scroll", scroll);
  schema.Field("finalStory", finalStory);
  schema.Field("downloadAllButton", downloadAllButton);
  schema.Field("backButton", backButton);
  schema.Field("eventStats", eventStats);
  schema.Action("Visit", this, &LevelSelect::Visit);
  schema.Action("VisitAssetBundle", VisitAssetBundle);
  schema.Action("Back", Back);
  schema.Action("ShowEventStats", [this] { eventStats->SetActive(true); });
  schema.Action("PlayButtonSound", PlayButtonSound);
}

void LevelButtonStatus::OnStart() {
  myButton = Get<Button>();
  lvlSelect = GetNode().GetInParents<LevelSelect>();
  lockImage->SetActive(true);
  levelName->SetActive(true);
  lockedText->SetActive(false);
  unlockedText->SetActive(false);
  if (GameConstants::isLowEndDevice()) blurBG->SetActive(false);

  const Chapter& chapter = ChapterOf(*lvlSelect);
  if (Prefs::GetInt(prevLevelName) == 1) {
    myButton->interactable = true;
    ShowOpen(chapter.nextWhenUnlocked);
    TellStory();
  } else if (!unlockByDefault) {
    ShowLocked();
  }
  // Comes after the check above so that it wins when both hold: the label is then set again, from
  // nextWhenOpenByDefault. Such a card starts out as the chosen one, so its room is set and its
  // button is off.
  if (unlockByDefault) {
    GameConstants::levelToStart = levelToStart;
    myButton->interactable = false;
    ShowOpen(chapter.nextWhenOpenByDefault);
  }
  if (prevLevelName != "none") return;
  // Has to come before TellStory, which marks the story as seen.
  if (storySeen() == 1) lvlSelect->skipButtons.front()->SetActive(false);
  TellStory();
}

void LevelButtonStatus::ShowOpen(int next_story_card) {
  isUnlocked = true;
  lockImage->SetActive(false);
  blurBG->SetActive(false);
  unlockedText->SetActive(true);
  visitButton->interactable = true;
  Label(*visitButton, buttonNum == next_story_card ? "nextStory" : "visit");
}

void LevelButtonStatus::ShowLocked() {
  lockedText->SetActive(true);
  visitButton->interactable = false;
  Label(*visitButton, "locked");
  // The card that would lead on to the next story loses its button altogether; other locked cards
  // keep one that cannot be pressed.
  if (buttonNum == ChapterOf(*lvlSelect).nextWhenLocked) visitButton->SetActive(false);
}

void LevelButtonStatus::TellStory() {
  if (storySeen() == 1) return ShowWhole(*unlockedText);
  // Saved before the typing starts, so a story that is left halfway is shown whole the next time.
  storySeen() = 1;
  unlockedText->Start();
}

void LevelButtonStatus::SelectLevel() {
  if (GameConstants::tutorialRestrictionsInLevelSelect1ON) return;
  PlayButtonSound();
  lvlSelect->SelectButton(buttonNum);
  // A locked card can be looked at, but levelToStart keeps the room it had before.
  if (!isUnlocked) return;
  lvlSelect->UpdateSkipButtons(buttonNum);
  GameConstants::levelToStart = levelToStart;
}

void LevelButtonStatus::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("myLevelName", myLevelName);
  schema.Field("prevLevelName", prevLevelName);
  schema.Field("levelToStart", levelToStart);
  schema.Field("buttonNum", buttonNum);
  schema.Field("unlockByDefault", unlockByDefault);
  schema.Field("lockImage", lockImage);
  schema.Field("levelName", levelName);
  schema.Field("visitButton", visitButton);
  schema.Field("lockedText", lockedText);
  schema.Field("unlockedText", unlockedText);
  schema.Field("blurBG", blurBG);
  schema.Action("SelectLevel", this, &LevelButtonStatus::SelectLevel);
}

}  // namespace nestwell
