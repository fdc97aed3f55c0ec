/*
 * Checks how lives are lost, come back one per half hour up to five, and give way to unlimited
 * periods. The state is kept in the saves and measured by the clock, so the tests move the clock,
 * destroy the manager and load another to imitate a closed game.
 */
#include "economy/lives/energy_manager.h"

#include "platform/saves/prefs.h"
#include "platform/time/clock.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class Lives : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Reopen();
  }

  /// As after a restart: only the saves are left.
  void Reopen() {
    if (EnergyManager::Instance) EnergyManager::Instance->GetNode().Destroy();
    // The old manager gets frames in which to disappear before the scene brings the new one.
    Player::RunFrames();
    LoadScene("<energy-manager/>");
  }

  static EnergyManager& Manager() { return *EnergyManager::Instance; }

  static void Lose(int count) {
    for (int i = 0; i < count; ++i) Manager().LoseEnergy();
  }

  static void PassMinutes(double minutes) {
    Clock::Advance(TimeSpan::FromMinutes(minutes));
    Player::RunFrames(10);
  }
};

TEST_F(Lives, ASecondLossKeepsTheTimerOfTheFirst) {
  EXPECT_EQ(Manager().energyCount, 5);
  Lose(1);
  PassMinutes(25);
  Lose(1);
  EXPECT_EQ(Manager().DifferenceTime(), "04:59");
  // Until all lives are back: 299 seconds for the first and a full half hour for the second.
  EXPECT_EQ(Manager().NotificationDuration(), 299 + 1800);
  PassMinutes(5);
  EXPECT_EQ(Prefs::GetInt("lifes"), 4);
}

TEST_F(Lives, ComeBackWhileTheGameIsClosedAndKeepTheirPhase) {
  // One more than there are; the count has to stop at 0.
  Lose(6);
  EXPECT_EQ(Manager().energyCount, 0);
  Clock::Advance(TimeSpan::FromMinutes(105));
  Reopen();
  Player::RunFrames(10);
  // 105 minutes are three periods of 30 with 15 left over, so the fourth life is just under 15
  // minutes away.
  EXPECT_EQ(Manager().energyCount, 3);
  EXPECT_EQ(Manager().timeRemaingMin(), 14);
  PassMinutes(1000);
  EXPECT_EQ(Manager().energyCount, 5);
}

TEST_F(Lives, UnlimitedPeriodsAddUpAndShowTotalHours) {
  Lose(3);
  Manager().ActivateInfiniteLife(Clock::Now().AddHours(2));
  Manager().ActivateInfiniteLife(Clock::Now().AddHours(24).AddMinutes(1));
  Reopen();
  EXPECT_EQ(Manager().energyCount, 5);
  // 2 hours and 24 hours 1 minute add up to 26:01, less a few seconds; the hours are not folded
  // into days.
  EXPECT_TRUE(Manager().DifferenceTime().starts_with("26:00:5")) << Manager().DifferenceTime();
  PassMinutes(26 * 60);
  EXPECT_TRUE(Manager().InfiniteLifeActive());
  PassMinutes(1);
  EXPECT_FALSE(Manager().InfiniteLifeActive());
}

TEST_F(Lives, BoughtForGoodAreNeverLost) {
  Lose(2);
  Manager().BuyButton();
  Reopen();
  Lose(1);
  EXPECT_EQ(Manager().MyEnergyCount(), 5);
}

TEST_F(Lives, ClampingOnlyEverBringsTheNextLifeForward) {
  Lose(1);
  PassMinutes(10);
  // 20 minutes remain at this point, so a clamp to 25 changes nothing, while the one to 5 shortens
  // the wait.
  Manager().ClampTimer(25);
  Manager().ClampTimer(5);
  PassMinutes(4);
  EXPECT_EQ(Manager().energyCount, 4);
  PassMinutes(1);
  EXPECT_EQ(Manager().energyCount, 5);
}

}  // namespace
}  // namespace nestwell
