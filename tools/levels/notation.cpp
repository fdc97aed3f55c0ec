/*
 * Holds the tables that tie short marks and goal words to the names used in a level design, and
 * translates between them. MarkAt goes from text to a mark, MarkOf from a slot's entry to a mark,
 * and Spell builds the text of a whole cell on top of MarkOf. The tables never change, so the
 * pointers and spans handed out stay valid while the program runs.
 */
#include "levels/notation.h"

#include <algorithm>

namespace nestwell::Levels {
namespace {

using enum SlotContent::Type;

// Rows may stand in any order, since MarkAt prefers the longest spelling. A digit can be part of
// the spelling itself: K2 is a mark of its own, not K with two layers. River needs one row for
// each direction, and MarkOf tells them apart by it.
constexpr Mark kMarks[] = {
    {".", kPlainChip, Chip, true},
    {"H", "HorizontalBomb", Chip, true},
    {"V", "VerticalBomb", Chip, true},
    {"X", "CrossBomb", Chip, true},
    {"B", "SimpleBomb", Chip, true},
    {"R", "RocketChip", Chip, true},
    {"K", "NodeBomb", Chip},
    {"K2", "ColoredNodeBomb", Chip, true},
    {"K3", "NodeGrayBomb", Chip, true},
    {"H2", "HorizontalGrayBomb", Chip},
    {"V2", "VerticalGrayBomb", Chip},
    {"B2", "GrayBomb", Chip},
    {"S", "StoneChip", Chip},
    {"L", "LavaChip", Chip},
    {"P", "Pearl", Chip},
    {"N", kIngredient, Chip},
    {"F", "LifeBuoyChip", Chip, true},
    {"D", "Dynamite", Chip, true, 99},

    {"I", "Ice", Block},
    {"C", "LockBlock", Block, true, 99},
    {.spelling = "W", .original = "Sandwich", .type = Block, .layers = 5, .solid = true},
    {.spelling = "#", .original = "UndeadBlocker", .type = Block, .solid = true, .permanent = true},
    {.spelling = "Q", .original = "Shell", .type = Block, .solid = true, .permanent = true, .size = {2, 2}},

    {.spelling = "G", .original = "Glass", .type = Modifier, .layers = 3},
    {.spelling = "M", .original = "Dirt", .type = Modifier, .layers = 3},
    {.spelling = "Y", .original = "GummyBear", .type = Modifier, .size = {2, 3}},
    {.spelling = "Y2", .original = "GummyBearSmall", .type = Modifier, .size = {1, 2}},
    {.spelling = ">", .original = kRiver, .type = Modifier, .direction = Side::Right},
    {.spelling = "^", .original = kRiver, .type = Modifier, .direction = Side::Top},
    {.spelling = "<", .original = kRiver, .type = Modifier, .direction = Side::Left},
    {.spelling = "v", .original = kRiver, .type = Modifier, .direction = Side::Bottom},
    {"~", "Water", Modifier},
    {"E", kExit, Modifier},
    {"T", kTeleport, Modifier},
    {"+", kGenerator, Modifier},
};

// A plain chip and a generator give no text, and an entry without a row gives "?". One layer goes
// unwritten: Glass with layer 1 is "G", with layer 3 "G3".
std::string SpellEntry(const SlotContent& entry) {
  const Mark* mark = MarkOf(entry);
  if (!mark) return "?";
  if (mark->original == kPlainChip || mark->original == kGenerator) return "";
  const int layer = entry["layer"].Int();
  return std::string(mark->spelling) + (mark->layers > 0 && layer != 1 ? std::to_string(layer) : "");
}

}  // namespace

std::span<const GoalWord> GoalWords() {
  static const GoalWord kWords[] = {
      {"colors", kColorGoal},
      {"stars", kStarsGoal},
      {"timer", kTimerGoal, {"timer"}},
      {"soda", kSodaGoal, {"count"}},
      {"ingredients", kIngredientsGoal, {"target", "active"}, {kIngredient}},
      {"bears", "GummyBearGoal", {}, {"GummyBear", "GummyBearSmall"}},
      {"glass", "GlassGoal", {}, {"Glass"}},
      {"dirt", "DirtGoal", {}, {"Dirt"}},
      {"ice", "IceGoal", {}, {"Ice"}},
      {"sandwiches", "SandwichGoal", {}, {"Sandwich"}},
      {"locks", "LockGoal", {}, {"LockBlock"}},
      {"lava", "LavaGoal", {}, {"LavaChip"}},
      {"stones", "StoneGoal", {"count"}, {"StoneChip"}},
      {"pearls", "PearlGoal", {"count"}, {"Pearl", "Shell"}},
      {"dynamite", "DynamiteGoal", {"count"}, {"Dynamite"}},
  };
  return kWords;
}

// For "K2" both K and K2 fit, and the longer wins. For "G3" the result is G, and the number is
// left to the caller. Empty text gives null, as no spelling is empty.
const Mark* MarkAt(std::string_view text) {
  const Mark* best = nullptr;
  for (const Mark& mark : kMarks) {
    if (text.starts_with(mark.spelling) && (!best || mark.spelling.size() > best->spelling.size()))
      best = &mark;
  }
  return best;
}

const Mark* MarkOf(const SlotContent& entry) {
  const auto found = std::ranges::find_if(kMarks, [&entry](const Mark& mark) {
    // The direction counts only for rows that set one; for the others the name alone decides.
    return mark.original == entry.name &&
           (mark.direction == Side::Null || static_cast<int>(mark.direction) == entry["direction"].Int());
  });
  return found == std::end(kMarks) ? nullptr : found;
}

// A chip of colour 1 with HorizontalBomb, under Ice and with two layers of Glass, becomes "bHIG2":
// colour letter, chip, block, then modifiers in the order of the content.
std::string Spell(const SlotSettings& slot) {
  std::string text;
  for (const SlotContent* entry : {slot.chip(), slot.block()}) {
    const Mark* mark = entry ? MarkOf(*entry) : nullptr;
    const ItemColor color = mark && mark->colored ? (*entry)["color"].ItemColor : ItemColor::Unknown;
    // The letter can only come first. A block's colour is therefore used only when the chip has
    // written nothing.
    if (text.empty() && ItemColorUtils::IsPhysicalColor(color))
      text = static_cast<char>('a' + static_cast<int>(color));
    if (entry) text += SpellEntry(*entry);
  }
  // Still empty here means either a plain chip without a physical colour, ".", or neither chip nor
  // block, "o".
  if (text.empty()) text = slot.chip() ? "." : "o";
  for (const SlotContent& entry : slot.content) {
    // The extended generator has no row in kMarks and would otherwise show up as "?".
    if (entry.type == Modifier && entry.name != kExtendedGenerator) text += SpellEntry(entry);
  }
  return text;
}

}  // namespace nestwell::Levels
