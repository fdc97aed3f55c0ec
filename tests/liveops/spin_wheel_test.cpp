/*
 * Spins the prize wheel in its own scene and compares what it shows with what the player's profile
 * holds. A press pays the spin, draws a prize by weight and saves the result, and the turning that
 * follows only leads to it. Tests steer the draw through the shared list of rewards and wait for
 * the wheel to rest before they use it again.
 */
#include "liveops/spin/spin_wheel.h"

#include "economy/profile/current_user.h"
#include "engine/core/time.h"
#include "match3/kit/item_counter.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class Wheel : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch("SpinWheel");
  }

  static CurrentUser& User() { return *CurrentUser::main; }
  static auto& Rewards() { return SpinWheelAssistant::main->rewards; }
  static void Spin() {
    Player::Tap("Spin");
    Player::RunSeconds(0.5);
  }
  static void AwaitRest() {
    Player::RunUntil("the wheel to stop", [] { return !World::Find<SpinWheel>()->spinnig; });
  }
};

TEST_F(Wheel, StopsAtThePrizeThatWasSavedBeforeItTurned) {
  // The wheel has to turn and stop even while game time stands still.
  Time::scale = 0;
  for (const int index : {0, 4, 11}) {
    // With every other weight at 0 the draw has one possible result.
    for (auto& reward : Rewards()) reward.weight = reward.index == index ? 1 : 0;
    const auto& prize = Rewards()[index];
    User().SetItem(ItemID::spin, 2);
    Spin();
    Spin();
    // Read while the wheel is still turning: the prize and the spent spin must already be on the
    // device.
    const auto saved = UserUtils::ReadProfileFromDevice();
    EXPECT_EQ(saved->Item(ItemID::spin), 1) << "a press during a spin counts for nothing";
    EXPECT_EQ(saved->Item(prize.item), prize.count);
    AwaitRest();
    // The remainder brings any number of turns into -180 to 180, so 350 degrees counts as -10 and
    // passes.
    EXPECT_NEAR(std::remainder(Named("Item#" + std::to_string(index))->WorldRotation(), 360), 0, 15);
  }
}

TEST_F(Wheel, DrawsByWeight) {
  Rewards().resize(3);
  // Weights of 1, 1 and 2 add up to 4, so 1000 draws should give about 250, 250 and 500.
  for (auto& reward : Rewards()) reward.weight = reward.index == 2 ? 2 : 1;
  int draws[3] = {};
  for (int i = 0; i < 1000; ++i) ++draws[SpinWheelAssistant::main->EmitReward()->index];
  EXPECT_NEAR(draws[0], 250, 50);
  EXPECT_NEAR(draws[2], 500, 50);
}

TEST_F(Wheel, GivesNothingWithoutASpinAndKeepsOneWithoutPrizes) {
  Spin();
  AwaitRest();
  EXPECT_TRUE(User().IsEmpty());

  // This scene has an assistant without rewards, so the spin has nothing to give and must not be
  // used up.
  LoadScene(R"(<canvas><ProfileAssistant/><SpinWheelAssistant/><ContentSound/><Animator/>
      <SpinWheel spinButton="Spin" wheel="." notEnoughSpins="." rewardedSpinButton="Ad" rewardedSpinTimer="Timer"/>
      <button name="Spin"/><button name="Ad"/><node name="Timer"/></canvas>)");
  User().SetItem(ItemID::spin, 1);
  Spin();
  AwaitRest();
  EXPECT_EQ(User().Item(ItemID::spin), 1);
}

TEST_F(Wheel, AnAdEarnsASpinAndThenAWait) {
  Player::RunSeconds(5);
  ItemCounter::RefreshAll();
  EXPECT_FALSE(Player::CanTap("AdSpin")) << "the kit clock has no time";
  Player::Tap("StartClock");
  Player::Tap("AdSpin");
  Player::RunSeconds(8);
  EXPECT_EQ(User().Item(ItemID::spin), 1);
  // The wait has just begun to run down from 04:00, and the button stays shut meanwhile.
  EXPECT_TRUE(User().rewardedSpin.GetTimer().starts_with("03:59"));
  EXPECT_FALSE(Player::CanTap("AdSpin"));
}

}  // namespace
}  // namespace nestwell
