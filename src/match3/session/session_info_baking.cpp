// Turning a design into a level that is ready to be built.
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "base/analytics/glint_analytics.h"
#include "gamecore/content.h"
#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "match3/board/chip_physic.h"
#include "match3/design/level_design.h"
#include "match3/presentation/deep_level_edges.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

using ItemColorUtils::physiscalColors;
using Colors = LevelRule::Colors;
using GenerationType = LevelRule::GenerationType;

constexpr std::string_view kColor = "color";

// The FormatError thrown here is what SessionAssistant::StartSession catches to abandon the level.
void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw FormatError(std::string(otherwise));
}

void CheckCells(const LevelDesign& design) {
  Require(!design.slots.empty(), "the board has no cells");
  std::set<int2> cells;
  for (const SlotSettings& slot : design.slots) {
    // insert reports false in `second` for a position already present, which catches duplicates.
    // The message is formatted only on failure, which Require could not do.
    if (!design.area().IsItInclude(slot.position) || !cells.insert(slot.position).second) {
      throw FormatError(fmt::format("cell {} is off the board, or there twice", slot.position.ToString()));
    }
  }
  for (const BigObjectSettings& big : design.bigObjects) {
    const auto original = Content::GetPrefab<IBigObject>(big.content.name);
    // A big object at (3, 4) with an offset of (1, 0) needs a cell at (4, 4). One without a prefab
    // has no shape to test and passes.
    for (const int2 offset : original ? original->Shape() : std::vector<int2>()) {
      Require(cells.contains(big.position + offset), "a big object reaches off the board");
    }
  }
}

/// Decides, in the design's own colours, every colour that the design leaves open.
class ColorGenerator {
 public:
  ColorGenerator(LevelDesign& design, const LevelRule& rule, Colors colors)
      : design_(design), rule_(rule), colors_(std::move(colors)) {
    // The map points into the design's own slots, so their contents must not be added, removed or
    // moved while the generator lives.
    for (SlotSettings& slot : design.slots) {
      if (SlotContent* current = slot.current()) cells_.Set(slot.position, current);
    }
  }

  void Run() {
    // All guesses are made before any colour is set, so they rest only on colours the design
    // fixes. No value means the rule has no answer and the cell is left alone; an empty list lets
    // any colour in.
    OrderedMap<int2, std::optional<Colors>> guesses;
    for (const auto& [at, content] : cells_) {
      if (ItemColorUtils::IsUnknown((*content)[kColor].ItemColor)) {
        guesses.Set(at, rule_.ColorGeneration(colors_, Nears(at), GenerationType::AllUnkonwn));
      }
    }
    // The board is treated as a checkerboard, odd cells first: (2, 3) is odd, and its neighbours
    // above, below and beside it are even. The even cells can then take the fresh odd colours into
    // account.
    for (const int parity : {1, 0}) {
      for (const auto& [at, guess] : guesses) {
        if (Parity(at) == parity) Choose(at, guess);
      }
    }
    // The odd cells were coloured while even ones around them were still open. They are decided
    // again from the full list of colours, now that those neighbours have theirs.
    for (const int2 at : guesses.Keys()) {
      if (Parity(at) == 1) Choose(at, rule_.ColorGeneration(colors_, Nears(at), GenerationType::EvenFinal));
    }
    // Catches the cells for which the rule gave no answer, and contents that are not the current
    // one of their cell.
    ColorTheRest();
  }

 private:
  // Expects a sum that is not negative: in C++ an odd negative sum gives -1, which matches neither
  // pass.
  static int Parity(int2 at) { return (at.x + at.y) % 2; }

  LevelRule::NearColors Nears(int2 at) const {
    LevelRule::NearColors nears;
    for (const Side side : Utils::allSides) {
      // Neighbours that are missing, still open or not matchable are left out, so they do not
      // restrict the choice.
      const SlotContent* near = cells_.Get(at + side);
      if (near && ItemColorUtils::IsMatchableColor((*near)[kColor].ItemColor)) {
        nears.Set(side, (*near)[kColor].ItemColor);
      }
    }
    return nears;
  }

  void Choose(int2 at, const std::optional<Colors>& candidates) {
    if (!candidates) return;
    // In these two passes the rule must return at least one colour for a list that is not empty,
    // since value() and at(0) throw otherwise.
    const auto pass = Parity(at) == 0 ? GenerationType::EvenSlots : GenerationType::OddSlots;
    (*cells_.Get(at))[kColor].ItemColor =
        candidates->empty() ? Utils::GetRandom(colors_)
                            : rule_.ColorGeneration(*candidates, Nears(at), pass).value().at(0);
  }

  void ColorTheRest() {
    for (SlotSettings& slot : design_.slots) {
      for (SlotContent& content : slot.content) {
        if (content.HasParameter(kColor) && ItemColorUtils::IsUnknown(content[kColor].ItemColor)) {
          content[kColor].ItemColor = Utils::GetRandom(colors_);
        }
      }
    }
  }

  LevelDesign& design_;
  const LevelRule& rule_;
  Colors colors_;
  /// The current content of each cell that has any.
  OrderedMap<int2, SlotContent*> cells_;
};

/// A colour that the mask does not know stays as it is.
void ApplyMask(LevelDesign& design, const ColorMask& mask) {
  for (SlotSettings& slot : design.slots) {
    for (SlotContent* content : {slot.chip(), slot.block()}) {
      if (!content || !content->HasParameter(kColor)) continue;
      ItemColor& color = (*content)[kColor].ItemColor;
      // Each colour is looked up once, so a mask that swaps two colours does not turn the first
      // back into itself.
      if (const ItemColor* shown = mask.Find(color)) color = *shown;
    }
  }
}

}  // namespace

SessionInfo::SessionInfo(const LevelDesign& source) {
  // The session changes its design as it runs, counting down movesCount for one, so it takes a
  // clone and leaves the source as it was.
  auto copy = std::make_shared<LevelDesign>(source.Load().Clone());
  // Comes before the mask and the baking, which use the rule, the goals and the colour count
  // without testing them again.
  CheckPlayable(*copy);
  SetDesign(std::move(copy));
  SetMask();
  Bake(true);
}

void SessionInfo::CheckPlayable(const LevelDesign& source) {
  Require(static_cast<bool>(Content::GetPrefab<LevelRule>(source.type)),
          "there is no rule \"" + source.type + '"');
  for (const LevelGoalInfo& goal : source.goals) {
    Require(static_cast<bool>(Content::GetPrefab<ILevelGoal>(goal.prefab)),
            "there is no goal \"" + goal.prefab + '"');
  }
  Require(source.colorCount >= 1 && source.colorCount <= std::ssize(physiscalColors),
          "the number of colours is out of range");
  if (!source.randomizeColors && !source.mask.empty()) {
    // GetMask stops at the end of a short mask. With colorCount 5 and 3 entries, two of the
    // design's colours would have no counterpart in play.
    Require(std::ssize(source.mask) >= source.colorCount, "the mask has too few colours");
    Require(std::ranges::all_of(source.mask, ItemColorUtils::IsColored),
            "the mask holds what is no chip colour");
  }
  Require(source.movesCount >= 0, "the number of moves is negative");
  Require(!source.deep || source.deepHeight >= source.height(), "the level is less deep than its window");
  CheckCells(source);
}

void SessionInfo::SetDesign(std::shared_ptr<LevelDesign> copy) {
  if (!baked) design = std::move(copy);
}

void SessionInfo::SetMask() {
  if (design) SetMask(GetMask(*design));
}

void SessionInfo::SetMask(ColorMask mask) {
  if (!baked) colorMask = std::move(mask);
}

ColorMask SessionInfo::GetMask(const LevelDesign& source) {
  // The same level and seed give the same mask. The number is widened first, so the product of two
  // ints cannot overflow.
  URandom random(std::int64_t{source.number} * Project::randomSeed);
  Colors shown = source.mask;
  // Random order wins over the design's mask, and the standard order steps in when there is no
  // mask.
  if (source.randomizeColors) shown = Utils::Unsort(physiscalColors, &random);
  if (shown.empty()) shown = Utils::ToList(physiscalColors);
  // `color` refers into `shown`, so a colour picked for one unknown entry counts as used for the
  // next and is not drawn twice.
  for (ItemColor& color : shown) {
    const auto is_unused = [&shown](ItemColor each) { return !Utils::Contains(shown, each); };
    if (ItemColorUtils::IsUnknown(color))
      color = Utils::GetRandom(Utils::Where(physiscalColors, is_unused), random);
  }

  ColorMask mask;
  const auto count =
      std::min<std::ptrdiff_t>({source.colorCount, std::ssize(shown), std::ssize(physiscalColors)});
  // The design's own colours are the first `count` of physiscalColors. If `shown` begins with the
  // third and the first colour and `count` is 2, the first is shown as the third and the second as
  // the first.
  for (int i = 0; i < count; ++i) mask.Set(physiscalColors[i], shown[i]);
  return mask;
}

// Needs a design and, for the colours, a mask: both setters do nothing once `baked` is set at the
// end.
void SessionInfo::Bake(bool color_generation) {
  rule = Content::Emit<LevelRule>(design->type);
  activeArea = design->area();
  // The generator works in the design's colours, and the mask then translates them all. Without
  // generation the mask is skipped as well, since colours already translated would be translated
  // twice.
  if (color_generation) {
    ColorGenerator(*design, *rule, colorMask.Keys()).Run();
    ApplyMask(*design, colorMask);
  }
  BakeGoals();
  // Follows BakeGoals, because the direction of the window comes from a goal found in the list.
  if (design->deep) BakeDeepWindow();
  chipPhysic = &IChipPhysic::Named(design->chipPhysic);
  baked = true;
  GlintAnalytics::Event("Level Session Started", SessionEventKeys());
}

void SessionInfo::BakeGoals() {
  for (LevelGoalInfo& info : design->goals) {
    const Ref<ILevelGoal> goal = Content::Emit<ILevelGoal>(info.prefab);
    goal->SetInfo(info, *this);
    goals.push_back(goal);
  }
  // A second loop, so that each goal is initialized only when all of them have their info and are
  // in the list.
  for (const auto& goal : goals) goal->Initialize();
}

void SessionInfo::BakeDeepWindow() {
  const auto guide = GetGoal<IDeepLevelGoal>();
  const bool climbs = guide && guide->GetDirection() == DeepLevelDirection::Up;
  // With a depth of 20 and a window of 9 rows, a climbing level starts at row 0 and any other at
  // row 11. Without a guiding goal the window stays there, as DeepIndexUpdate then returns early.
  deepIndex = climbs ? 0 : design->deepHeight - design->height();
  activeArea = {{0, deepIndex}, design->fieldSize};
  Content::Emit<DeepLevelEdges>();
}

}  // namespace nestwell
