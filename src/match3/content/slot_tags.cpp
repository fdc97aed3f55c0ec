/*
 * Builds the table of letter tags that mark cells by their content. Each entry turns two console
 * colour names into real colours and then takes its visibility test from a content class. Entries
 * may share a letter, as both generators do with G, and then differ by ink.
 */
#include "match3/content/slot_tags.h"

#include "match3/content/chips/ingredient_chip.h"
#include "match3/content/generators/slot_generator.h"
#include "match3/content/generators/slot_generator_extended.h"
#include "match3/content/modifiers/river.h"
#include "match3/content/modifiers/teleport.h"
#include "match3/content/modifiers/water.h"

namespace nestwell {
namespace {

// The table follows the order of ConsoleColor, whose value is the index: Cyan is 11 and gives {0,
// 1, 1}. A change to one needs the same change to the other.
Color ColorOf(ConsoleColor name) {
  static constexpr Color kColors[] = {{0, 0, 0},
                                      {0, 0, 0.5f},
                                      {0, 0.5f, 0},
                                      {0, 0.5f, 0.5f},
                                      {0.5f, 0, 0},
                                      {0.5f, 0, 0.5f},
                                      {0.5f, 0.46f, 0.008f},
                                      {0.5f, 0.5f, 0.5f},
                                      {0.25f, 0.25f, 0.25f},
                                      {0, 0, 1},
                                      {0, 1, 0},
                                      {0, 1, 1},
                                      {1, 0, 0},
                                      {1, 0, 1},
                                      {1, 1, 0},
                                      {1, 1, 1}};
  const auto index = static_cast<std::size_t>(name);
  // A value outside the table gives the clear colour; a negative one becomes a huge index and ends
  // here too.
  return index < std::size(kColors) ? kColors[index] : kClear;
}

}  // namespace

// The test stays null until InitializeMethod runs, and until then Condition is false for every
// cell.
SlotTagRendererAttribute::SlotTagRendererAttribute(char letter, ConsoleColor ink, ConsoleColor paper,
                                                   int rank)
    : priority(rank), symbol(letter), color(ColorOf(ink)), background(ColorOf(paper)) {}

std::vector<SlotTagRendererAttribute> SlotTagRendererAttribute::Extract() {
  using Tag = SlotTagRendererAttribute;
  using enum ConsoleColor;
  // Nothing sorts this list, so a new tag has to be put in its place by rank.
  return {Tag('G', White, Black, 100).InitializeMethod<SlotGenerator>(),
          Tag('G', Green, Black, 100).InitializeMethod<SlotGeneratorExtended>(),
          Tag('R', Black, Cyan, 0).InitializeMethod<River>(),
          Tag('W', Black, Cyan, 0).InitializeMethod<Water>(),
          Tag('T', Cyan, Black, 0).InitializeMethod<Teleport>(),
          Tag('I', Cyan, Black, 0).InitializeMethod<IngredientChip>(),
          Tag('I', Yellow, Black, 0).InitializeMethod<IngredientHolder>()};
}

}  // namespace nestwell
