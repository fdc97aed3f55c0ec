/*
 * Plays small boards frame by frame and checks what hits, spawning, shoves, falling, sounds and
 * drawing make of them. PlayBoard takes the board as text, top row first, with rows split by
 * slashes and slots counted from (0, 0) at the bottom left; Board() writes the state back in the
 * same notation. In between, a test acts on slots or on shared objects such as Session() and
 * FieldAssistant::main, then lets time pass through Player, since effects need frames to show.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/content/blocks/shell.h"
#include "match3/content/bombs/area_bomb.h"
#include "match3/content/modifiers/glass.h"
#include "match3/kit/audio_assistant.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"
#include "match3/presentation/quad_mesh.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Field = BoardTest;

// Slot 0 loses one layer of C and keeps its glass, so C2G ends as CG. Slot 1 loses its chip and,
// over two hits, both layers of glass. A 3 comes back where the glass alone took the hit.
TEST_F(Field, AHitGoesToTheBlockAloneAndSparesWhatIsNew) {
  PlayBoard("aC2G bG2 cG");
  EXPECT_EQ(Slot::HasSlot(0, 0)->Hit(), 1);
  EXPECT_EQ(Slot::HasSlot(1, 0)->Hit(), 1);
  EXPECT_EQ(Slot::HasSlot(1, 0)->Hit(), 3) << "the chip is already going";
  // A chip born at the current match date counts as new: the hit spares it but still takes its
  // glass.
  Slot::HasSlot(2, 0)->chip()->birthDate = Session().rule->matchDate;
  EXPECT_EQ(Slot::HasSlot(2, 0)->Hit(), 3);
  Player::RunSeconds(1);
  EXPECT_EQ(Board(), "aCG o c");
}

TEST_F(Field, SpawningReplacesAPlainChipAndTakesItsColour) {
  PlayBoard("c S dI");
  int announced = 0;
  Project::onSlotContentPrepareToDestroy.Connect(nullptr, [&announced](auto) { ++announced; });
  constexpr int kPlainChips = 1 + 6;
  for (int i = 0; i < kPlainChips; ++i) EXPECT_TRUE(FieldAssistant::main->Add<SimpleBomb>());
  // Bombs already placed no longer count as plain, and S and the frozen d never did, so the eighth
  // call finds no place.
  EXPECT_FALSE(FieldAssistant::main->Add<SimpleBomb>());
  EXPECT_FALSE(FieldAssistant::main->Add<SimpleBomb>(int2{20, 20}));
  while (FieldAssistant::main->Add<Glass>()) continue;

  // The B has the colour of the c it replaced. Glass went under all three, one piece to a slot,
  // until Add returned false and ended the loop.
  EXPECT_EQ(Board(), "cBG SG dIG");
  EXPECT_EQ(announced, kPlainChips);
  EXPECT_EQ(Session().score, 0);
}

TEST_F(Field, ABigObjectMustFitOnTheBoard) {
  PlayBoard("o o");
  EXPECT_THAT([] { Content::Emit<Shell>()->BigSetup(*Slot::HasSlot(0, 0)); },
              ThrowsMessage<std::exception>(HasSubstr("in the place without slot")));
}

TEST_F(Field, ShovedChipsComeBackAndFrozenOnesNeverMove) {
  PlayBoard("a b cI");
  IChip::Explode(Slot::HasSlot(0, 0)->Centre(), 3, 100);
  Player::RunFrames(4);
  const auto offset = [](int x) { return Slot::HasSlot(x, 0)->chip()->GetNode().LocalPosition(); };
  // The blast is centred on chip a, which stays put, while b is pushed to the right, away from it.
  EXPECT_GT(offset(1).x, 0.1);
  EXPECT_EQ(offset(0), Vec2());
  EXPECT_EQ(offset(2), Vec2());
  Player::RunSeconds(1.5);
  EXPECT_EQ(offset(1), Vec2());
  EXPECT_FALSE(Slot::HasSlot(1, 0)->chip()->falling);
}

TEST_F(Field, AShoveNeverCarriesAChipOutOverTheFrame) {
  PlayBoard("a b c d / b c d a");
  IChip::Explode(Slot::HasSlot(1, 1)->Centre(), 3, 100);
  const auto offset = [](int x, int y) { return Slot::HasSlot(x, y)->chip()->GetNode().LocalPosition(); };
  // Left and down are negative, so the minimum keeps the worst excursion. It is taken in every
  // frame because a shoved chip comes back, and the final position would hide it.
  Vec2 outward(0, 0);  // of the chips at the left and bottom edges
  float inward = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Player::RunFrames();
    outward.x = std::min(outward.x, offset(0, 1).x);
    outward.y = std::min(outward.y, offset(1, 0).y);
    inward = std::max(inward, offset(2, 1).x);
  }
  EXPECT_EQ(outward, Vec2());
  // Shows that the blast did move chips, without which the check above would prove nothing.
  EXPECT_GT(inward, 0.1);
}

TEST_F(Field, AChipFallsTheWholeBoardSmoothlyAndLandsOnce) {
  PlayBoard("c / o / o / o / o / o / o",
            "gravity\n  o o o o\n  o o o o\n  o o o o\n  v o o o\n  v o o o\n"
            "  v o o o\n  v o o o\n  v o o o\n  v o o o");
  const Ref<Slot> top = Slot::HasSlot(0, 6);
  const Ref<IChip> chip = top->chip();
  // The grid gives the chip's own cell no fall, so it hangs at height 6 until this link opens the
  // way down.
  top->falling.Set(Side::Bottom, Slot::HasSlot(0, 5));
  Session().rule->SetMode(PlayingMode::Gravity);

  const Mixer::Recorder heard;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = chip->GetNode().Position().y;
    Player::RunFrames();
    // The chip may neither rise nor jump: a frame takes it down by less than 0.35.
    EXPECT_THAT(before - chip->GetNode().Position().y, testing::AllOf(testing::Ge(0), testing::Lt(0.35)));
  }
  EXPECT_EQ(chip->slot->position, int2::zero);
  EXPECT_THAT(heard.Names(), ElementsAre("board/landing"));
}

TEST_F(Field, ACascadeClimbsInPitch) {
  PlayBoard("c o o o / c o o o / a a b a / c d c d");
  const Mixer::Recorder heard;
  // The swap makes a a a in the second row from below. The two c above the gap then drop onto the
  // c at the bottom, which gives a second match in the same cascade.
  Swap({3, 1}, {2, 1});
  const auto pitches = [&heard] {
    std::vector<float> found;
    for (const auto& entry : heard.played) {
      if (entry.name == "board/match") found.push_back(entry.pitch);
    }
    return found;
  };
  EXPECT_THAT(pitches(), ElementsAre(1, testing::Gt(1)));
}

TEST_F(Field, AnAreaIsCoveredExactlyOnceFrameAndAll) {
  PlayBoard("a");
  // A ring with a tail, which has every kind of corner. This area's frame ends on the cells' edges.
  auto cells = area{{}, {3, 3}}.GetPoints();
  std::erase(cells, int2::one);
  cells.insert(cells.end(), {{3, 1}, {4, 2}});
  const auto renderer = SlotRenderer::Draw(Content::GetPrefab<SlotRenderer>("IceArea"), cells);
  Player::RunFrames(2);

  constexpr int kSamples = 20;
  for (const int2 sample : area{-kSamples * int2::one, 7 * kSamples * int2::one}.GetPoints()) {
    // The half step keeps samples off the cell edges, where two quads could both claim a point.
    const Vec2 in_cells = (Vec2(sample) + 0.5f) / static_cast<float>(kSamples);
    // A plain cast would round -0.475 to 0 and put a point left of the area into its first column;
    // floor gives -1.
    const int2 cell{static_cast<int>(std::floor(in_cells.x)), static_cast<int>(std::floor(in_cells.y))};
    const auto covers = [&](const QuadMesh::Quad& quad) { return quad.rect.Contains(in_cells * 0.7f); };
    // Two quads on a sample mean an overlap, none means a gap, and the hole in the ring must stay
    // bare. Cells are 0.7 units apart.
    ASSERT_EQ(Utils::Count(renderer->Get<QuadMesh>()->quads, covers), Utils::Contains(cells, cell) ? 1 : 0)
        << sample.ToString();
  }
}

TEST_F(Field, TheBoardsFrameCoversTheChipsThatSlidePastItsCorners) {
  PlayBoard("a");
  const auto renderer =
      SlotRenderer::Draw(Content::GetPrefab<SlotRenderer>("SlotRenderer"), {{0, 0}, {1, 1}});
  Player::RunFrames(2);

  const Ref<QuadMesh> tiles = renderer->Get<QuadMesh>();
  const Ref<Node> frame_node = renderer->GetNode().Find("Frame");
  ASSERT_TRUE(frame_node);
  const Ref<QuadMesh> frame = frame_node->Get<QuadMesh>();
  ASSERT_TRUE(frame);
  EXPECT_EQ(tiles->quads.size(), 2u);  // a tile under each cell, and nothing else
  EXPECT_FALSE(frame->quads.empty());
  EXPECT_GT(frame->sortingLayer, SortingLayer::Parse("Chips"));
  EXPECT_LT(frame->sortingLayer, SortingLayer::Parse("Effects"));
}

TEST_F(Field, AHintStopsOnlyOnceItsLoopHasComeRound) {
  PlayBoard("a");
  IChip& chip = *Slot::HasSlot(0, 0)->chip();
  chip.Flashing();
  Player::RunSeconds(0.3);
  // The swap asks the hint to stop in mid-loop. It plays on to the end of the loop, so the icon is
  // back at scale 1 and not frozen part-way.
  Project::onSwapSuccess.Emit();
  Player::RunSeconds(0.3);
  EXPECT_TRUE(chip.animator->IsPlaying("Flashing"));
  Player::RunSeconds(1.5);
  EXPECT_FALSE(chip.animator->IsPlaying());
  EXPECT_EQ(chip.GetNode().Find("Icon")->scale, Vec2(1));
}

// A misspelt key or effect would only be silent.
TEST_F(Field, EveryOriginalsCuesAreOnesThatItAsksFor) {
  PlayBoard("a");
  for (const Ref<ILiveContent>& original : Content::GetPrefabList<ILiveContent>()) {
    SCOPED_TRACE(original->Name());
    if (const auto sound = original->Get<ContentSound>()) {
      for (const auto& [key, effect] : sound->clips) {
        EXPECT_THAT(sound->GetClipNames(), testing::Contains(key));
        EXPECT_TRUE(AudioAssistant::main->GetSoundByName(effect)) << effect;
      }
    }
    if (const auto animator = original->Get<ContentAnimator>()) {
      // Clips are played on an item made from the original, not on the original itself.
      const auto copy = Content::GetItem<ContentAnimator>(original->Name());
      for (const auto& entry : animator->clips) copy->Play(entry.name);  // logs a track that does not fit
    }
  }
}

}  // namespace
}  // namespace nestwell
