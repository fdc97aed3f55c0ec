// The back key on every popup that a player can open from a room: it closes the popup as its own close or
// cancel button would, and leads no further, nor on to another screen.

#include <functional>

#include "economy/lives/energy_manager.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "liveops/calendar/daily_reward_handler.h"
#include "liveops/liveops_test.h"
#include "liveops/quests/quest_manager.h"
#include "rooms/hud/info_button.h"

namespace nestwell {
namespace {

struct Popup {
  const char* name;
  std::function<void()> open;
  const char* shown;             ///< what shows while it is open, and is gone after the back key
  const char* after = "HudBar";  ///< what the back key leads to
  int presses = 1;
};

void PrintTo(const Popup& popup, std::ostream* out) { *out << popup.name; }

void Taps(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    Player::Tap(name);
    Player::RunSeconds(1);
  }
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
};

class BackKey : public LiveOpsTest, public testing::WithParamInterface<Popup> {};

TEST_P(BackKey, ClosesWhatIsOpenAndNoMore) {
  SkipCalendar();
  QuestManager::screenWasOpened = true;
  Enter();
  AwaitQuietRoom();
  const Popup& popup = GetParam();
  popup.open();
  ASSERT_TRUE(IsShown(popup.shown)) << "it did not open";
  for (int i = 0; i < popup.presses; ++i) {
    Player::Back();
    Player::RunSeconds(1.5);
  }
  EXPECT_FALSE(IsShown(popup.shown));
  EXPECT_TRUE(IsShown(popup.after));
  if (std::string_view(popup.name) != "LeaveRoom") EXPECT_FALSE(IsShown("LeaveRoom"));
}

INSTANTIATE_TEST_SUITE_P(, BackKey, testing::ValuesIn(kPopups),
                         [](const auto& each) { return each.param.name; });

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

}  // namespace
}  // namespace nestwell
