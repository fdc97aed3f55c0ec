/*
 * Drives an emitter on a bare node frame by frame and checks how many particles it holds and where
 * they are drawn. The fixture turns the drawn vertices back into centres, so places are judged by
 * what reaches the draw list. Frames last 1/60 s, which turns the frame counts below into seconds.
 */
#include "engine/animation/particles.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using Player::RunFrames;

class ParticlesTest : public GameTest {
 protected:
  /// Where each particle is drawn, in the world.
  std::vector<Vec2> Places() const {
    DrawList list;
    particles->Draw(list, {node->ToWorld()}, {});
    std::vector<Vec2> places;
    const auto& corners = list.Vertices();
    // Each particle is four vertices; the midpoint of two opposite corners is its centre however
    // it is turned.
    for (std::size_t i = 0; i < corners.size(); i += 4) {
      places.push_back((corners[i].position + corners[i + 2].position) / 2.0f);
    }
    return places;
  }

  Ref<Node> node = Node::Create("Emitter");
  Ref<Particles> particles = node->Add<Particles>();
};

TEST_F(ParticlesTest, EmitsForItsDurationAndGoesWithItsLastParticle) {
  // The burst gives 5, and 0.52 s at 20 a second gives 10.4, so 10 more: 15 in all.
  particles->burst = 5;
  particles->rate = 20;
  particles->duration = 0.52f;
  particles->destroyWhenDone = true;
  RunFrames(40);
  EXPECT_EQ(particles->Count(), 15);
  EXPECT_FALSE(particles->IsPlaying());
  RunFrames(45);
  EXPECT_TRUE(particles->IsAlive());
  RunFrames(10);
  EXPECT_FALSE(node);
}

TEST_F(ParticlesTest, OneSeedGivesOneBurstAndLeavesTheGamesStreamAlone) {
  particles->burst = 8;
  particles->speed = {50, 200};
  const auto burst = [this](int seed) {
    particles->Clear();
    particles->seed = seed;
    particles->Play();
    RunFrames(10);
    return Places();
  };
  // A copy of the stream's state: it tells what the game would have drawn next had no burst
  // touched it.
  Random untouched = Random::Game();
  EXPECT_EQ(burst(7), burst(7));
  // Seed 0 is the exception: each play comes out different.
  EXPECT_NE(burst(0), burst(0));
  EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(ParticlesTest, AParticleFallsAndInWorldSpaceStaysBehind) {
  particles->worldSpace = true;
  particles->direction = particles->spread = 0;
  particles->speed = Vec2(100);
  particles->gravity = {0, -80};
  particles->Emit(1);
  node->anchoredPosition = {1000, 0};
  RunFrames(30);
  EXPECT_LT(Distance(Places().at(0), {50, -10}), 0.01f);

  // No frame runs after this change, so the place must be worked out from the particle's age when
  // drawn. At 0.5 s, x = 100 * (1 - e^-1) / 2 = 31.6.
  particles->drag = 2;
  EXPECT_LT(Distance(Places().at(0), {31.6f, -7.36f}), 0.02f);
}

TEST_F(ParticlesTest, AmbientParticlesFlyAndEndEveryFrameButAreShownOnlyOnTheSharedSteps) {
  constexpr int kLastFrame = 10;
  particles->pace = Pace::Ambient;
  particles->direction = particles->spread = 0;
  // One unit a frame, so x equals the frame number.
  particles->speed = Vec2(60);
  particles->life = Vec2((kLastFrame + 0.5f) / 60);  // it ends between two frames, step or not
  particles->Emit(1);
  EXPECT_TRUE(Places().empty());  // not yet shown
  std::vector<Vec2> shown;
  for (int frame = 1; frame <= kLastFrame + 2 * Time::kFramesPerAmbientStep; ++frame) {
    RunFrames(1);
    const std::vector<Vec2> places = Places();
    if (Time::IsAmbientStep()) {
      ASSERT_EQ(places.size(), frame <= kLastFrame ? 1u : 0u) << frame;
      if (frame <= kLastFrame)
        EXPECT_NEAR(places[0].x, frame, 1e-3f) << frame;  // where it has flown to by now
    } else {
      EXPECT_EQ(places, shown) << frame;
    }
    shown = places;
  }
}

}  // namespace
}  // namespace nestwell
