/*
 * Holds the table of mechanics and the functions that put them into a draft. `Recipe::Expand` runs
 * these one after another on the same draft, where they place marks, often through `Draft::Lay`
 * with a speller that turns a pattern's character into a mark, and add source lines such as goals.
 * The draft is all that they share, so what one has placed limits those after it. A `FormatError`
 * from any of them ends the expansion. Those that leave `as_goal` unnamed behave the same either
 * way.
 */
#include "levels/campaign/mechanics.h"

#include <cctype>

#include <fmt/core.h>

#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/campaign/draft.h"
#include "levels/notation.h"
#include "match3/design/level_design.h"

namespace nestwell::Levels {
namespace {

using enum Draft::Layer;

constexpr int kMiddle = Figure::kSide / 2;
constexpr std::string_view kDeep = "deep";

Draft::Speller Always(std::string mark) {
  return [mark](char /*digit*/) { return mark; };
}

// The speller refers to the draft and must not outlive it. A single layer is spelt without a
// number: "G", then "G2" and "G3".
Draft::Speller Layered(const Draft& draft, std::string mark, int most) {
  return [&draft, mark, most](char digit) {
    const int layers = draft.Layers(digit, most);
    return layers > 1 ? mark + std::to_string(layers) : mark;
  };
}

// Rounds to the nearest five: 12 gives 10, 13 gives 15, and 0 to 2 give 0.
int ToFives(int amount) { return (amount + 2) / 5 * 5; }

void AddGoal(Draft& draft, bool as_goal, std::string_view goal) {
  if (as_goal) draft.AddLine(fmt::format("goal {}", goal));
}

/// Blocks, which chips should slide round.
void AddBlocks(Draft& draft, bool as_goal, std::string_view goal, const Draft::Speller& spell) {
  draft.Lay("barrier", Piece, spell);
  draft.WantSliding();
  AddGoal(draft, as_goal, goal);
}

/// Both the column and its mirror image.
void PutOnTops(Draft& draft, int x, Draft::Layer layer, std::string_view mark) {
  for (const int column : {x, Figure::kSide - 1 - x}) {
    if (!draft.Column(column).empty()) draft.Put(draft.Column(column).back(), layer, mark);
    // The middle column is its own mirror image, and would otherwise get the mark twice.
    if (x == kMiddle) return;
  }
}

void AddColors(Draft& draft, bool /*as_goal*/) {
  const int count = 1 + draft.Pick(3);
  // The more colours, the fewer of each: 45, 40 or 35 for one, two or three, before the grade
  // scales them.
  const int each = ToFives(draft.Amount(50 - 5 * count));
  std::string goal = "goal colors";
  for (int color = 0; color < count; ++color) goal += fmt::format(" {}", each);
  draft.AddLine(goal);
}

void AddGifts(Draft& draft, bool /*as_goal*/) {
  // The letter is picked once, before the pattern is laid, so all the gifts of one call are alike.
  // A loss of 0 accepts only a pattern that keeps every piece.
  draft.Lay("dots", Piece, Always({"HVBRX"[draft.Pick(5)]}), 0);
}

void AddGlass(Draft& draft, bool as_goal) {
  draft.Lay("carpet", Floor, Layered(draft, "G", 3));
  AddGoal(draft, as_goal, "glass");
}

void AddDirt(Draft& draft, bool as_goal) {
  draft.Lay("carpet", Floor, Layered(draft, "M", 3));
  AddGoal(draft, as_goal, "dirt");
}

void AddSandwiches(Draft& draft, bool as_goal) {
  AddBlocks(draft, as_goal, "sandwiches", Layered(draft, "W", 5));
}
void AddIce(Draft& draft, bool as_goal) { AddBlocks(draft, as_goal, "ice", Always("I")); }
void AddLocks(Draft& draft, bool as_goal) { AddBlocks(draft, as_goal, "locks", Layered(draft, "C", 3)); }

void AddBlockers(Draft& draft, bool /*as_goal*/) {
  draft.Lay("dots", Piece, Always("#"), 0);
  draft.WantSliding();
}

void AddLava(Draft& draft, bool as_goal) {
  draft.Lay("barrier", Piece, Always("L"));
  AddGoal(draft, as_goal, "lava");
}

void AddStones(Draft& draft, bool as_goal) {
  // The pattern is laid first because the goal builds on the number placed: 12 stones and an
  // amount of 16 make 28, which is rounded to 30.
  const int placed = draft.Lay("barrier", Piece, Always("S"));
  if (as_goal) draft.AddLine("drop S 0.12");
  AddGoal(draft, as_goal, fmt::format("stones {}", ToFives(placed + draft.Amount(16))));
}

void AddDynamite(Draft& draft, bool as_goal) {
  const int placed = draft.Lay("dots", Piece, [](char digit) { return digit == '1' ? "D12" : "D16"; }, 0);
  if (as_goal) draft.AddLine("drop D 0.03");
  AddGoal(draft, as_goal, fmt::format("dynamite {}", placed + draft.Amount(3)));
}

void AddIngredients(Draft& draft, bool /*as_goal*/) {
  std::string drop = "drop N";
  for (int x = 0; x < Figure::kSide; ++x) {
    const auto column = draft.Column(x);
    // A column whose lowest floor is taken, for instance by a teleport's `T` mark, gets no `E`, so
    // the order of the parts in a recipe matters here.
    if (!column.empty() && draft.IsFree(column.front(), Floor)) draft.Put(column.front(), Trim, "E");
    if (std::abs(x - kMiddle) <= 2) drop += fmt::format(" {}", x);
  }
  // This is column 4 alone, 3 and 5, or 2 and 6, which are all among the columns 2 to 6 of the
  // `drop` line.
  PutOnTops(draft, kMiddle - draft.Pick(3), Piece, "N");
  draft.AddLine(fmt::format("goal ingredients {} 2", draft.Amount(3) + 1));
  draft.AddLine(drop);
}

void AddBears(Draft& draft, bool /*as_goal*/) {
  const Figure& figure = draft.PickFigure("bears");
  for (const int2 anchor : area{{}, int2::one * Figure::kSide}.GetPoints()) {
    if (figure.At(anchor) == '.') continue;
    const Mark& bear = *MarkAt(figure.At(anchor) == 'Y' ? "Y" : "Y2");
    // The dirt lies under the whole bear, thicker in the row above the anchor, with the grade
    // still to be applied to the digits. The bear itself is a single mark in its anchor's trim, so
    // it shares that cell with the dirt.
    for (const int2 cell : area{anchor, bear.size}.GetPoints()) {
      draft.Put(cell, Floor, Layered(draft, "M", 3)(cell.y == anchor.y + 1 ? '3' : '2'));
    }
    draft.Put(anchor, Trim, bear.spelling);
  }
  draft.AddLine("goal bears");
}

void AddShells(Draft& draft, bool as_goal) {
  const Figure& figure = draft.PickFigure("shells");
  for (const int2 anchor : area{{}, int2::one * Figure::kSide}.GetPoints()) {
    if (figure.At(anchor) == '.') continue;
    // The anchor alone carries `Q`. The other cells that the shell covers get `o`, which takes up
    // their piece layer.
    for (const int2 cell : area{anchor, MarkAt("Q")->size}.GetPoints()) {
      draft.Put(cell, Piece, cell == anchor ? "Q" : "o");
      draft.Put(cell, Floor, "");
    }
  }
  draft.WantSliding();
  AddGoal(draft, as_goal, fmt::format("pearls {}", ToFives(draft.Amount(45))));
}

void AddWalls(Draft& draft, bool /*as_goal*/) {
  // Spelling has a side effect: a wall other than a plain `|` asks for sliding, so a pattern of
  // upright walls alone does not. An `L` becomes both walls of its cell.
  const auto spell = [&draft](char wall) {
    if (wall != '|') draft.WantSliding();
    return wall == 'L' ? "|_" : std::string{wall};
  };
  draft.Lay("walls", Trim, spell, 0);
}

void AddRiver(Draft& draft, bool /*as_goal*/) {
  draft.Lay("river", Piece, [](char arrow) { return std::string{arrow}; }, 0);
}

void AddWater(Draft& draft, bool /*as_goal*/) { draft.Lay("dots", Floor, Always("~"), 0); }

void AddTeleports(Draft& draft, bool /*as_goal*/) {
  const Figure& ends = draft.PickFigure("teleports");
  for (int x = 0; x < Figure::kSide; ++x) {
    const char end = ends.At({x, 0});
    if (end == '.') continue;
    const auto column = draft.Column(x);
    // `PutOnTops` skips an empty column, but here that would leave a teleport without one of its
    // ends, so the whole layout is given up.
    if (column.empty()) throw FormatError("a teleport has no column");
    // The letter gives the number and its case the end: `B` puts `T2` at the bottom of its column,
    // and `b` puts `t2` at the top.
    const int number = std::tolower(end) - 'a' + 1;
    if (std::isupper(end)) {
      draft.Put(column.front(), Floor, fmt::format("T{}", number));
    } else {
      draft.Put(column.back(), Trim, fmt::format("t{}", number));
    }
  }
  draft.ForbidSliding();
}

void AddSoda(Draft& draft, bool /*as_goal*/) {
  draft.Lay("dots", Piece, Always("F"), 0);
  // The number falls as the grade raises the amount. With an amount of 4 it is 1 to 3, and from 7
  // on it is held at 0.
  draft.AddLine(fmt::format("goal soda {}", std::max(5 + draft.Pick(3) - draft.Amount(4), 0)));
  draft.ForbidSliding();
}

void AddGravity(Draft& draft, bool /*as_goal*/) {
  const Figure& pulls = draft.PickFigure("gravity");
  // Gravity is written out for the whole field as a grid of its own, not placed as marks, so it
  // takes no layer from other mechanics.
  draft.AddLine("gravity" + draft.Grid([&pulls](int2 cell) { return std::string{pulls.At(cell)}; }));
  draft.ForbidSliding();
}

void AddSources(Draft& draft, bool /*as_goal*/) {
  static constexpr const char* kTreats[] = {"H 1 V 1", "B 1", "R 2", "X 1"};
  // Picks from columns 1 to 4 and mirrors them, so the outermost columns never get a source.
  PutOnTops(draft, 1 + draft.Pick(kMiddle), Trim, "+1");
  draft.AddLine(fmt::format("source 1 . 14 {}", kTreats[draft.Pick(std::size(kTreats))]));
}

void AddStars(Draft& draft, bool /*as_goal*/) {
  const int step = ToFives(draft.Amount(70));
  // One entry holds two lines of the source. A step of 70 gives "stars 70 140 210".
  draft.AddLine(fmt::format("stars {} {} {}\ngoal stars", step, 2 * step, 3 * step));
}

void AddTimer(Draft& draft, bool /*as_goal*/) { draft.AddLine("goal timer 180"); }
void AddCakes(Draft& draft, bool /*as_goal*/) { draft.Lay("dots", Piece, Always("K2"), 0); }
void AddGreyCakes(Draft& draft, bool /*as_goal*/) { draft.Lay("dots", Piece, Always("K3"), 0); }

// Recipes name a mechanic by its word. `Generate` leaves the introduction's level to be made by
// hand, so a recipe with stones, 27, can be drawn from level 28 on. The entries last as long as
// the program, which lets recipes keep pointers to them.
constexpr Mechanic kMechanics[] = {
    {"colors", 0, kColorGoal, AddColors},
    {"gifts", 0, "", AddGifts},
    {"glass", 5, "Glass", AddGlass},
    {"sandwiches", 11, "Sandwich", AddSandwiches},
    {"ingredients", 16, kIngredientsGoal, AddIngredients},
    {"ice", 21, "Ice", AddIce},
    {"stones", 27, "StoneChip", AddStones},
    {"dirt", 33, "Dirt", AddDirt},
    {"bears", 39, "GummyBearGoal", AddBears},
    {"walls", 46, kWalls, AddWalls},
    {"locks", 52, "LockBlock", AddLocks},
    {"teleports", 58, kTeleport, AddTeleports},
    {"soda", 64, kSodaGoal, AddSoda},
    {"blockers", 70, "UndeadBlocker", AddBlockers},
    {"lava", 76, "LavaChip", AddLava},
    {"river", 82, kRiver, AddRiver},
    {"shells", 88, "Shell", AddShells},
    {"dynamite", 94, "Dynamite", AddDynamite},
    {kDeep, 103, "", nullptr},
    {"sources", 113, kExtendedGenerator, AddSources},
    {"gravity", 140, kGravity, AddGravity},
    {"water", 174, "Water", AddWater},
    {"timer", 210, kTimerGoal, AddTimer},
    {"stars", 260, kStarsGoal, AddStars},
    {"cakes", 546, "ColoredNodeBomb", AddCakes},
    {"grey_cakes", 730, "NodeGrayBomb", AddGreyCakes},
};

}  // namespace

bool Mechanic::IsIn(const LevelDesign& design) const {
  if (word == kDeep) return design.deep;
  // The sign may name a goal, an extension, or the content of a slot or a big object, so all four
  // are searched.
  const auto names = [this](const auto& info) { return info.prefab == sign; };
  return Utils::Contains(design.goals, names) || Utils::Contains(design.extensions, names) ||
         Utils::Contains(design.slots, [this](const SlotSettings& slot) { return slot.HasContent(sign); }) ||
         Utils::Contains(design.bigObjects,
                         [this](const BigObjectSettings& big) { return big.content.name == sign; });
}

std::span<const Mechanic> Mechanics() { return kMechanics; }

}  // namespace nestwell::Levels
