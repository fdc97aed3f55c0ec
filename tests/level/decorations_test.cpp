/*
 * Runs two small level widgets in scenes written inline: the particles that fly out on a purchase
 * and the hearts that show the lives. Each test changes the state a widget reads, lets some frames
 * pass and looks at the nodes.
 */
#include "economy/profile/current_user.h"
#include "engine/ui/image.h"
#include "level/widgets/purchase_particles.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using LevelDecorations = GameTest;

TEST_F(LevelDecorations, QuickPurchasesEachGetAParticleOfTheirOwn) {
  LoadScene(R"(<node name="Buy">
    <WordBuyParticle startPosition="From" endPosiiton="To" particles="Pool/*"/>
    <node name="From"/><node name="To" at="100 0"/>
    <node name="Pool"><for var="n" in="0..2"><node name="P$n"><ParticleTween/></node></for></node></node>)");
  // Three frames between purchases leave the earlier particles still in flight, so each send has
  // to take one that is idle.
  for (const char* next : {"P1", "P2", "P0"}) {
    EXPECT_FALSE(Named(next)->IsActive());
    Named("Buy")->Get<WordBuyParticle>()->SendParticleToEnd();
    Player::RunFrames(3);
    EXPECT_GT(Named(next)->LocalPosition().x, 0);
  }
  Player::RunSeconds(0.4);
  EXPECT_TRUE(World::FindAll<ParticleTween>().empty());
}

TEST_F(LevelDecorations, HeartsShowTheLivesHeldAndTheOneOnItsWay) {
  LoadScene(R"(<for var="n" in="0..2"><node name="H$n"><Image/><Heart number="$n"/></node></for>)");
  CurrentUser::main = std::make_shared<CurrentUser>();
  CurrentUser::main->SetItem(ItemID::life, 1);
  const auto opacity = [](const char* name) { return Named(name)->Get<Image>()->color.a; };
  Player::RunFrames();
  EXPECT_EQ(opacity("H2"), 1);  // no refill is pending, which counts as full

  CurrentUser::main->lifeSystem.nextLifeTime = DateTime(2027, 1, 5);
  Player::RunFrames();
  EXPECT_EQ(opacity("H0"), 1);
  // One life is held, so the first heart is full, the second fills with the progress of the
  // pending refill and the third stays empty.
  EXPECT_EQ(opacity("H1"), CurrentUser::main->lifeSystem.GetLifeProgression());
  EXPECT_EQ(opacity("H2"), 0);
}

}  // namespace
}  // namespace nestwell
