#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/time/internet_time.h"
#include "economy/deals/special_deals.h"
#include "economy/lives/energy_manager.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/gifts/return_users_gift.h"
#include "liveops/liveops_test.h"
#include "liveops/offers/daily_rewards_manager.h"
#include "liveops/quests/quest_manager.h"
#include "match3/content/head_start/headstart_booster_timer.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

/// A player on 4 January 2027 at 09:00 UTC turns the machine's clock (which the embedded server follows too),
/// or travels, and starts the game again at each move. Each feature says what it shows after each move.
class TurnedClocks : public LiveOpsTest {
 protected:
  static inline const DateTime kStart{2027, 1, 4, 9, 0, 0, DateTimeKind::Utc};

  /// What a feature is given at the start, and what it shows at a visit.
  struct Feature {
    std::function<void()> start;
    std::function<std::string()> visit;
  };

  static const Feature& FeatureNamed(std::string_view name);

  static std::string DropSeconds(const std::string& countdown) {
    return countdown.size() > 3 ? countdown.substr(0, countdown.size() - 3) : countdown;
  }
};

struct Move {
  TimeSpan by;        // from the start, or while the game is closed
  double zone = 0;    // hours ahead of UTC
  bool away = false;  // `by` really passes, rather than the clock being set
};

struct Row {
  const char* feature;
  const char* jump;
  std::vector<Move> moves;
  const char* shown;  // after each move, joined by " / "
  TimeSpan ahead;     // how far the clock was ahead at the start
};

/// The machine's clock was ahead for the session in which the feature started, and then put right.
Move PutRight(TimeSpan by) { return {by}; }
Move Away(TimeSpan by) { return {by, 0, true}; }

constexpr TimeSpan Days(double days) { return TimeSpan::FromDays(days); }
constexpr TimeSpan Hours(double hours) { return TimeSpan::FromHours(hours); }
constexpr TimeSpan Minutes(double minutes) { return TimeSpan::FromMinutes(minutes); }
constexpr TimeSpan kYear = TimeSpan::FromDays(365);

const Row kRows[] = {
    // The day's gift is claimed at the start.
    {"calendar", "four days back, then forth", {{Minutes(1) - Days(4)}, {Minutes(5)}}, "- / -"},
    {"calendar", "a year back, then forth", {{Minutes(1) - kYear}, {Minutes(5)}}, "- / -"},
    {"calendar", "a year forth, back and forth", {{kYear}, {Minutes(5)}, {kYear + Hours(1)}}, "gift / - / -"},
    {"calendar", "east, before midnight UTC", {{Hours(2), 13}}, "-"},
    {"calendar", "the next day", {{Hours(15)}}, "gift"},
    // All lives are lost at the start, and ten minutes later the next is 20 minutes away.
    {"lives", "two days and an hour back", {{Minutes(10) - Days(2) - Hours(1)}}, "0 lives, next in 19"},
    {"lives",
     "a day back, then forth",
     {{Minutes(10) - Days(1)}, {Minutes(12)}},
     "0 lives, next in 19 / 0 lives, next in 17"},
    {"lives", "west", {{Minutes(10), -11}}, "0 lives, next in 19"},
    {"lives", "east", {{Minutes(10), 13}}, "0 lives, next in 19"},
    {"lives", "forth an hour", {{Minutes(70)}}, "2 lives, next in 19"},
    // A three-day deal starts.
    {"deal", "a day back", {{Minutes(5.5) - Days(1)}}, "02:23:59"},
    {"deal", "four days back, then forth", {{Minutes(1) - Days(4)}, {Minutes(5.5)}}, "02:23:59 / 02:23:54"},
    {"deal", "east", {{Minutes(5.5), 13}}, "02:23:54"},
    // An event gives two hours of unlimited lives.
    {"event lives", "two days back", {{Minutes(5.5) - Days(2)}}, "01:59"},
    {"event lives", "east", {{Minutes(5.5), 13}}, "01:54"},
    {"event lives", "west", {{Minutes(5.5), -11}}, "01:54"},
    // A reward gives two hours of the unlimited cross bomb.
    {"head-start bomb", "two days back", {{Minutes(5.5) - Days(2)}}, "01:59"},
    {"head-start bomb", "east", {{Minutes(5.5), 13}}, "01:54"},
    // The free daily offer is taken.
    {"offers", "four days back, then forth", {{Minutes(1) - Days(4)}, {Minutes(5)}}, "taken / taken"},
    {"offers", "eight hours on", {{Hours(8) + Minutes(1)}}, "open"},
    // The quests of the start's day are drawn.
    {"quests", "a day back, then forth", {{Minutes(5) - Days(1)}, {Minutes(10)}}, "4 January / 4 January"},
    {"quests", "the next day", {{Hours(15)}}, "5 January"},
    // The returning player's gift sees a visit at the start.
    {"gift", "eight days back, then forth", {{-Days(8)}, {Hours(1)}}, "- / -"},
    {"gift",
     "eight days forth, back and forth",
     {{Days(8)}, {Hours(1)}, {Days(8) + Hours(2)}},
     "gift / - / -"},
    {"gift", "east, half a day short of a week", {{Days(6.5), 13}}, "-"},
    // What was scheduled while the clock was ahead runs on by the time that really passes once it is put
    // right,
    // also while the game is closed, and turning it forth again still gains nothing.
    {"lives",
     "a year ahead, put right, eight hours away",
     {PutRight(Minutes(10)), Away(Hours(1)), Away(Hours(8))},
     "0 lives, next in 19 / 2 lives, next in 19 / 5 lives, next in 00",
     kYear},
    {"lives",
     "a day ahead, put right, forth again",
     {PutRight(Minutes(10)), {Days(1) + Minutes(10)}, Away(Hours(1))},
     "0 lives, next in 19 / 0 lives, next in 19 / 2 lives, next in 19",
     Days(1)},
    {"lives",
     "three years ahead, put right",
     {PutRight(Minutes(10)), Away(Hours(1))},
     "0 lives, next in 19 / 2 lives, next in 19",
     Days(3 * 365 - 1)},
    {"event lives",
     "a year ahead, put right, an hour away",
     {PutRight(Minutes(5.5)), Away(Hours(1))},
     "01:59 / 00:59",
     kYear},
    {"head-start bomb",
     "a year ahead, put right, an hour away",
     {PutRight(Minutes(5.5)), Away(Hours(1))},
     "01:59 / 59",
     kYear},
    {"deal",
     "a year ahead, put right, a day away",
     {PutRight(Minutes(5.5)), Away(Days(1))},
     "02:23:59 / 01:23:59",
     kYear},
    {"calendar",
     "a year ahead, put right, a day away",
     {PutRight(Minutes(5)), Away(Days(1))},
     "- / -",
     kYear},
    {"offers",
     "a year ahead, put right, eight hours away",
     {PutRight(Minutes(5)), Away(Hours(8))},
     "taken / taken",
     kYear},
};

const TurnedClocks::Feature& TurnedClocks::FeatureNamed(std::string_view name) {
  static const std::map<std::string_view, Feature> kFeatures = {
      {"calendar",
       {[] { ClaimCalendarDay(); },
        [] {
          Player::RunSeconds(0.5);
          if (!IsShown("Calendar/Page")) return std::string("-");
          ClaimCalendarDay();
          return std::string("gift");
        }}},
      {"lives",
       {[] {
          for (int i = 0; i < 5; ++i) EnergyManager::Instance->LoseEnergy();
          Clock::Advance(Minutes(10));
          Player::RunFrames(2);
        },
        [] {
          Player::RunFrames(2);
          const EnergyManager& lives = *EnergyManager::Instance;
          return fmt::format("{} lives, next in {}", lives.energyCount, DropSeconds(lives.DifferenceTime()));
        }}},
      {"deal",
       {[] {
          SpecialDeals& deals = *SpecialDeals::instance;
          deals.allDeals[0].dealLaunchCount() = deals.allDeals[0].dealStartLaunchCount;
          deals.StartDeal(0);
          deals.StartDealReal();
        },
        [] {
          SpecialDeals::instance->GetDealStatus(0);
          return DropSeconds(SpecialDeals::instance->status);
        }}},
      {"event lives",
       {[] { DynamicEvents::instance->StartUnlimitedLives(2); },
        [] { return DropSeconds(DynamicEvents::instance->GetTimeRemainingUnlimitedLives()); }}},
      {"head-start bomb",
       {[] {
          Player::RunUntil("the network's time", [] { return InternetTime::Now().has_value(); });
          Rewards::Grant({ERewardType::InfiniteBombBoost2, 120});
        },
        [] {
          Player::RunUntil("the network's time", [] { return InternetTime::Now().has_value(); });
          return DropSeconds(HeadstartBoosterTimerCrossBomb::Instance->DifferenceTime());
        }}},
      {"offers",
       {[] {
          Player::RunUntil("the offers", [] { return DailyRewardsManager::instance->IsOpen(); });
          DailyRewardsManager::instance->ClaimReward(2);
        },
        [] {
          Player::RunUntil("the offers", [] { return DailyRewardsManager::instance->IsOpen(); });
          return std::string(DailyRewardsManager::instance->CanClaimReward(2) ? "open" : "taken");
        }}},
      {"quests",
       {[] { Player::RunUntil("the quests' time", QuestManager::HasTime); },
        [] {
          Player::RunUntil("the quests' time", QuestManager::HasTime);
          const auto day = DateTime::Parse(QuestManager::DailyQuestStartDate.Get());
          return day ? fmt::format("{} January", day->Day()) : std::string("none");
        }}},
      {"gift",
       {[] { AwaitQuietRoom(); },
        [] {
          Player::RunUntil("the gift's decision", [] {
            return ReturnUsersGift::IsShowing() || ReturnUsersGift::returningUsersGiftDone;
          });
          if (!ReturnUsersGift::IsShowing()) return std::string("-");
          Player::RunSeconds(2);
          Player::Tap("ClaimReturnGift");
          return std::string("gift");
        }}},
  };
  return kFeatures.at(name);
}

class EachTurn : public TurnedClocks, public testing::WithParamInterface<Row> {};

TEST_P(EachTurn, GainsNothingAndLengthensNoWait) {
  const Row& row = GetParam();
  const Feature& feature = FeatureNamed(row.feature);
  if (std::string_view(row.feature) != "calendar") SkipCalendar();
  ComeBackAt(kStart + row.ahead);
  feature.start();

  std::vector<std::string> shown;
  for (const Move& move : row.moves) {
    Clock::SetZone(TimeSpan::FromHours(move.zone));
    if (move.away) {
      Clock::Advance(move.by);
      ComeBackAt(Clock::UtcNow());
    } else {
      ComeBackAt(kStart + move.by);
    }
    shown.push_back(feature.visit());
  }
  EXPECT_EQ(Strings::Join(shown, " / "), row.shown) << row.feature << ", " << row.jump;
}

INSTANTIATE_TEST_SUITE_P(FeaturesAndJumps, EachTurn, testing::ValuesIn(kRows), [](const auto& info) {
  std::string name = std::string(info.param.feature) + "_" + info.param.jump;
  std::erase_if(name, [](char c) { return c == ','; });
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace nestwell
