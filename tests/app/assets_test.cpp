/*
 * Runs the engine's own checks over every animated original and every scene.
 */
#include "engine/animation/animator.h"
#include "engine/scene/originals.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using Assets = GameTest;

TEST_F(Assets, EverySceneAndOriginalIsSound) {
  for (const auto& original : Originals::InFolder("")) Animator::CheckClips(*original);
  // With no scenes listed, the loop below would pass without checking anything.
  ASSERT_FALSE(Scenes::Names().empty());
  for (const std::string& name : Scenes::Names()) EXPECT_EQ(Scenes::Check(name), std::nullopt);
}

}  // namespace
}  // namespace nestwell
