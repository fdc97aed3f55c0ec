/*
 * Checks how a level design is read from XML, written back, loaded in part and cloned, and how an
 * extension finds its cells. Nearly all tests start from one valid document, kLevel, and most
 * variants are made by replacing a piece of its text. Missing optional parts fall back to
 * defaults, while a flaw in a required part makes the read throw FormatError. No scene is needed,
 * as the design is plain data.
 */
#include "match3/design/level_design.h"

#include <gmock/gmock.h>

#include "gamecore/format_error.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::Field;

// Attribute order, spacing and escapes must match the writer's exactly, since the round trip
// compares whole texts. Some oddities are there for later tests: two chips in one cell, and two
// extension entries for (2, 3).
const std::string kLevel =
    R"x(<level type="Rule" bonus="" number="7" deep="1" deepHeight="14" color="5" r_colors="0" size="(9, 8)" )x"
    R"x(star1="10" star2="20" star3="30" moves="12" path="a/b" physic="Realistic" mask="1,3">)x"
    R"x(<parameters><param value="0.1" coord="(1, -2)" color="102">a &lt; b</param></parameters>)x"
    R"x(<goals><goal type="Goal"><param name="count" value="2.5" color="100"/></goal></goals>)x"
    R"x(<extensions><exten type="Wall"><slot coord="(2, 3)"><param name="v" value="1" color="100"/></slot>)x"
    R"x(<slot coord="(2, 3)"/><level name="tall" value="1" color="100"/></exten></extensions>)x"
    R"x(<slots><slot position="(0, 0)"><c name="Ice" type="1"/><c name="A" type="0"/><c name="B" type="0"/>)x"
    R"x(<c name="Glass" type="2"><p name="layer" value="2" color="100"/></c></slot></slots>)x"
    R"x(<bigObjects><bigObject position="(1, 1)"><c name="Shell" type="1"/></bigObject></bigObjects></level>)x";

LevelDesign ReadWith(std::string_view from, std::string_view to) {
  // A fragment that no longer occurs in kLevel would leave the text unchanged and the caller
  // testing nothing.
  EXPECT_TRUE(Strings::Contains(kLevel, from)) << from;
  return LevelDesign::FromXml(Strings::Replace(kLevel, from, to));
}

TEST(LevelDesign, IsWrittenAsItWasRead) {
  const LevelDesign design = LevelDesign::FromXml(kLevel);
  EXPECT_EQ(design.ToXml(), kLevel);
  // The size says 9 by 8, but a deep level takes its height from deepHeight, here 14.
  EXPECT_EQ(design.area().size, (int2{9, 14}));
  // The value 2.5 reads as the integer 2, yet its text has to survive unchanged for the comparison
  // above.
  EXPECT_EQ(design.goals.front()["count"].Int(), 2);
  EXPECT_EQ(design.parameters.front().Text, "a < b");
}

// A flag spelt "true" does not count as set, a missing r_colors means shuffled colours, and spaces
// in the mask are ignored. An extension without a type is dropped and does not fail the read.
TEST(LevelDesign, OptionalPartsHaveDefaults) {
  EXPECT_FALSE(ReadWith(R"(deep="1")", R"(deep="true")").deep);
  EXPECT_TRUE(ReadWith(R"(r_colors="0")", "").randomizeColors);
  EXPECT_THAT(ReadWith("1,3", " 1 , 3").mask, ElementsAre(ItemColor::Green, ItemColor::Yellow));
  EXPECT_TRUE(ReadWith("bigObjects", "other").bigObjects.empty());
  EXPECT_TRUE(ReadWith(R"(type="Wall")", "").extensions.empty());
}

// Renaming "slots>" changes both the opening and the closing tag, so that document is still well
// formed and fails for want of its slots, a section that may not be left out as bigObjects may.
TEST(LevelDesign, AnyFlawFailsTheWholeRead) {
  const std::pair<const char*, const char*> flaws[] = {
      {R"(moves="12")", ""}, {R"(moves="12")", R"(moves="many")"},      {"slots>", "cells>"},
      {"(0, 0)", "0 0"},     {R"(color="102")", R"(color="7")"},        {R"(<c name="Shell" type="1"/>)", ""},
      {"</level>", ""},      {"<level type", "<!DOCTYPE x><level type"}};
  for (const auto& [from, to] : flaws) EXPECT_THROW(ReadWith(from, to), FormatError) << from;
}

TEST(LevelDesign, APreloadReadsOnlyTheHeader) {
  const LevelDesign header = LevelDesign::Preload(kLevel);
  EXPECT_EQ(header.number, 7);
  EXPECT_EQ(header.thirdStarScore, 30);
  EXPECT_TRUE(header.slots.empty());
  // Load returns a full design and leaves the header as it was, so the header can be kept and
  // loaded again.
  EXPECT_EQ(header.Load().ToXml(), kLevel);
  EXPECT_FALSE(header.IsLoaded());

  // With a space before the first tag the short cut does not apply and the whole document is read.
  EXPECT_TRUE(LevelDesign::Preload(" " + kLevel).IsLoaded());
  EXPECT_THROW(LevelDesign::Preload(R"(<level number="1">)"), FormatError);
}

TEST(LevelDesign, ACloneKeepsOneChipAndOneBlockToACell) {
  const auto named = [](const char* name) { return Field(&SlotContent::name, name); };
  // Of the chips A and B the first is kept. The content also changes order: modifier, then chip,
  // then block.
  EXPECT_THAT(LevelDesign::FromXml(kLevel).Clone().slots.front().content,
              ElementsAre(named("Glass"), named("A"), named("Ice")));
}

// Entries are counted through the changes: the two for (2, 3) make 1, creating (4, 4) makes 2, and
// removing (2, 3) makes 1 again. The last SetItem adds nothing, because its entry names (6, 6) and
// not the cell it is set for.
TEST(LevelDesign, AnExtensionsIndexKeepsTheFirstEntryOfACell) {
  LevelExtensionInfo walls = LevelDesign::FromXml(kLevel).extensions.front();
  EXPECT_TRUE((*walls.Item({2, 3}))["v"].Bool());
  EXPECT_EQ(walls.slotParameters.size(), 1);

  (*walls.Item({4, 4}, true))["h"].SetBool(true);
  walls.SetItem({2, 3}, std::nullopt);
  walls.SetItem({5, 5}, SlotExtension({6, 6}));
  EXPECT_FALSE(walls.Item({2, 3}));
  EXPECT_TRUE((*walls.Item({4, 4}))["h"].Bool());
  EXPECT_EQ(walls.slotParameters.size(), 1);
}

}  // namespace
}  // namespace nestwell
