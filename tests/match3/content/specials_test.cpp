// What a table of boards cannot show: chance, timing, bad data and the ends of levels.
#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "level/question.h"
#include "levels/level_source.h"
#include "match3/board/field_assistant.h"
#include "match3/content/blocks/lock_block.h"
#include "match3/content/blocks/shell.h"
#include "match3/content/bombs/node_bomb.h"
#include "match3/content/bombs/rocket_chip.h"
#include "match3/content/chips/dynamite.h"
#include "match3/content/chips/ingredient_chip.h"
#include "match3/content/effects/particle_effect.h"
#include "match3/content/effects/strike_effect.h"
#include "match3/content/generators/chips_provider.h"
#include "match3/content/generators/slot_generator.h"
#include "match3/content/generators/slot_generator_extended.h"
#include "match3/content/slot_tags.h"
#include "match3/design/level_design.h"
#include "match3/rules/swap/match_three_swap_rule.h"
#include "match3/session/project.h"
#include "platform/saves/prefs.h"
#include "support/board_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Boards are drawn as text with rows from top to bottom, while cells are addressed as {x, y} with
// y 0 at the bottom, so {1, 1} in a two-row board is the second cell of the first row written.
class Specials : public BoardTest {
 protected:
  // Fits boards whose bottom row starts "a a b a": the a at x 3 trades places with the b at x 2,
  // three a's clear, and the row ends as "o o o b".
  void Match() { Swap({3, 0}, {2, 0}); }

  /// For a mix that may leave no move: waits only until it has done its work.
  static void Strike(int2 from, int2 to) {
    // The two waits need this order. Gravity is still free just after the touch, so waiting for it
    // to be free straight away would end before the mix had begun.
    LevelPlayer::AwaitInput();
    LevelPlayer::Touch({from, to});
    Player::RunUntil("the mix", ISlotContent::IsGravityLocked);
    Player::RunUntil("its end", std::not_fn(ISlotContent::IsGravityLocked));
  }

  template <class T>
  static Ref<T> Only() {
    // at(0) throws when there is no T on the board, so a missing object fails the test here. A
    // second T would go unnoticed.
    return ILiveContent::GetAll<T>().at(0);
  }

  // Taps the button directly, with exactly the 90 gems that five moves cost. The two seconds let
  // the moves be counted up before a test reads them.
  static void BuyMoves() {
    GameConstants::Gems = 90;
    Player::Tap("BuyMoves");
    Player::RunSeconds(2);
  }
};

// The swap brings an a up to {1, 1}, so the top row matches and its H goes off.
TEST_F(Specials, ALineBlastsRaysStopAtTheBoardsFrame) {
  PlayBoard("aH b a a / b a c b");
  LevelPlayer::Touch({{1, 1}, {1, 0}});
  // Centres lie one slot_offset apart, so half of it beyond the outer cells' centres is the edge
  // of the board.
  const float half = Project::main->slot_offset / 2;
  const float left = Slot::HasSlot(0, 1)->Centre().x - half;
  const float right = Slot::HasSlot(3, 1)->Centre().x + half;
  int seen = 0;
  // Positions are sampled on each of 60 frames, since a head that overshoots for a moment would be
  // missed by a look at the end.
  for (int frame = 0; frame < 60; ++frame) {
    Player::RunFrames();
    for (const auto& effect : ILiveContent::GetAll<LineExplosionEffect>()) {
      effect->GetNode().Walk(Include::ActiveOnly, [&](Node& node) {
        if (node.name != "Head") return;
        ++seen;
        EXPECT_GE(node.Position().x, left) << frame;
        EXPECT_LE(node.Position().x, right) << frame;
      });
    }
  }
  // Without this the test would pass even if no ray had been drawn.
  EXPECT_GT(seen, 0);
}

TEST_F(Specials, TwoCakesClearAllThatCanBeDestroyed) {
  PlayBoard("K K S aI # W2");
  Strike({0, 0}, {1, 0});
  EXPECT_EQ(Board(), "o o o a # W");
  EXPECT_EQ(ILiveContent::Count<IChip>(), 1);
}

TEST_F(Specials, EveryRowOfTheMixTableUsesUpItsChipsAndDestroysOthers) {
  PlayBoard("a");
  // A copy of the table, because the loop below opens a new board, and with it a new session, for
  // each row.
  const auto rows = Session().rule->As<MatchThreeSwapRule>()->bombMixes;
  for (const BombMix& row : rows) {
    SCOPED_TRACE(row.pair().a + " with " + row.pair().b);
    PlayBoard("a b a b / b a b a / c d a b");
    const Ref<ISlotContent> first = FieldAssistant::main->Add(row.firstBomb, int2{0, 0}, ItemColor::Red);
    const Ref<ISlotContent> second = FieldAssistant::main->Add(row.secondBomb, int2{1, 0}, ItemColor::Green);
    ISlotContent::Repaint(*second, ItemColor::Green);
    int destroyed = 0;
    // The listener refers to a counter local to this pass, so it has to be cleared before the pass
    // ends or the next board would call it with a dangling reference.
    Project::onSlotContentPrepareToDestroy.Connect(nullptr, [&destroyed](auto) { ++destroyed; });
    Player::RunFrames();
    Strike({0, 0}, {1, 0});
    Player::RunSeconds(0.2);
    // A Ref turns false once its object is gone, so this demands that both bombs were used up.
    EXPECT_FALSE(first || second);
    EXPECT_GT(destroyed, 0);
    Project::onSlotContentPrepareToDestroy.Clear();
  }
}

// Both glass cells start with two layers and end with one. Had the two rockets picked the same
// cell, the other would still read cG2 or dG2.
TEST_F(Specials, RocketsInFlightNeverShareATargetAndOneWithoutAnyBursts) {
  PlayBoard("aR aR b a cG2 dG2", "goal glass");
  Match();
  EXPECT_EQ(Board(), "o o o b oG oG");

  PlayBoard("aR");
  // Enters all active slots as already targeted, which leaves the rocket nowhere to fly. It must
  // still burst and give gravity back, or the board would stay locked.
  RocketChip::stack = Slot::allActive.Values();
  Only<RocketChip>()->Explode();
  Player::RunSeconds(1);
  EXPECT_EQ(Board(), "o");
  EXPECT_FALSE(ISlotContent::IsGravityLocked());
}

TEST_F(Specials, MixedLavaSplashesOverTheBoard) {
  PlayBoard("L aB c o o o");
  Strike({0, 0}, {1, 0});
  EXPECT_GE(ILiveContent::Count<LavaChip>(), 3);
}

TEST_F(Specials, TheHeadStartCakeIsRememberedUntilItIsUsed) {
  PlayBoard("a b");
  FieldAssistant::main->Add(Content::GetPrefab<NodeBomb>("NodeBomb"), Slot::HasSlot(0, 0), ItemColor::Unknown,
                            true);
  // The cake was placed by hand after the board was opened, so the session is saved here for the
  // resume to find it.
  Session().Save();
  Resume();
  EXPECT_TRUE(Only<NodeBomb>()->isHeadStartFireballBooster);
  EXPECT_EQ(Prefs::GetString(IChip::kHeadStartSlotKey), "Slot_0x0");
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Prefs::GetString(IChip::kHeadStartSlotKey), "");
}

// The match leaves 19 of 20 moves and brings D1 to 0 and D4 to 3. The explosion then holds the
// count at 0 until moves are bought, when the 19 come back with five more: 24. Both counters also
// gain five, giving D5 and D8. The resume in between must neither lose the 19 nor skip the offer.
TEST_F(Specials, SpentDynamiteTakesTheMovesOnceAndAgainAfterAResume) {
  PlayBoard("a a b a cD1 dD4");
  Match();
  Player::RunUntil("the offer", [] { return Question::main->wainting; });
  EXPECT_EQ(Session().GetMovesCount(), 0);
  Resume();
  Player::RunUntil("the offer", [] { return Question::main->wainting; });

  BuyMoves();
  EXPECT_EQ(Board(), "o o o b cD5 dD8");
  EXPECT_EQ(Session().GetMovesCount(), 24);
}

// Here the match has used the only move, so the dynamite has nothing to give back and the count is
// just the five bought.
TEST_F(Specials, MovesBoughtAfterAnExplosionOnTheLastMoveAreKept) {
  PlayBoard("a a b a cD1", "moves 1");
  Match();
  BuyMoves();
  EXPECT_EQ(Session().GetMovesCount(), 5);
  EXPECT_FALSE(Question::main->wainting);
}

// The shell covers the cells from {0, 0} to {1, 1}. Of the three a's matched in the top row, those
// at x 0 and 1 lie against it and the one at x 2 does not, hence two pearls.
TEST_F(Specials, TheShellThrowsAPearlForEachChipMatchedAlongIt) {
  PlayBoard("a a b a o / o o # # o / Q o # # d");
  LevelPlayer::AwaitInput();
  LevelPlayer::Touch({{3, 2}, {2, 2}});
  // The score rises as the match is made, so the shots are counted in flight. Settling first would
  // find none.
  Player::RunUntil("the match", [] { return Session().score > 0; });
  const auto is_pearl = [](const NodeEffect& shot) { return shot.Name() == "PearlShot"; };
  EXPECT_EQ(ILiveContent::Count<NodeEffect>(is_pearl), 2);
  LevelPlayer::Settle();
  Resume();
  EXPECT_EQ(Slot::HasSlot(1, 1)->block, Only<Shell>());
}

// The lock starts at 5 and the stroke crosses three plain chips before it, so 5 - 3 = 2 layers
// remain. The chip inside the lock does not count.
TEST_F(Specials, AChainThroughALockTakesALayerForEachPlainChip) {
  PlayBoard("a a a aC5 b", "rule chain");
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(Only<LockBlock>()->layer, 2);
}

// B2 clears the three columns around x 1. The H2 at x 4 is out of its reach and must stay.
TEST_F(Specials, GreyBombsGoOffToATap) {
  PlayBoard("c d c o d c / d B2 d c H2 d", "rule tap");
  Stroke({{1, 0}});
  EXPECT_EQ(Board(), "o o o o d c / o o o c H2 d");
}

TEST_F(Specials, AnIngredientOnAnExitOutOfPlayWaits) {
  PlayBoard("a a b a oE");
  const Ref<Slot> exit = Slot::HasSlot(4, 0);
  // Put out of play by hand, as happens to the rows outside the window of a deep level.
  exit->isActiveSlot = false;
  FieldAssistant::main->Add<IngredientChip>(exit);
  Match();
  EXPECT_EQ(Board(), "o o o b NE");
}

// Clearing the bottom row lets the c at {0, 1} drop, so this generator makes exactly one chip. It
// takes Orange from the front and leaves Blue. The last two checks show that the charge is shared
// with neither the other generator nor the prefab.
TEST_F(Specials, AChargeIsUsedInOrderAndStaysWithItsGenerator) {
  PlayBoard("c+ d+ o o / a a b a");
  Slot::HasSlot(0, 1)->GetModifier<SlotGenerator>()->charge = {ItemColor::Orange, ItemColor::Blue};
  Session().Save();
  Resume();
  Match();
  EXPECT_EQ(Slot::HasSlot(0, 1)->color(), ItemColor::Orange);
  EXPECT_THAT(Slot::HasSlot(0, 1)->GetModifier<SlotGenerator>()->charge, ElementsAre(ItemColor::Blue));
  EXPECT_TRUE(Slot::HasSlot(1, 1)->GetModifier<SlotGenerator>()->charge.empty());
  EXPECT_TRUE(Content::GetPrefab<SlotGenerator>()->charge.empty());
}

// The first match delivers nothing, and the second move brings both chips. The resume between them
// shows that the provider's progress is part of the save.
TEST_F(Specials, AProviderDeliversTwoChipsWhenItsMovesAreUp) {
  PlayBoard("a a b a c d");
  Session().AddReaction(
      std::make_shared<ChipsProvider>(2, 9, std::vector{Content::GetPrefab<IChip>("Ingredient")}));
  Match();
  EXPECT_EQ(ILiveContent::Count<IngredientChip>(), 0);
  Resume();
  LevelPlayer::AwaitInput();
  LevelPlayer::Touch({{7, 1}, {7, 2}});  // the spare move
  Player::RunUntil("two chips", [] { return ILiveContent::Count<IngredientChip>() == 2; }, 5);
}

TEST_F(Specials, BadSettingsAreMendedWithAWarning) {
  LevelDesign design =
      Levels::ParseLevel("moves 9\ngoal colors 99\nrefill none\nboard\n  a a b a oG W o oT1 ot1");
  // The board is one row, so a slot's index is its x. The last content entry is the one the board
  // text put there, which holds only until more is added to that slot.
  const auto entry = [&design](int x) -> SlotContent& { return design.slots[x].content.back(); };
  entry(4)["layer"].SetInt(9);
  entry(5)["layer"].SetInt(-1);
  entry(7)["target"].Coordinate = {40, 40};
  design.slots[8].content.emplace_back("NoSuchThing", SlotContent::Type::Chip);
  // Two cases go into one generator: case1 names a block, and the text of case2 is cut off. Each
  // must be reported under its own name.
  SlotContent& generator =
      design.slots[6].content.emplace_back("GeneratorExtended", SlotContent::Type::Modifier);
  SlotGeneratorExtended::AddCase(generator, {"Ice", SlotContent::Type::Block});
  generator["case2"].Text = "<case";

  // Has to exist before the level is opened, because the settings are mended while it loads and
  // starts.
  const Warnings warnings;
  LevelPlayer::PutOnWorkbench(design);
  LevelPlayer::OpenLevelScene();
  LevelPlayer::PressPlay();
  LevelPlayer::Settle();
  // Layer 9 is cut to 3 and layer -1 raised to 1, while the target {40, 40} off the board and the
  // unknown chip leave plain empty cells.
  EXPECT_EQ(Board(), "a a b a oG3 W o o o");
  EXPECT_THAT(warnings.lines, testing::IsSupersetOf({HasSubstr("Glass"), HasSubstr("Sandwich"),
                                                     HasSubstr("case1"), HasSubstr("case2")}));
}

TEST_F(Specials, AStrikeHoldsGravityAndNeverArrivesWithinPlay) {
  PlayBoard("a");
  Slot& cell = *Slot::HasSlot(0, 0);
  for (const char* name : {"CakeShot", "LavaShot"}) {
    // The first start is the cell itself, a flight of no length, which is the likeliest to arrive
    // too early.
    for (const Vec2 from : {cell.Centre(), Vec2(5, 5)}) {
      int arrivals = 0;
      const auto strike = StrikeEffect::Fire(Content::GetPrefab<StrikeEffect>(name), from, cell);
      // Connected after Fire has returned, so a strike that arrived inside Fire would go unheard
      // and leave 0. Adding the lock state also makes an arrival with gravity free count as 0.
      strike->onReach.Connect(nullptr, [&arrivals] { arrivals += ISlotContent::IsGravityLocked(); });
      Player::RunUntil("the strike to end", [strike] { return !strike; }, 3);
      EXPECT_EQ(arrivals, 1) << name;
      EXPECT_FALSE(ISlotContent::IsGravityLocked());
    }
  }
}

TEST(SlotTags, MarkTheCellsThatHoldTheirContent) {
  SlotSettings cell;
  cell.content.emplace_back("River", SlotContent::Type::Modifier);
  cell.content.emplace_back("Generator", SlotContent::Type::Modifier)["condition_Ingredient"].SetBool(true);
  std::string symbols;
  for (const auto& tag : SlotTagRendererAttribute::Extract()) {
    if (tag.Condition(cell)) symbols += tag.GetSymbol();
  }
  // River was added first but G comes first, so the symbols follow the order of the tags and not
  // that of the cell's content.
  EXPECT_EQ(symbols, "GRI");
}

}  // namespace
}  // namespace nestwell
