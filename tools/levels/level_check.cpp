/*
 * Lists what is wrong with a level design as sentences, an empty list meaning that nothing was
 * found. The structural pass needs the design alone: a checker runs its checks in turn, all adding
 * to one list, and follows falling chips through a `Flow` over the same design. The registry pass
 * looks up the names that the design uses and, once all are found, asks the content whether it
 * suits the rule and the goals.
 */
#include "levels/level_check.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "gamecore/content.h"
#include "gamecore/utils.h"
#include "levels/flow.h"
#include "levels/notation.h"
#include "match3/board/level_extension.h"
#include "match3/board/slot_content.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/level_rule.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

/// What the fixed camera shows.
constexpr int kLargestSide = 9;
constexpr int kFewestColors = 3;

// Meant for a single run, as `problems_` is not emptied between runs. It refers to the design,
// which must outlive it.
class Checker {
 public:
  explicit Checker(const LevelDesign& design) : design_(design), flow_(design) {}

  std::vector<std::string> Run() {
    CheckNumbers();
    CheckGoals();
    for (const SlotSettings& slot : design_.slots) CheckCell(slot);
    CheckBigObjects();
    CheckRefill();
    CheckCycles();
    return problems_;
  }

 private:
  // Notes a failed condition once, however often it comes up: a doubled goal is met twice in the
  // loop but listed once. It does not stop the run, so later checks must cope with a design that
  // earlier ones faulted.
  void Require(bool holds, std::string_view otherwise) {
    if (!holds && !Utils::Contains(problems_, std::string(otherwise))) problems_.emplace_back(otherwise);
  }

  void CheckNumbers() {
    Require(design_.fieldSize.IsItHit(LevelDesign::minSize, LevelDesign::minSize, kLargestSide, kLargestSide),
            "the visible board is not between 4x4 and 9x9");
    // On a deep board the field size is only the window, so the full height has to be greater.
    Require(!design_.deep ||
                (design_.deepHeight > design_.height() && design_.deepHeight <= LevelDesign::maxDeepHeight),
            "a deep board must be taller than its window, and at most 50 rows");
    Require(design_.colorCount >= kFewestColors &&
                design_.colorCount <= std::ssize(ItemColorUtils::physiscalColors),
            "there are not 3 to 6 colours");
    // A level numbered 0 is let off and may be smaller.
    Require(design_.number == 0 || design_.fieldSize == int2::one * kLargestSide,
            "the camera centres only 9x9: fill the grid up with holes");
    Require(design_.movesCount > 0, "there are no moves");
    // Each score must be strictly above the one before: 100, 200, 200 fails.
    Require(0 < design_.firstStarScore && design_.firstStarScore < design_.secondStarScore &&
                design_.secondStarScore < design_.thirdStarScore,
            "the star scores do not rise");
  }

  // A slot counts once, however many entries of that name it holds, and a big object counts once
  // whatever its size.
  int CountOnBoard(std::string_view name) const {
    return Utils::Count(design_.slots, [name](const SlotSettings& slot) { return slot.HasContent(name); }) +
           Utils::Count(design_.bigObjects,
                        [name](const BigObjectSettings& big) { return big.content.name == name; });
  }

  // Tells whether something in a slot can produce `name`: either a parameter that ends in the name
  // and is above 0, such as a generator's `probability_` setting, or a text that mentions it, as
  // the cases of an extended generator do.
  bool IsDropped(std::string_view name) const {
    const auto drops = [name](const LevelParameter& setting) {
      return (setting.name.ends_with(name) && setting.Float > 0) || Strings::Contains(setting.Text, name);
    };
    return Utils::Contains(design_.slots, [&](const SlotSettings& slot) {
      return Utils::Contains(
          slot.content, [&](const SlotContent& entry) { return Utils::Contains(entry.parameters, drops); });
    });
  }

  void CheckGoals() {
    // A timer does not count as a goal, so a level with nothing else fails.
    Require(
        Utils::Contains(design_.goals, [](const LevelGoalInfo& goal) { return goal.prefab != kTimerGoal; }),
        "there is no goal to reach");
    for (const LevelGoalInfo& goal : design_.goals) {
      Require(std::ranges::count(design_.goals, goal.prefab, &LevelGoalInfo::prefab) == 1,
              "a goal is there twice");
      if (goal.prefab == kColorGoal) {
        // `count` is the number of colours asked for, not of chips.
        Require(goal["count"].Int() >= 1 && goal["count"].Int() <= design_.colorCount,
                "the colour goal asks for no colour, or for more than there are");
      }
      if (goal.prefab == kIngredientsGoal) CheckExits();
      const auto row = std::ranges::find(GoalWords(), goal.prefab, &GoalWord::original);
      // A goal that has no row, or whose row lists no needs, passes without a look at its supply.
      if (row != GoalWords().end() && !row->needs.empty()) CheckSupply(goal, *row);
    }
  }

  void CheckSupply(const LevelGoalInfo& goal, const GoalWord& row) {
    const bool counted = !row.parameters.empty();
    const int wanted = counted ? goal[row.parameters.front()].Int() : 1;
    // Meeting one of the needs is enough. If a goal wants 12 and its row lists two names, then 12
    // of the first or 1 of the second will do, or either one being dropped.
    const bool supplied = Utils::Contains(row.needs, [&](std::string_view name) {
      // Any but the first of what a counted goal needs makes more of the first.
      const int enough = counted && name == row.needs.front() ? wanted : 1;
      return CountOnBoard(name) >= enough || (counted && IsDropped(name));
    });
    Require(supplied, fmt::format("the board has too little for the goal {}", row.word));
  }

  void CheckExits() {
    for (const SlotSettings& slot : design_.slots) {
      // An ingredient can start in the cell itself or come from its generator, which the
      // `condition_` setting tells.
      const SlotContent* generator = slot.GetSlotContent(kGenerator);
      if (!slot.HasContent(kIngredient) &&
          !(generator && (*generator)["condition_" + std::string(kIngredient)].Bool()))
        continue;
      // Each starting cell is followed by itself, so an exit that serves one column does not
      // excuse another that cannot reach it.
      const auto reached = Downstream({slot.position}, false);
      // `At` is not null here: the start is a slot, and `Targets` gives only open cells, which are
      // slots too.
      Require(std::ranges::any_of(reached, [this](int2 cell) { return flow_.At(cell)->HasContent(kExit); }),
              fmt::format("no exit lies below {}", slot.position.ToString()));
    }
  }

  void CheckCell(const SlotSettings& slot) {
    for (const SlotContent& entry : slot.content) {
      const ItemColor color = entry["color"].ItemColor;
      // The colours in play are the lowest values: with 4 of them, 0 to 3 pass and 4 does not.
      // Content without a physical colour is exempt.
      Require(!ItemColorUtils::IsPhysicalColor(color) || static_cast<int>(color) < design_.colorCount,
              fmt::format("{} has a colour that is not in play", slot.position.ToString()));
    }
    if (slot.HasContent(kRiver)) Require(FlowsBackTo(slot), "a river is not a closed loop");
  }

  // Follows the river's directions until they lead back to `start`. No loop is longer than the
  // number of slots, so that many steps suffice, and they also end a walk caught in a loop that
  // leaves `start` out, such as A to B to C to B.
  bool FlowsBackTo(const SlotSettings& start) const {
    const SlotSettings* at = &start;
    for (std::size_t step = 0; step < design_.slots.size() && at && at->HasContent(kRiver); ++step) {
      at = flow_.At(at->position + static_cast<Side>((*at->GetSlotContent(kRiver))["direction"].Int()));
      if (at == &start) return true;
    }
    return false;
  }

  void CheckBigObjects() {
    std::set<int2> covered;
    for (const BigObjectSettings& big : design_.bigObjects) {
      const Mark* mark = MarkOf(big.content);
      // An object without a known mark is taken to fill one cell.
      for (const int2 cell : area{big.position, mark ? mark->size : int2::one}.GetPoints()) {
        const SlotSettings* slot = flow_.At(cell);
        // `insert` both claims the cell and tells whether an earlier object had it. Only a big
        // block minds a block in the slot itself.
        const bool free = slot && covered.insert(cell).second &&
                          (big.content.type != SlotContent::Type::Block || !slot->block());
        Require(free, fmt::format("the {} at {} has no room", big.content.name, big.position.ToString()));
      }
    }
  }

  /// The cells, and all that their chips can get to.
  std::set<int2> Downstream(std::vector<int2> open, bool under_soda) const {
    std::set<int2> reached(open.begin(), open.end());
    while (!open.empty()) {
      const int2 cell = open.back();
      open.pop_back();
      for (const int2 target : flow_.Targets(cell, under_soda)) {
        // A cell is queued only when it is first reached, which is what ends the search on
        // circular paths.
        if (reached.insert(target).second) open.push_back(target);
      }
    }
    return reached;
  }

  void CheckRefill() {
    std::vector<int2> generators;
    for (const SlotSettings& slot : design_.slots) {
      if (slot.HasContent(kGenerator) || slot.HasContent(kExtendedGenerator))
        generators.push_back(slot.position);
    }
    // Without soda both rounds are the same. With it, the second follows the chips upwards, and
    // every open cell must be reached in both.
    for (const bool under_soda : {false, flow_.HasSoda()}) {
      const auto filled = Downstream(generators, under_soda);
      const auto dry = std::ranges::find_if(design_.slots, [&](const SlotSettings& slot) {
        return flow_.IsOpen(slot.position) && !filled.contains(slot.position);
      });
      if (dry != design_.slots.end())
        Require(false, fmt::format("no chip can reach {}", dry->position.ToString()));
    }
  }

  /// Peels off the cells that nothing falls into, until only cycles are left.
  void CheckCycles() {
    // How many ways lead into each cell. Peeling a cell lowers the counts of its targets; cells on
    // a cycle go on feeding one another, so they never drop to 0 and the totals at the end differ.
    std::map<int2, int> feeders;
    for (const SlotSettings& slot : design_.slots) {
      // Gives an unfed cell its entry of 0, without resetting a count that an earlier cell has
      // raised.
      feeders.try_emplace(slot.position);
      for (const int2 target : flow_.Targets(slot.position)) ++feeders[target];
    }
    std::vector<int2> peeled;
    for (const auto& [cell, count] : feeders) {
      if (count == 0) peeled.push_back(cell);
    }
    // Goes by index because the body appends to `peeled`, which may move its elements.
    for (std::size_t next = 0; next < peeled.size(); ++next) {
      for (const int2 target : flow_.Targets(peeled[next])) {
        if (--feeders[target] == 0) peeled.push_back(target);
      }
    }
    Require(peeled.size() == feeders.size(), "chips can fall in a circle");
  }

  const LevelDesign& design_;
  Flow flow_;
  std::vector<std::string> problems_;
};

// Content tied to neither a rule nor a goal fits everywhere. If it is tied to goals, one goal that
// it suits is enough.
bool GoesWith(const ISlotContent& content, const LevelDesign& design) {
  const auto* for_rule = content.As<ILevelRuleExclusive>();
  if (for_rule && !for_rule->IsCompatibleWith(*Content::GetPrefab<LevelRule>(design.type))) return false;
  const auto* for_goal = content.As<IGoalExclusive>();
  return !for_goal || Utils::Contains(design.goals, [for_goal](const LevelGoalInfo& goal) {
    return for_goal->IsCompatibleWithGoal(*Content::GetPrefab<ILevelGoal>(goal.prefab));
  });
}

}  // namespace

std::vector<std::string> Problems(const LevelDesign& design) { return Checker(design).Run(); }

std::vector<std::string> RegistryProblems(const LevelDesign& design) {
  // A set, so a name that fills many cells is looked up and reported once.
  std::set<std::string> names{design.type};
  for (const LevelGoalInfo& goal : design.goals) names.insert(goal.prefab);
  for (const LevelExtensionInfo& extension : design.extensions) names.insert(extension.prefab);
  for (const BigObjectSettings& big : design.bigObjects) names.insert(big.content.name);
  for (const SlotSettings& slot : design.slots) {
    for (const SlotContent& entry : slot.content) names.insert(entry.name);
  }

  std::vector<std::string> problems;
  for (const std::string& name : names) {
    if (!Content::GetPrefab(name)) problems.push_back("there is no original " + name);
  }
  // Has to return before `GoesWith`, which dereferences the prefabs of the rule and the goals.
  if (!problems.empty()) return problems;
  for (const std::string& name : names) {
    const auto content = Content::GetPrefab<ISlotContent>(name);
    if (content && !GoesWith(*content, design))
      problems.push_back(name + " does not go with this rule or these goals");
  }
  return problems;
}

}  // namespace nestwell::Levels
