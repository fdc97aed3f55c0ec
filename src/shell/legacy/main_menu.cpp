/*
 * Runs the older main menu: on start it applies the saved language, decides between the buttons
 * and the chapter strip, and brings the chapter locks up to date. Progress lives in saved flags
 * and GameConstants, which the stage selects also use, and the panels only mirror it.
 * ShowSelectStory is the way into play and leads to the introduction, the strip or the room that
 * was left. kChapters, kLockFields and locks share one index, the chapter number minus 2, and must
 * keep the same order.
 */
#include "shell/legacy/main_menu.h"

#include <algorithm>
#include <optional>

#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "base/sharing/game_share.h"
#include "base/sharing/leaderboard_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/text/localization.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/legacy/level_select.h"
#include "shell/legacy/select_language.h"
#include "shell/legacy/settingss.h"

namespace nestwell {
namespace {

constexpr Persisted<int> kIntroduced{"charIntro"};
constexpr Persisted<int> kLanguageOffered{"LanguageSet"};

constexpr double kAdLoadingSeconds = 7;
constexpr int kDeveloperGems = 10000;
constexpr int kLastChapterWithStages = 8;
constexpr int kFirstLockedChapter = 2;
constexpr const char* kSeasonalRoom = "Event01";

// The first two members are references, so a constant row still reads and writes the saved values
// themselves.
struct Chapter {
  const Persisted<int>& unlocked;
  const Persisted<int>& animationShown;
  /// Where the strip goes to show the unlocking: when the menu starts, and later.
  std::optional<float> stripAtStart;
  std::optional<float> stripLater;
};

// A row without positions leaves the strip where it is when that chapter unlocks.
constexpr Chapter kChapters[MainMenu::kLockedChapters] = {
    {GameConstants::ZirUnlocked, GameConstants::ShowedZirStoryUnlockAnimation},
    {GameConstants::ThreeUnlocked, GameConstants::ShowedThreeStoryUnlockAnimation},
    {GameConstants::FourUnlocked, GameConstants::ShowedFourStoryUnlockAnimation, -606, -606},
    {GameConstants::FiveUnlocked, GameConstants::ShowedFiveStoryUnlockAnimation, -606, -606},
    {GameConstants::RachelUnlocked, GameConstants::ShowedRachelStoryUnlockAnimation, -606, -606},
    {GameConstants::SevenUnlocked, GameConstants::ShowedSevenStoryUnlockAnimation, -946, -946},
    {GameConstants::EightUnlocked, GameConstants::ShowedEightStoryUnlockAnimation, -1285, -1046},
    {GameConstants::NineUnlocked, GameConstants::ShowedNineStoryUnlockAnimation, -1285, -1046},
};

// An empty third name means that the chapter has no such node.
constexpr std::string_view kLockFields[MainMenu::kLockedChapters][3] = {
    {"zirStoryLock", "zirLockImage", ""},
    {"threeStoryLock", "threeLockImage", "threeComingSoon"},
    {"fourStoryLock", "fourLockImage", "fourComingSoon"},
    {"fiveStoryLock", "fiveLockImage", "fiveComingSoon"},
    {"rachelStoryLock", "rachelLockImage", "rachelComingSoon"},
    {"sevenStoryLock", "sevenLockImage", "sevenComingSoon"},
    {"eightStoryLock", "eightLockImage", "eightComingSoon"},
    {"nineStoryLock", "nineLockImage", "nineComingSoon"},
};

// Takes chapters 2 to 9 only: 2 is row 0 and 9 is row 7. Chapter 1 would index before the table.
const Persisted<int>& Unlocked(int chapter) { return kChapters[chapter - kFirstLockedChapter].unlocked; }

// Runs on every start while lockedBuild is false. Chapter 9 stays as it was, because the loop ends
// at 8.
void UnlockForDevelopers() {
  constexpr std::pair<int, int> kStagesDone[] = {{1, 5}, {2, 5}, {4, 4}, {5, 4}};
  for (const auto& [chapter, stages] : kStagesDone) {
    for (int stage = 1; stage <= stages; ++stage) LevelSelect::StageComplete(chapter, stage) = 1;
  }
  for (int chapter = kFirstLockedChapter; chapter <= kLastChapterWithStages; ++chapter) Unlocked(chapter) = 1;
  GameConstants::Gems = kDeveloperGems;
}

// Built-in rooms load by scene name. Any other needs its bundle to be available, and the seasonal
// one also needs a season that is not over, which isChristmasEventOn() reports as a value above 1.
// Otherwise nothing loads and the menu stays.
void ReturnToRoom(const std::string& room) {
  constexpr std::string_view kBuiltIn[] = {"Story1", "Story2", "Story3", "Story4"};
  const bool season_is_over = room == kSeasonalRoom && GameConstants::isChristmasEventOn() > 1;
  if (std::ranges::count(kBuiltIn, room) > 0) {
    Scenes::Load(room);
  } else if (AssetBundleGUI::instance->IsAssetBundleAvailable(room) && !season_is_over) {
    AssetBundleGUI::instance->VisitRoom(room);
  }
}

void rateUrApp() {
  GameLinks::OpenStorePage();
  EventsHelper::LogEvent("rate_button");
}

void Share() {
  // The signal does the sharing: OnEnable has connected it to ScreenshotSaved, which shares text.
  // No picture is taken here.
  MainMenu::ScreenshotFinishedSaving.Emit();
  EventsHelper::LogEvent("share_button");
}

}  // namespace

void MainMenu::OnEnable() { ScreenshotFinishedSaving.Connect(this, ScreenshotSaved); }

void MainMenu::ScreenshotSaved() { GameShare::ShareText(); }

void MainMenu::OnStart() {
  // Deleting comes first so that the reads below find no old values.
  if (clearData) Prefs::DeleteAll();
  Log::Info("date is xmas {}", GameConstants::isChristmasEventOn());
  Localization::SetLanguage(GameConstants::Language.Get());
  // Has to come before ShowChapterLocks, which reads the flags that this sets.
  if (!lockedBuild) UnlockForDevelopers();

  // Taken and cleared in one step, so that one return opens the strip once and a later start shows
  // the buttons again.
  const bool coming_back = std::exchange(GameConstants::comingBackFromStory, false);
  selectStoryPanel->SetActive(coming_back);
  buttonsContainer->SetActive(!coming_back);
  GameConstants::specialDealClosedJustNow = false;
  ShowChapterLocks(true);
  StartTask(ShowConnectivity());

  if (!std::exchange(GameConstants::adLoadingShowed, true)) {
    adLoadingPanel->SetActive(true);
    // HideAdLoading does more than hide the panel: it also resumes a level left in the middle, so
    // that waits for these seconds too.
    Invoke("HideAdLoading", kAdLoadingSeconds, [this] { HideAdLoading(); });
  }
  if (kIntroduced != 0) return;
  for (const auto& object : objectsToHideOnFirstLaunch) object->SetActive(false);
}

// As on the game's own menu: the back key closes what is open, and on the bare menu asks whether to quit.
void MainMenu::OnBack() {
  // The scenes that open over it, by the names they load under. Each has its own way out.
  constexpr std::string_view kScreensOnTop[] = {"Events", "Settings", "Language", "MoreGames"};
  if (std::ranges::any_of(kScreensOnTop, Scenes::IsLoaded)) return;
  // The back key cannot cut short the loading panel or the introduction.
  if (adLoadingPanel->IsActive() || characterIntroPanel->IsActive()) return;
  // Each press closes one thing. The exit panel is tried first, so a second press takes the
  // question back instead of asking again.
  for (const Ref<Node>& popup : {exitPanel, completeVezoreFirstForChristmasEventPanel, permissionPopUp}) {
    if (popup->IsActive()) return popup->SetActive(false);
  }
  // These two go through their methods because the panel they replaced has to come back.
  if (syncPanel->IsActive()) return ShowSync(false);
  if (selectStoryPanel->IsActive()) return ShowSelectStory(false);
  exitPanel->SetActive(true);
}

// From the last chapter down, so that the strip ends on the earliest one that opens.
void MainMenu::ShowChapterLocks(bool at_start) {
  // With chapters 4 and 8 both newly open at the start, 8 moves the strip to -1285 and then 4
  // moves it to -606, where it stays.
  for (int i = kLockedChapters - 1; i >= 0; --i) {
    const Chapter& chapter = kChapters[i];
    if (chapter.unlocked != 1) continue;
    if (chapter.animationShown == 1) {
      locks[i].image->SetActive(false);
      if (locks[i].comingSoon) locks[i].comingSoon->SetActive(true);
      continue;
    }
    locks[i].animator->SetEnabled(true);
    // Saved as the animation begins, so it plays once; later calls take the branch above and just
    // remove the lock.
    chapter.animationShown = 1;
    const auto strip = at_start ? chapter.stripAtStart : chapter.stripLater;
    if (strip) levelSelectSlider->anchoredPosition.x = *strip;
  }
}

void MainMenu::ShowSelectStory(bool show) {
  buttonsContainer->SetActive(!show);
  selectStoryPanel->SetActive(show);
  if (kIntroduced != 1) {
    StartTask(StartIntroduction());
  } else if (GameConstants::InsideRoom != 1) {
    EventsHelper::LogEvent("play_button");
  } else {
    GameConstants::comingBackFromStory = true;
    // Cleared before the attempt, so if ReturnToRoom finds nothing to load, the next press counts
    // as ordinary play.
    GameConstants::InsideRoom = 0;
    ReturnToRoom(GameConstants::levelToStart);
  }
}

// The range is tested before Unlocked, which would otherwise index outside its table. Chapter 9
// has a lock but lies beyond kLastChapterWithStages, so it stops here even when unlocked. Chapter
// 3, once unlocked, loads "LevelSelect3".
void MainMenu::SelectStory(int chapter) {
  if (chapter == 1) {
    Scenes::Load("LevelSelect");
  } else if (chapter >= kFirstLockedChapter && chapter <= kLastChapterWithStages && Unlocked(chapter) == 1) {
    Scenes::Load(fmt::format("LevelSelect{}", chapter));
  }
}

Task MainMenu::StartIntroduction() {
  characterIntroPanel->SetActive(true);
  co_await NextFrame();
  introTexts.front()->SetActive(true);
}

Task MainMenu::ShowConnectivity() {
  noInternetText->SetActive(false);
  const Http::Request check = DontDestroy::CheckInternet();
  co_await Until([check] { return check.IsDone(); });
  noInternetText->SetActive(!DontDestroy::isInternetAvailable(check));
}

// One tap completes a page that is still typing, and the next moves on. The last page is
// recognised before textCounter grows, which keeps the index within introTexts; the list must hold
// at least one page.
void MainMenu::ContinueOnIntroText() {
  UITextTypeWriter& page = *introTexts[textCounter];
  // Ignores taps that come before StartIntroduction has shown the first page.
  if (!page.GetNode().IsActive()) return;
  if (!page.finishedTyping) return page.SkipTyping();
  if (&page == introTexts.back().Get()) return FinishIntroduction();
  introTexts[++textCounter]->SetActive(true);
  page.SetActive(false);
}

void MainMenu::FinishIntroduction() {
  // For a player who has already been through it, the panel just closes; only the first time leads
  // into chapter 1.
  if (kIntroduced != 0) return characterIntroPanel->SetActive(false);
  kIntroduced = 1;
  SelectStory(1);
  // While this is set, LevelSelect hides its back button when it starts and its cards ignore
  // presses; LevelSelect::Visit clears it.
  GameConstants::tutorialRestrictionsInLevelSelect1ON = true;
}

void MainMenu::ShowSync(bool show) {
  syncPanel->SetActive(show);
  mainPanel->SetActive(!show);
}

void MainMenu::HideAdLoading() {
  ShouldStartMatch3Directly();
  adLoadingPanel->SetActive(false);
}

void MainMenu::ShouldStartMatch3Directly() {
  if (GameConstants::MiddleOfGame != 1) return;
  GameConstants::comingBackFromStory = true;
  StartTask(Loading::LoadBehind("Game"));
}

void MainMenu::RequestPermission() {
  permissionPopUp->SetActive(false);
  if (kLanguageOffered == 1) return;
  // Saved before the screen opens, so leaving it without a choice still uses up the one offer.
  kLanguageOffered = 1;
  Scenes::Load(SelectLanguage::kScene, LoadMode::Additive);
}

void MainMenu::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("lockedBuild", lockedBuild);
  schema.Field("clearData", clearData);
  schema.Field("mainPanel", mainPanel);
  schema.Field("buttonsContainer", buttonsContainer);
  schema.Field("selectStoryPanel", selectStoryPanel);
  schema.Field("levelSelectSlider", levelSelectSlider);
  schema.Field("characterIntroPanel", characterIntroPanel);
  schema.Field("introTexts", introTexts);
  schema.Field("objectsToHideOnFirstLaunch", objectsToHideOnFirstLaunch);
  schema.Field("exitPanel", exitPanel);
  schema.Field("syncPanel", syncPanel);
  schema.Field("syncStatusText", syncStatusText);
  schema.Field("noInternetText", noInternetText);
  schema.Field("adLoadingPanel", adLoadingPanel);
  schema.Field("completeVezoreFirstForChristmasEventPanel", completeVezoreFirstForChristmasEventPanel);
  schema.Field("permissionPopUp", permissionPopUp);
  for (int i = 0; i < kLockedChapters; ++i) {
    const auto& [animator, image, coming_soon] = kLockFields[i];
    schema.Field(animator, locks[i].animator);
    schema.Field(image, locks[i].image);
    if (!coming_soon.empty()) schema.Field(coming_soon, locks[i].comingSoon);
  }

  schema.Action("ShowSelectStory", this, &MainMenu::ShowSelectStory);
  schema.Action<int>("SelectStory", SelectStory);
  schema.Action("ContinueOnIntroText", this, &MainMenu::ContinueOnIntroText);
  schema.Action("UpdateChapterLocks", this, &MainMenu::UpdateChapterLocks);
  schema.Action("ShowSync", this, &MainMenu::ShowSync);
  schema.Action("RequestPermission", this, &MainMenu::RequestPermission);
  schema.Action("HideCompleteVezoreFirstPanel",
                [this] { completeVezoreFirstForChristmasEventPanel->SetActive(false); });
  schema.Action("OpenSettings", Settingss::Open);
  schema.Action("OpenEvents", [] { Scenes::Load("Events", LoadMode::Additive); });
  schema.Action("StartXmasRoom", [] { AssetBundleGUI::instance->VisitRoom(kSeasonalRoom); });
  schema.Action("OpenTermsOfService", GameLinks::OpenPrivacyPolicy);
  schema.Action("rateUrApp", rateUrApp);
  schema.Action("Share", Share);
  schema.Action("PlayButtonSound", [] { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); });
  schema.Action("ShowLeaderboard", LeaderboardManager::ShowLeaderboard);
  schema.Action("ExitGame", Engine::Quit);
}

}  // namespace nestwell
