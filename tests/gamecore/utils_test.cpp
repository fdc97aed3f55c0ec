/*
 * Pins the shared helpers to exact results: seeded random draws, list picking, an
 * insertion-ordered map, checksums, text formatting, timers, easing and colour conversion. Fixed
 * seeds make the draws repeatable, so a change in the generator shows up as a changed number. The
 * timing tests do not sleep: they move the virtual clock or the frame time by hand and then ask
 * the helper again.
 */
#include "gamecore/utils.h"

#include <map>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "gamecore/maths/easing_functions.h"
#include "gamecore/maths/hsb_color.h"
#include "gamecore/pair.h"
#include "gamecore/text_utils.h"
#include "gamecore/timing.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

using testing::ElementsAre;

TEST(URandom, RepeatsItsSequenceAndKeysLeaveItAlone) {
  URandom values(12);
  EXPECT_FLOAT_EQ(values.Value(), 0.2407186f);
  // A keyed draw in the middle must not advance the plain sequence, whose second value is checked
  // right after it.
  const float keyed = values.Value("colours");
  EXPECT_FLOAT_EQ(values.Value(), 0.3670121f);
  EXPECT_EQ(values.Value("colours"), keyed);
  EXPECT_NE(values.Value("shapes"), keyed);

  URandom digits(12);
  // The bounds may come in either order, and both can be drawn. Seed 12 first gives 0.2407 and
  // 0.3670, which over ten digits make 2 and 3.
  for (const int expected : {2, 3, 0, 1, 3}) EXPECT_EQ(digits.Range(9, 0), expected);
}

TEST(URandom, ARangeNeverPassesItsTop) {
  // With this seed the first draw is exactly 1. Scaled over the four values from 2 to 5 it would
  // give 2 + 4 = 6, one past the top.
  constexpr std::int64_t kBeforeTheLargest = 653637408;
  ASSERT_EQ(URandom(kBeforeTheLargest).Value(), 1);
  EXPECT_EQ(URandom(kBeforeTheLargest).Range(2, 5), 5);
}

TEST(URandom, PicksByWeight) {
  URandom random(1);
  std::map<char, int> picked;
  for (int i = 0; i < 1000; ++i) ++picked[random.ValueByProbability<char>({{'a', 3}, {'b', 0}, {'c', 1}})];
  EXPECT_NEAR(picked['a'], 750, 50);
  EXPECT_EQ(picked['a'] + picked['c'], 1000);
}

TEST(Utils, AShuffleMovesEveryItem) {
  URandom random(7);
  std::vector<int> items(9);
  std::iota(items.begin(), items.end(), 0);
  for (int round = 0; round < 20; ++round) {
    const auto shuffled = Utils::Unsort(items, round % 2 ? &random : nullptr);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(items));
    for (const int item : items) EXPECT_NE(shuffled[item], item);
  }
}

TEST(Utils, PicksAreDistinctOrderedAndTakeTheFirstBest) {
  const std::vector<int> items{1, 2, 3, 4, 5};
  std::set<std::vector<int>> pairs;
  for (int round = 0; round < 200; ++round) pairs.insert(Utils::GetRandom(items, 2));
  // Five items make 5 * 4 / 2 = 10 pairs. Were {2, 1} possible beside {1, 2}, the set would hold
  // more.
  EXPECT_EQ(pairs.size(), 10);
  EXPECT_EQ(Utils::GetRandom(items, 9), items);
  EXPECT_EQ(Utils::GetRandom(std::vector<int>()), 0);
  EXPECT_EQ(Utils::GetMax(items, [](int item) { return item / 2; }), 4);
  // The scores are 0.5, 0, 0.5, 0, 0.5, and the first of the lowest wins. Cut to whole numbers
  // they would all tie and give 1.
  EXPECT_EQ(Utils::GetMin(items, [](int item) { return item % 2 * 0.5f; }), 2);
}

TEST(OrderedMap, KeepsItsOrderAsItOutgrowsScanningAndShrinksBack) {
  OrderedMap<int, int> map;
  for (int key = 20; key > 0; --key) map.Set(key, -key);
  map.Set(20, 1);
  for (int key = 2; key < 19; ++key) {
    ASSERT_TRUE(map.Remove(key));
    EXPECT_FALSE(map.Contains(key));
    // Key 1 went in last, so every removal moves it forward, and a position that was not updated
    // would show here.
    EXPECT_EQ(map.Get(1), -1);
  }
  EXPECT_THAT(map.Keys(), ElementsAre(20, 19, 1));
  EXPECT_THAT(map.Values(), ElementsAre(1, -19, -1));
  EXPECT_EQ((OrderedMap<Pair<>, int>{{{"x", "y"}, 1}}.Get({"y", "x"})), 1);
}

// Players' saves carry these sums, so they must never change.
TEST(Utils, TheCheckSumIsStableAndWraps) {
  EXPECT_EQ(Utils::CheckSumText(""), "0");
  EXPECT_EQ(Utils::CheckSumText("aé"), "251144");
  EXPECT_NE(Utils::CheckSum("ab"), Utils::CheckSum("ba"));
  EXPECT_EQ(Utils::CheckSumText("語語"), "1506477118");
}

TEST(Utils, FormatsNamesAndTexts) {
  EXPECT_EQ(Utils::NameFormat("IColorCollectionGoal", "I", "Goal", true), "Color Collection");
  EXPECT_EQ(Utils::FormatText("{1} {0} {2} {x} {", {"{1}", "b"}), "b {1} {2} {x} {");
}

TEST(Timing, AGateOpensOncePerSpan) {
  Clock::UseVirtual();
  DelayedAccess gate(0.05f);
  EXPECT_TRUE(gate.GetAccess());
  Clock::Advance(TimeSpan::FromSeconds(0.049));
  EXPECT_FALSE(gate.GetAccess());
  Clock::Advance(TimeSpan::FromSeconds(0.001));
  EXPECT_TRUE(gate.GetAccess());
  gate.Break();
  EXPECT_TRUE(gate.GetAccess());
  EXPECT_FALSE(DelayedAccess(1, true).GetAccess());
}

TEST(Timing, AFlickerRestartsADelayedWait) {
  bool holds = false;
  WaitWithDelay wait([&holds] { return holds; }, 0.15f);
  std::vector<bool> waiting;
  // Each step lasts 0.1 s against a delay of 0.15 s. The false in third place throws away the time
  // gathered, so the wait ends only at the sixth step, 0.2 s after the condition came back.
  for (const bool now : {true, true, false, true, true, true}) {
    holds = now;
    Time::Advance(0.1);
    waiting.push_back(wait.keepWaiting());
  }
  EXPECT_THAT(waiting, ElementsAre(true, true, true, true, true, false));
}

TEST(Timing, ATimerReportsItsStretches) {
  Clock::UseVirtual();
  std::string report;
  const Log::Hook hook([&report](Log::Level, std::string_view line) { report = line; });
  {
    ExecutionTimer timer("Load");
    for (const char* name : {"Read", ""}) {
      Clock::Advance(TimeSpan::FromSeconds(0.25));
      timer.Flash(name);
    }
  }
  EXPECT_EQ(report, "Load:\nTotal: 500 ms.\nRead: 250 ms.\nCheckpoint1: 250 ms.");
}

TEST(Curves, EaseAndConvertColours) {
  EXPECT_FLOAT_EQ(EasingFunctions::easeInOutQuad(0.75f), -1 + (4 - 1.5f) * 0.75f);
  EXPECT_FLOAT_EQ(EasingFunctions::easeInOutQuint(0.25f), 16 * std::pow(0.25f, 5.0f));
  for (const Color color :
       {Color{1, 0.5f, 0, 0.5f}, {0.1f, 0.6f, 0.3f}, {0.5f, 0.2f, 0.9f}, {0.4f, 0.4f, 0.4f}}) {
    const Color error = HSBColor::FromColor(color).ToColor() - color;
    EXPECT_LT(std::abs(error.r) + std::abs(error.g) + std::abs(error.b) + std::abs(error.a), 1e-5);
  }
  // Hue is a circle: from 0.9 up to 0.2 is 0.3 by way of 1, so halfway is 1.05, which wraps to
  // 0.05.
  EXPECT_NEAR(HSBColor::Lerp({0.9f, 1, 1}, {0.2f, 1, 1}, 0.5f).h, 0.05f, 1e-5);
}

}  // namespace
}  // namespace nestwell
