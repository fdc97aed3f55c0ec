/*
 * Runs tweens against a node for exact numbers of frames and checks both the values they leave and
 * the order in which their callbacks fire. Callbacks append one letter each to a shared string, so
 * a single comparison shows what completed, how often and in what sequence. At 60 frames a second,
 * 0.1 s is 6 frames.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/core/names.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using Player::RunFrames;

class TweenTest : public GameTest {
 protected:
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Ref<Node> node = Node::Create("Target");
  std::string notes;
};

TEST(Easing, CurvesRunFromZeroToOneWithoutJumps) {
  constexpr int kSteps = 2000;
  for (const Easing easing : EnumValues<Easing>()) {
    // Step jumps by design, so it can't meet the limit on the difference between neighbours.
    if (easing == Easing::Step) continue;
    for (float step = 0; step < kSteps; ++step) {
      ASSERT_NEAR(Eased(easing, step / kSteps), Eased(easing, (step + 1) / kSteps), 0.04f)
          << EnumName(easing);
    }
  }
  EXPECT_FLOAT_EQ(Eased(Easing::OutQuad, 0.5f), 0.75f);
  // The top of the overshoot; the line below takes the lowest point between the first two bounces.
  EXPECT_NEAR(Eased(Easing::OutBack, 0.58f), 1.1f, 1e-3f);
  EXPECT_NEAR(Eased(Easing::OutBounce, 6.0f / 11), 0.75f, 1e-3f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndArrivesExactlyOnTime) {
  Tween::AnchoredMoveX(node, 0.3f, 0.5f).Ease(Easing::Linear).Delay(0.5f).OnComplete(Note('c'));
  RunFrames(29);
  // Moved one frame before the delay of 30 frames ends. The tween must start from here: halfway,
  // at frame 45, x is (100.3 + 0.3) / 2 = 50.3, and y stays 7.
  node->anchoredPosition = {100.3f, 7};
  RunFrames(16);
  EXPECT_NEAR(node->anchoredPosition.x, 50.3f, 0.01f);
  RunFrames(14);
  EXPECT_EQ(notes, "");
  RunFrames(1);
  EXPECT_EQ(node->anchoredPosition, Vec2(0.3f, 7));
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OneOfNoLengthCompletesButAKilledOrOrphanedOneDoesNot) {
  const Ref<Node> killed = Node::Create("Killed");
  const Ref<Node> doomed = Node::Create("Doomed");
  Tween::Scale(node, 2, 0).OnComplete(Note('a'));
  Tween::Rotate(node, 9, 0).Delay(0.1f).OnComplete(Note('b'));
  Tween::After(killed->Add<Component>(), 0.1f, Note('k'));
  // The sequence belongs to a node that lives on, but killing the target of one of its stages
  // keeps the whole from completing.
  Tween::Sequence(node).ThenWait(0.1f).Then(Tween::Scale(killed, 2, 0.1f)).OnComplete(Note('s'));
  Tween::Move(doomed, {5, 5}, 0.1f).OnComplete(Note('d'));
  Tween::Kill(killed);
  doomed->Destroy();
  RunFrames(30);
  EXPECT_EQ(notes, "ab");
  EXPECT_EQ(node->scale, Vec2(2));
  EXPECT_EQ(killed->scale, Vec2(1));
  EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(TweenTest, ACompletionMayKillAndRestartItsOwnTarget) {
  Tween::Scale(node, 2, 0).OnComplete([this] {
    Tween::Kill(node);
    // Starts many tweens while the running ones are still being stepped, so the list of tweens
    // must bear growing in mid-walk. The rotation below is killed before its turn and leaves the
    // angle at 0.
    for (int i = 0; i < 100; ++i) Tween::Scale(node, 3, 0);
  });
  Tween::Rotate(node, 90, 0);
  RunFrames(2);
  EXPECT_EQ(node->scale, Vec2(3));
  EXPECT_EQ(node->rotation, 0);
}

TEST_F(TweenTest, ASequenceRunsItsStagesInTurnAndLoopsWithoutDrift) {
  // One round lasts 0.11 + 0.14 = 0.25 s, so four end on frame 60. Neither stage is a whole number
  // of frames (6.6 and 8.4): time left over must carry into the next stage, or rounding up would
  // make each round 16 frames and the whole 64.
  Tween::Sequence(node)
      .Then(Tween::Rotate(node, 10, 0.11f).OnComplete(Note('r')))
      .With(Tween::Turn(node, 10, 0.04f).OnComplete(Note('t')))
      .ThenWait(0.14f)
      .ThenCall(Note('c'))
      .Loops(4)
      .OnComplete(Note('!'));
  RunFrames(59);
  EXPECT_EQ(notes, "trctrctrctr");
  RunFrames(1);
  EXPECT_EQ(notes, "trctrctrctrc!");
}

TEST_F(TweenTest, AYoyoComesBackAndAnEndlessEmptyLoopDoesNotHang) {
  Tween::Scale(node, 2, 0.25f).Yoyo(2);
  // Has no length and no end, so a frame must not try to use up its time by looping.
  Tween::Rotate(node, 5, 0).Loops();
  RunFrames(15);
  EXPECT_NEAR(node->scale.x, 2, 1e-3f);
  RunFrames(15);
  EXPECT_EQ(node->scale, Vec2(1));
}

TEST_F(TweenTest, OnlyScaledTweensWaitForAPausedGame) {
  Time::scale = 0;
  Tween::After(node, 0.1f, Note('u'));
  Tween::After(node, 0.1f, Note('s')).Unscaled(false);
  RunFrames(30);
  EXPECT_EQ(notes, "u");
  Time::scale = 1;
  RunFrames(6);
  EXPECT_EQ(notes, "us");
}

}  // namespace
}  // namespace nestwell
