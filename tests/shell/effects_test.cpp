/*
 * The cases drive the menu's decorative effects: text bent along a curve, touch masks, particles
 * and falling snow. Some build a tiny scene from markup and question a component directly, while
 * others launch a real screen and act through taps and elapsed time. Components are looked up by
 * node name after the scene is loaded, so the names in the markup and in the lookups must agree.
 */
#include "engine/animation/particles.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "shell/effects/interface_effects.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

using InterfaceEffects = MenuTest;

// Positions are measured from the pivot. The first label is 200 wide and expects lifts of 0, 5 and
// 10 at -100, 0 and 100, while the second, with its pivot at 0, runs from 0 to 400 and peaks at
// 200 with the full multiplier of 40.
TEST_F(InterfaceEffects, ACurveSpansItsLabelWhateverTheWidthAndPivot) {
  LoadScene(R"(<label name="Line" size="200 50"><CurvedText/></label>
               <label name="Arch" size="400 50" pivot="0 0">
                 <CurvedText curveForText="0 0, 200 1, 1 0" curveMultiplier="40"/>
               </label>)");
  const auto line = Named("Line")->Get<CurvedText>();
  EXPECT_FLOAT_EQ(line->LiftAt(-100), 0);
  EXPECT_FLOAT_EQ(line->LiftAt(0), 5);
  EXPECT_FLOAT_EQ(line->LiftAt(100), 10);
  const auto arch = Named("Arch")->Get<CurvedText>();
  EXPECT_FLOAT_EQ(arch->LiftAt(200), 40);
  // A straight line between the keys would give exactly 20 halfway up, so the curve must be eased.
  EXPECT_GT(arch->LiftAt(100), 20);
  EXPECT_FLOAT_EQ(arch->LiftAt(100), arch->LiftAt(300));
}

TEST_F(InterfaceEffects, AMaskFollowsTheBordersOfAStretchedPicture) {
  LoadScene(
      R"(<image name="Wide" sprite="ui/round_rect" size="1800 900" pivot="0 0"><RaycastMask/></image>)");
  const auto image = Named("Wide")->Get<Image>();
  EXPECT_FALSE(image->Covers({2, 2}));
  EXPECT_FALSE(image->Covers({1800, 900}));
  EXPECT_TRUE(image->Covers({40, 20}));  // in the corner's clear part, were the picture stretched whole
}

TEST_F(InterfaceEffects, TouchesPassAClearCornerAndParticlesIgnoreAPause) {
  Launch("Effects");
  // A scale of zero pauses the game, and both the taps and the particles have to work regardless.
  Time::scale = 0;
  const Vec2 centre = *Player::TapPoint(*Named("Star"));
  Player::TapAt(centre);
  EXPECT_TRUE(IsShown("Caught"));
  Player::TapAt(centre + Vec2(-90, 90));
  EXPECT_TRUE(IsShown("Missed"));

  const auto sparkles = Named("Sparkles")->Get<Particles>();
  // Particles emitted earlier are removed first, so a count above zero proves that new ones
  // appeared during the pause.
  sparkles->Clear();
  Player::RunSeconds(0.5);
  EXPECT_GT(sparkles->Count(), 0);
}

// The flake starts at 2 seconds and takes 4 to fall from 500 to -500. At 3.5 seconds it has fallen
// for 1.5, giving 500 - 375 = 125. Its next turn comes at 4 seconds, before the fall is over, so
// at 4.5 it is back near the top at 500 - 125 = 375. The first node has a handler without
// particles, which must do no harm.
TEST_F(InterfaceEffects, ALoneFlakeFallsStraightAndStartsAnewOnItsTurn) {
  LoadScene(
      R"(<node name="Empty"><SnowParticleHandler startPosition="A" endPosiiton="B"/><node name="A"/><node name="B"/></node>
    <node size="400 1000">
      <SnowParticleHandler startPosition="Top" endPosiiton="Bottom" particles="Flake" spawnTimeRange="2" speedInTime="4"/>
      <node name="Top" anchor="top"/><node name="Bottom" anchor="bottom"/><node name="Flake"><SnowParticleTween/></node>
    </node>)");
  const auto flake = Named("Flake");
  EXPECT_FALSE(flake->IsActive());
  Player::RunSeconds(2.5);
  const float x = flake->anchoredPosition.x;
  EXPECT_LE(std::abs(x), 200);
  Player::RunSeconds(1);
  EXPECT_EQ(flake->anchoredPosition.x, x);
  EXPECT_NEAR(flake->anchoredPosition.y, 125, 15);
  Player::RunSeconds(1);
  EXPECT_NEAR(flake->anchoredPosition.y, 375, 15);
}

TEST_F(InterfaceEffects, ItSnowsInTheMenuInSeason) {
  Launch();
  EXPECT_FALSE(IsShown("Snow"));
  GameConstants::XMasEffectsOnLocal = true;
  // The menu is loaded again so that it starts with the flag already set.
  Scenes::Load("Menu");
  Player::RunSeconds(2);
  EXPECT_TRUE(IsShown("Flake"));
}

}  // namespace
}  // namespace nestwell
