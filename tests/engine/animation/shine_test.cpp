#include "engine/animation/shine.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using Player::RunFrames;

class ShineTest : public GameTest {
 protected:
  ShineTest() { node->SetSize({300, 100}); }

  /// The corners of the band as it is drawn now; none when it is not.
  std::vector<Vec2> Band() const {
    DrawList list;
    shine->Draw(list, {node->ToWorld()}, {});
    std::vector<Vec2> corners;
    for (const Vertex& vertex : list.Vertices()) corners.push_back(vertex.position);
    return corners;
  }

  Ref<Node> node = Node::Create("Lettering");
  Ref<Image> image = node->Add<Image>();
  Ref<Shine> shine = node->Add<Shine>();
};

// A sweep is as long whatever its pace: only the frames on which it is seen to move differ.
TEST_F(ShineTest, ABriskSweepMovesOnlyOnItsStepsAndEndsOnTime) {
  for (const auto [pace, frames_per_step] : {std::pair{Pace::EveryFrame, 1}, {Pace::Brisk, 2}}) {
    shine->pace = pace;
    shine->duration = 0.5f;
    shine->loop = false;
    shine->Play();
    std::vector<Vec2> last = Band();  // just short of the picture
    int moves = 0;
    for (int frame = 1; frame <= 24; ++frame) {
      RunFrames(1);
      const std::vector<Vec2> band = Band();
      if (band != last) {
        EXPECT_TRUE(Time::IsShown(pace)) << frame;
        ++moves;
      }
      last = band;
    }
    EXPECT_EQ(moves, 24 / frames_per_step) << static_cast<int>(pace);
    RunFrames(8);
    EXPECT_TRUE(Band().empty());
    EXPECT_FALSE(shine->IsPlaying());
  }
}

}  // namespace
}  // namespace nestwell
