#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match3/design/slot_settings.h"

/// How level sources spell what a board can hold and what a level can ask for. A new piece or goal needs only
/// a row in one of these tables.
namespace nestwell::Levels {

/// The spelling of one kind of content.
struct Mark {
  std::string_view spelling;
  std::string_view original;
  SlotContent::Type type = SlotContent::Type::Chip;
  /// Takes the cell's colour letter.
  bool colored = false;
  /// The most layers that a number after the mark may give it; 0 when it has none.
  int layers = 0;
  /// A block with no chip under it, and one that nothing ever removes.
  bool solid = false;
  bool permanent = false;
  /// The cells that a big object covers, right and up from its own.
  int2 size{};
  /// Where a river flows.
  Side direction = Side::Null;

  bool IsBig() const { return size != int2::zero; }
};

/// The spelling of one kind of goal.
struct GoalWord {
  std::string_view word;
  std::string_view original;
  /// The parameters that the numbers after the word fill.
  std::vector<std::string_view> parameters{};
  /// Originals, one of which the level must hold or drop.
  std::vector<std::string_view> needs{};
};

// The originals that the reader and the checks know more about than their spelling.
inline constexpr std::string_view kPlainChip = "SimpleChip";
inline constexpr std::string_view kIngredient = "Ingredient";
inline constexpr std::string_view kExit = "IngredientHolder";
inline constexpr std::string_view kRiver = "River";
inline constexpr std::string_view kTeleport = "Teleport";
inline constexpr std::string_view kGenerator = "Generator";
inline constexpr std::string_view kExtendedGenerator = "GeneratorExtended";
inline constexpr std::string_view kWalls = "Wall";
inline constexpr std::string_view kGravity = "AntiGravitation";
inline constexpr std::string_view kDialogue = "Dialogue";
inline constexpr std::string_view kColorGoal = "ColorCollectionGoal";
inline constexpr std::string_view kStarsGoal = "StarsGoal";
inline constexpr std::string_view kTimerGoal = "TimerGoal";
inline constexpr std::string_view kSodaGoal = "FloodGoal";
inline constexpr std::string_view kIngredientsGoal = "IngredientsGoal";

std::span<const GoalWord> GoalWords();

/// The mark with the longest spelling that the text begins with, or null.
const Mark* MarkAt(std::string_view text);
/// The mark that spells the entry, or null.
const Mark* MarkOf(const SlotContent& entry);

/// The cell's chip, block and modifiers as a source would have them, without generators.
std::string Spell(const SlotSettings& slot);

}  // namespace nestwell::Levels
