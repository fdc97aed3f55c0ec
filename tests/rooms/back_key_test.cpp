// The back key on every popup that a player can open, in a room, in a level and in the menu: it closes the
// popup as its own close or cancel button would, and leads no further, nor on to another screen.

#include <functional>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "bot/level_player.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/energy_manager.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "level/gui_script.h"
#include "levels/level_source.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/liveops_test.h"
#include "liveops/quests/quest_manager.h"
#include "match3/kit/ui_assistant.h"
#include "match3/session/session_info.h"
#include "rooms/hud/info_button.h"
#include "rooms/menu/menu_popups.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "support/board_test.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

struct Popup {
  const char* name;
  std::function<void()> open;
  const char* shown;             ///< what shows while it is open, and is gone after the back key
  const char* after = "HudBar";  ///< what the back key leads to
  int presses = 1;
  bool atLaunch = false;  ///< opened as the game starts, rather than by the player
};

void PrintTo(const Popup& popup, std::ostream* out) { *out << popup.name; }
std::string NameOf(const testing::TestParamInfo<Popup>& each) { return each.param.name; }

void Taps(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    Player::Tap(name);
    Player::RunSeconds(1);
  }
}

/// Runs until the screen shows it, or for a few seconds, as a scene that is loaded takes a moment.
bool ComesToShow(std::string_view name) {
  for (int i = 0; i < 20 && Player::FindVisible(name).empty(); ++i) Player::RunSeconds(0.25);
  return !Player::FindVisible(name).empty();
}

bool ShowsNow(std::string_view name) { return !Player::FindVisible(name).empty(); }

/// Checks that the popup has opened, presses back on it as often as it takes, and checks that the popup has
/// gone, that what it leads to shows (`shows` says how long that may take), and that `stray`, a question the
/// back key could open on the screen beneath, did not open on the way, unless it is the popup or where it
/// leads.
void ExpectBackToLeadOn(const Popup& popup, bool (*shows)(std::string_view), std::string_view stray) {
  ASSERT_TRUE(shows(popup.shown)) << "it did not open";
  for (int i = 0; i < popup.presses; ++i) {
    Player::Back();
    Player::RunSeconds(1.5);
  }
  EXPECT_TRUE(shows(popup.after));
  EXPECT_FALSE(ShowsNow(popup.shown));
  if (stray != popup.shown && stray != popup.after) EXPECT_FALSE(ShowsNow(stray));
}

const Popup kPopups[] = {
    {"LeaveRoom", [] { Player::Back(); }, "LeaveRoom"},
    {"Store", [] { Taps({"OpenStore"}); }, "Store/Close"},
    {"Deals", [] { Taps({"Deals"}); }, "DailyOffers"},
    {"Quests", [] { Taps({"OpenQuests"}); }, "QuestList"},
    {"ChestDetails", [] { Taps({"OpenQuests", "DailyChest1"}); }, "ChestDetails", "QuestList"},
    {"Settings", [] { Taps({"OpenSettings"}); }, "SettingsPanel"},
    {"Language", [] { Taps({"OpenSettings", "ChooseLanguage"}); }, "LanguageScreen", "SettingsPanel"},
    {"OtherGames", [] { Taps({"OpenSettings", "OtherGames"}); }, "MoreGamesScreen", "SettingsPanel"},
    // A note that the running event of lives keeps away, shown as its button would show it.
    {"AboutLives",
     [] {
       const auto info = Player::FindVisible("AboutLives").front()->Get<InfoButton>();
       info->ShowingPop = true;
       info->infoPopUp->SetActive(true);
     },
     "LivesNote"},
    {"Tray", [] { Taps({"Arrow"}); }, "Tray/Camera"},
    // As its cancel button does, into edit-design mode.
    {"Viewfinder", [] { Taps({"Arrow", "Tray/Camera"}); }, "Shutter", "Done"},
    {"PriceTag", [] { Taps({"CouchTag/Tag"}); }, "CouchTag/Buy"},
    {"EditDesign", [] { Taps({"Edit"}); }, "Done"},
    {"Blueprint", [] { Taps({"OpenBlueprint"}); }, "CloseBlueprint"},
    {"BlueprintInEditing", [] { Taps({"Edit", "EditDesign/OpenBlueprint"}); }, "CloseBlueprint", "Done"},
    {"Events", [] { Taps({"OpenEvents"}); }, "EventsUI"},
    {"QuestsUnlocked",
     [] {
       Scenes::Load("QuestUnlocked", LoadMode::Additive);
       Player::RunSeconds(1);
     },
     "QuestsAreOpen"},
    {"Reminders", [] { World::Find<DailyRewardHandler>()->ShowNotificationPermission(); }, "AskToRemind"},
    {"OutOfLives",
     [] {
       for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
       Taps({"PlayLevel"});
     },
     "OutOfLives"},
    // Each of Poppy's five lines on a first visit to edit-design mode goes on as its tap does, and then the
    // mode is open.
    {"EditTutorial",
     [] {
       GameConstants::EditDesignTutorialComplete = false;
       Taps({"Edit"});
     },
     "EditTutorial/Continue", "Done", 5},
    // As its skip button does; the game below hears nothing of it.
    {"TestAd",
     [] {
       AdsManager::instance->showRewardedAdVideo();
       Player::RunSeconds(0.5);
     },
     "TestAd/SkipAd"},
};

class BackKey : public LiveOpsTest, public testing::WithParamInterface<Popup> {};

TEST_P(BackKey, ClosesWhatIsOpenAndNoMore) {
  SkipCalendar();
  QuestManager::screenWasOpened = true;
  Enter();
  AwaitQuietRoom();
  const Popup& popup = GetParam();
  popup.open();
  ExpectBackToLeadOn(popup, ShowsNow, "LeaveRoom");
}

INSTANTIATE_TEST_SUITE_P(, BackKey, testing::ValuesIn(kPopups), NameOf);

// The calendar has no close button: the back key opens today's gift, takes it and leads to the room.
TEST_F(BackKey, LeadsThroughTheCalendar) {
  Enter();
  Await("Day1/Today");
  for (int i = 0; i < 2; ++i) {
    Player::Back();
    Player::RunSeconds(2);
  }
  EXPECT_FALSE(IsShown("Calendar/Backdrop"));
  EXPECT_FALSE(IsShown("LeaveRoom"));
  EXPECT_TRUE(IsShown("HudBar"));
}

/// A player past the tutorial, whose pre-level panel has its close button.
class LevelBackKey : public BoardTest, public testing::WithParamInterface<Popup> {
 public:
  void SetUp() override {
    BoardTest::SetUp();
    for (const char* key : {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete"}) {
      Prefs::SetInt(key, 1);
    }
  }

  using BoardTest::AwaitPage;
  static bool IsShown(std::string_view name) { return !Player::FindVisible(name).empty(); }

  /// The pre-level panel of a level with boosters and head-start bombs, which its one good move wins or not.
  static void Open(bool move_wins = false) {
    PutOnWorkbench(move_wins);
    LevelPlayer::OpenLevelScene();
  }
  /// The same with no lives, where the level offers one in place of the panel.
  static void OpenWithNoLives() {
    Launch("Gallery");
    for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
    PutOnWorkbench(false);
    Scenes::Load("Game");
  }
  static void Play(bool move_wins = false) {
    Open(move_wins);
    LevelPlayer::PressPlay();
    LevelPlayer::Settle();
    Player::RunSeconds(1.5);  // the head-start step settles, and until then the back key waits
  }
  static void Move() {
    LevelPlayer::AwaitInput();
    LevelPlayer::Touch({{1, 1}, {1, 0}});
    LevelPlayer::Settle();
  }
  /// Given up after a move, which costs a life.
  static void Lose(int lives_lost_before = 0) {
    Play();
    for (int i = 0; i < lives_lost_before; ++i) EnergyManager::Instance->LoseEnergy();
    Move();
    Taps({"PauseButton", "GiveUp", "Quit"});
    AwaitPage("YouLose");
  }

 private:
  static void PutOnWorkbench(bool move_wins) {
    SessionInfo::RemoveSavedSession();
    LevelPlayer::PutOnWorkbench(Levels::ParseLevel(fmt::format(fmt::runtime(kLevel), move_wins ? 3 : 99)));
  }

  static constexpr const char* kLevel =
      "moves 20\ncolors red green blue yellow purple orange\ngoal colors {}\nrefill none\nboard\n"
      "  - - - e f e\n  - - - f e e\n  b a c - - -\n  a b a - - -\n";
};

const Popup kLevelPopups[] = {
    {"PreLevel", [] { LevelBackKey::Open(); }, "LevelSelectedPopup", "Story1"},
    {"BuyBombs",
     [] {
       GameConstants::BombBoost2Count = 0;
       LevelBackKey::Open();
       Taps({"Bomb2"});
     },
     "BuyBombs", "LevelSelectedPopup"},
    // With no lives the level offers one, and its close button leads home.
    {"NoLives", [] { LevelBackKey::OpenWithNoLives(); }, "NoLives", "Story1"},
    {"Pause",
     [] {
       LevelBackKey::Play();
       Taps({"PauseButton"});
     },
     "PausePanel", "PauseButton"},
    // As its "Play on" does, back to the board.
    {"QuitQuestion",
     [] {
       LevelBackKey::Play();
       LevelBackKey::Move();
       Taps({"PauseButton", "GiveUp"});
     },
     "QuitForLife", "PauseButton"},
    {"BuyBoosterInPlay",
     [] {
       GameConstants::glove = 0;
       LevelBackKey::Play();
       Taps({"GloveBooster"});
     },
     "BuyBooster", "PauseButton"},
    {"StoreForABooster",
     [] {
       GameConstants::glove = 0;
       GameConstants::Gems = 0;
       LevelBackKey::Play();
       Taps({"GloveBooster", "BuyBoosterPower(1)"});
       ComesToShow("Store/Close");
     },
     "Store/Close", "BuyBooster"},
    // A booster that waits for its cell is cancelled for nothing.
    {"BoosterChosen",
     [] {
       LevelBackKey::Play();
       Taps({"GloveBooster"});
     },
     "BoosterOverlay", "PauseButton"},
    // As its close button does, the level is lost.
    {"MoreMoves",
     [] {
       LevelBackKey::Play();
       SessionInfo::current->SetMovesCount(1);
       LevelBackKey::Move();
     },
     "MovesOffer", "LosePopup"},
    // As the question of moves shows it when no ad is to be had, over the board.
    {"NoAd",
     [] {
       LevelBackKey::Play();
       gui_script::ins->ShowHideNoAdsAvailable(true);
     },
     "NoAds/Okay", "PauseButton"},
    {"Reminders",
     [] {
       LevelBackKey::Play();
       gui_script::ins->ShowNotificationPermission();
     },
     "Reminders", "PauseButton"},
    // A tip's speech ends as a tap on it ends it, and the level plays on, unpaused.
    {"ASpeechOfATip",
     [] {
       GameConstants::Level = 5;
       LevelPlayer::OpenLevelScene();
       LevelPlayer::PressPlay();
       ComesToShow("SpeechBubble");
       Player::RunSeconds(1);
     },
     "SpeechBubble", "PauseButton"},
    // As a booster run with none in stock shows it.
    {"OutOfStock",
     [] {
       LevelBackKey::Play();
       UIAssistant::main->ShowPage("Store");
     },
     "OutOfStock", "PauseButton"},
    // The first level's panel has no close button: the back key plays, as its one button does.
    {"FirstLevelPanel",
     [] {
       GameConstants::TutorialPlayMatch3Complete = false;
       LevelBackKey::Open();
     },
     "LevelSelectedPopup", "Dial"},
    {"Won",
     [] {
       LevelBackKey::Play(true);
       LevelBackKey::Move();
       LevelBackKey::AwaitPage("YouWin");
       ComesToShow("WinPopup/Home");
     },
     "WinPopup", "Story1"},
    // Past the campaign's last level.
    {"NoMoreLevels",
     [] {
       LevelBackKey::Play(true);
       LevelBackKey::Move();
       LevelBackKey::AwaitPage("YouWin");
       ComesToShow("WinPopup/Next");
       Taps({"WinPopup/Next"});
     },
     "ComingSoon/Okay", "Story1"},
    {"Lost", [] { LevelBackKey::Lose(); }, "LosePopup", "Story1"},
    {"NotEnoughLivesToRetry",
     [] {
       LevelBackKey::Lose(4);
       Taps({"Retry"});
     },
     "NotEnoughLives", "LosePopup"},
};

TEST_P(LevelBackKey, ClosesWhatIsOpenAndNoMore) {
  const Popup& popup = GetParam();
  popup.open();
  ExpectBackToLeadOn(popup, ComesToShow, "PausePanel");
}

INSTANTIATE_TEST_SUITE_P(, LevelBackKey, testing::ValuesIn(kLevelPopups), NameOf);

class MenuBackKey : public MenuTest, public testing::WithParamInterface<Popup> {
 public:
  using MenuTest::Launch;
};

const Popup kMenuPopups[] = {
    {"QuitQuestion", [] { Player::Back(); }, "QuitPopup", "PlayButton"},
    // Only OK accepts the terms: the back key asks whether to quit, as on the main menu.
    {"Terms", [] { Prefs::SetInt("termsOfService", 0); }, "Terms", "QuitPopup", 1, true},
    {"Settings", [] { Taps({"SettingsButton"}); }, "SettingsPanel", "PlayButton"},
    {"Language", [] { Taps({"SettingsButton", "ChooseLanguage"}); }, "LanguageScreen", "SettingsPanel"},
    {"OtherGames", [] { Taps({"SettingsButton", "OtherGames"}); }, "MoreGamesScreen", "SettingsPanel"},
    {"Share", [] { Taps({"SettingsButton", "Share"}); }, "SharePanel", "SettingsPanel"},
    {"RateNote", [] { Taps({"RateButton"}); }, "RateNote", "PlayButton"},
    // As a room's download that fails shows it, in place of the carousel.
    {"DownloadFailed",
     [] {
       Taps({"PlayButton"});
       UIMenuCanvasHandler::instance->notificationNoInternetHandler->OnEnterAnimation();
     },
     "NoInternet", "Carousel/Tab"},
    {"Carousel", [] { Taps({"PlayButton"}); }, "Carousel/Tab", "PlayButton"},
    // The language chosen before the first words: from the terms, and from the menu.
    {"LanguageOverTerms",
     [] {
       Prefs::SetInt("termsOfService", 0);
       MenuBackKey::Launch();
       ComesToShow("Terms/Frame/LanguageButton");
       Taps({"Terms/Frame/LanguageButton"});
     },
     "LanguageScreen", "Terms"},
    {"LanguageOverMenu", [] { Taps({"MainMenu/LanguageButton"}); }, "LanguageScreen", "PlayButton"},
    // Poppy's greeting and first task in the first room go on as a tap does, to the lamp she asks for.
    {"RoomTutorial",
     [] {
       GameConstants::TutorialComplete = false;
       GameConstants::TutorialStep = 0;
       Taps({"PlayButton"});
       ComesToShow("Tutorial/Continue");
     },
     "Tutorial/Continue", "FloorLampTag", 2},
};

TEST_P(MenuBackKey, ClosesWhatIsOpenAndNoMore) {
  GameConstants::NewGameLaunchCounter = 2;
  const Popup& popup = GetParam();
  if (popup.atLaunch) popup.open();
  Launch();
  ComesToShow("PlayButton");
  if (!popup.atLaunch) popup.open();
  ExpectBackToLeadOn(popup, ComesToShow, "QuitPopup");
}

INSTANTIATE_TEST_SUITE_P(, MenuBackKey, testing::ValuesIn(kMenuPopups), NameOf);

}  // namespace
}  // namespace nestwell
