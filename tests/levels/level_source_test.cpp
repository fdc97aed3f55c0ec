/*
 * Turns short level texts into designs and checks the reading, the complaints about unsound
 * levels, and the moves and star scores drawn from played games. Parse builds a LevelDesign,
 * Problems inspects it, and Rate and StarsFor work on lists of outcomes that are written by hand.
 * No game is played, so every expected number can be worked out from the text beside it.
 */
#include "levels/level_source.h"

#include <gmock/gmock.h>

#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/level_check.h"
#include "levels/notation.h"
#include "levels/rating.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Lines are separated by ";" and rows by "/".
LevelDesign Parse(std::string_view text) {
  // Each slash becomes a line break and a space. The space indents the row, which is what makes it
  // part of the board or dialogue above it.
  return ParseLevel(Strings::Replace(Strings::Replace(text, ";", "\n"), "/", "\n "));
}

std::vector<int2> CellsWith(const LevelDesign& design, std::string_view name) {
  std::vector<int2> cells;
  for (const SlotSettings& slot : design.slots) {
    if (slot.HasContent(name)) cells.push_back(slot.position);
  }
  return cells;
}

// Reading a word and spelling it again must give the same word, so marks, layer counts and their
// order all have to survive the trip.
TEST(LevelSource, CellsAreSpelledAsTheyAreRead) {
  for (const std::string word :
       {".", "o", "c", "bHI", "K", "aK2", "fD12", "aC3G2", "W3M2", "#", "S>", "NE", "o~"}) {
    EXPECT_EQ(Spell(Parse("board/" + word).slots.front()), word);
  }
}

TEST(LevelSource, TheGridsLastRowIsTheBoardsBottom) {
  const LevelDesign design = Parse("window 2;board/ - T4 . / Q |. ._ / . . t4 / G . .");
  // The grid has four rows, but the window shows two, so the field is 3 by 2 and the full height
  // is kept in deepHeight.
  EXPECT_EQ(design.fieldSize, (int2{3, 2}));
  EXPECT_EQ(design.deepHeight, 4);
  EXPECT_THAT(CellsWith(design, "Glass"), ElementsAre(int2{0, 0}));
  EXPECT_EQ(design.bigObjects.at(0).position, (int2{0, 2}));
  // Slots run from the bottom row upwards and from left to right, which makes T4 in the top row
  // the last but one. Its target is the cell of t4.
  EXPECT_EQ((*design.slots.end()[-2].GetSlotContent(kTeleport))["target"].Coordinate, (int2{2, 1}));
  EXPECT_TRUE((*design.extensions.at(0).GetSlot({1, 2}))["v"].Bool());
  EXPECT_TRUE((*design.extensions.at(0).GetSlot({2, 2}))["h"].Bool());
}

TEST(LevelSource, GeneratorsGoWhereNothingFallsIn) {
  // By default the top of a column gets a generator. A cell marked + replaces all the automatic
  // ones, and the far end of a teleport needs none because chips arrive through it. Upward gravity
  // moves the generators to the bottom row, the soda goal puts them at both ends, and refill none
  // removes them. In the first case (0, 0) lies under a gap and still gets none.
  const std::pair<const char*, std::vector<int2>> cases[] = {
      {"board/ . - / - . / . .", {{1, 1}, {0, 2}}},
      {"board/ . . / .+ .", {{0, 0}}},
      {"board/ . t1 / T1 .", {{0, 1}}},
      {"board/ . . / . .;gravity/ < < / ^ ^", {{0, 0}, {1, 0}}},
      {"board/ . / . / .;goal soda 0", {{0, 0}, {0, 2}}},
      {"board/ . / .;refill none", {}},
  };
  for (const auto& [source, cells] : cases) EXPECT_EQ(CellsWith(Parse(source), kGenerator), cells) << source;

  // A drop line with a column number concerns that column alone: stones come only in column 1,
  // while N, given without a column, also reaches column 0.
  const LevelDesign dropping = Parse("drop S 0.25 1;drop N;board/ . .");
  const SlotContent& left = *dropping.slots[0].GetSlotContent(kGenerator);
  EXPECT_FALSE(left.HasParameter("probability_StoneChip"));
  EXPECT_TRUE(left["condition_Ingredient"].Bool());
  EXPECT_EQ((*dropping.slots[1].GetSlotContent(kGenerator))["probability_StoneChip"].Float, 0.25f);
}

TEST(LevelSource, DialogueActionsBecomeAScript) {
  // The range 1-2,0 is spread into two cells, the side right becomes corner 1, and unlimit becomes
  // the same action as limit with disable set. The actions keep the order in which they are
  // written.
  const LevelDesign design =
      Parse("board/ .;dialogue hello hints=0/ say one right/ limit 1-2,0 4,4/ delay 0.5/ unlimit");
  EXPECT_EQ(
      design.extensions.at(0).levelParameters.front().Text,
      R"x(<actions><ActionSettings keyPath="hello" hints="0"/><ActionSay localized="1" key="one" corner="1"/>)x"
      R"x(<ActionLimitInteraction slots="(1, 0);(2, 0);(4, 4)"/><ActionDelay>0.5</ActionDelay>)x"
      R"x(<ActionLimitInteraction disable="1"/></actions>)x");
}

TEST(LevelSource, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"moves 3;mooves 4", "line 2: there is no keyword"},
      {"board/ . . / .", "line 3: this row"},
      {"board/ Z", "line 2: Z has the unknown mark"},
      {"board/ G4", "too many layers"},
      {"board/ HV", "two of a kind"},
      {"board/ SW", "a chip where there can be none"},
      {"board/ T1", "no far end"},
      {"board/ +2", "source line is missing"},
      {"board/ .;goal stones", "line 3: this goal takes 1"},
      {"board/ .;dialogue a/ point 3", "line 4: 3 is not a cell"},
      {"moves 3", "no board"},
  };
  for (const auto& [source, message] : cases) {
    EXPECT_THAT([source] { Parse(source); }, testing::ThrowsMessage<FormatError>(HasSubstr(message)))
        << source;
  }
}

TEST(LevelCheck, FindsWhatWouldSpoilALevel) {
  // These two rows are the upper half of the board, and most cases add two more to make it 4 by 4.
  // A cell changed in the first added row therefore has the height 1 in the messages.
  const std::string top = "board/ . . . . / . . . . /";
  const std::pair<std::string, const char*> cases[] = {
      {"goal timer 60;" + top + ". . . . / . . . .", "no goal"},
      {"goal glass;" + top + ". . . . / . . . .", "too little for the goal glass"},
      {"goal stones 2;" + top + "S . . . / . . . .", "too little for the goal stones"},
      {"goal colors 1 1 1 1 1;" + top + ". . . . / . . . .", "more than there are"},
      {"goal stars;" + top + "e . . . / . . . .", "(0, 1) has a colour"},
      {"goal stars;stars 9 9 20;" + top + ". . . . / . . . .", "do not rise"},
      {"goal stars;" + top + ". . . .", "not between"},
      {"goal stars;" + top + ". # . . / . . . .", "no chip can reach (1, 0)"},
      {"goal stars;" + top + ". . _ . / . . . .", "no chip can reach (2, 0)"},
      {"goal stars;" + top + "> v . . / . < . .", "closed loop"},
      {"goal stars;" + top + ". . . Y / . . . .", "no room"},
      {"goal stars;" + top + "t1 . . . / T1 . . .", "circle"},
      {"goal ingredients 1 1;" + top + "N . . . / . E . .", "no exit lies below (0, 1)"},
  };
  for (const auto& [source, message] : cases)
    EXPECT_THAT(Problems(Parse(source)), ElementsAre(HasSubstr(message))) << source;
  // Each oddity here has its excuse. The nine stones are not on the board but can drop in, and the
  // arrows lead right, down, left and up to their start, whereas the refused case above lacks the
  // last arrow.
  EXPECT_THAT(Problems(Parse("goal stones 9;drop S 0.1;physic realistic;" + top + "> v # . / ^ < . .")),
              ElementsAre());
}

TEST(LevelRating, TakesTheFewestMovesThatWinOftenEnough) {
  const LevelPlayer::Outcome games[] = {
      {true, 9, 100}, {true, 15, 160}, {true, 20, 240}, {true, 31, 999}, {false, 14, 50}};
  // Three wins in five games are needed for 0.6. The third quickest win took 20 moves, so 20 is
  // the limit and the rate is exactly 3 / 5.
  const Rating rating = Rate({}, games, 0.6);
  EXPECT_EQ(rating.moves, 20);
  EXPECT_DOUBLE_EQ(rating.winRate, 0.6);
  // The old moves line is replaced and the stars are put before it, while the comment and the
  // board stay. The lowest win scored 100, and half of it gives the first star at 50.
  EXPECT_EQ(WithRating("# Hi\nmoves 3\nboard\n", rating), "# Hi\nstars 50 75 100\nmoves 20\nboard\n");
  // One win in five would already do, but the result does not go below the fewest moves allowed.
  // Even all four wins reach only 0.8, so a wish for 0.9 ends at the most moves allowed.
  EXPECT_EQ(Rate({}, games, 0.1).moves, kFewestMoves);
  EXPECT_EQ(Rate({}, games, 0.9).moves, kMostMoves);
}

TEST(LevelRating, EveryWinEarnsAStarAndAPersonsCleanWinTwo) {
  const LevelPlayer::Outcome games[] = {{true, 6, 40},   {true, 9, 60},  {true, 12, 90},
                                        {true, 14, 150}, {true, 8, 200}, {false, 15, 20}};
  LevelDesign design;
  design.movesCount = 15;
  const auto stars = StarsFor(design, games, design.movesCount);
  // The bot's narrowest win scored 40; a person's clean one, about three quarters of that, still gets two.
  EXPECT_EQ(stars, (std::array{20, 30, 60}));
  design.firstStarScore = stars[0];
  design.secondStarScore = stars[1];
  design.thirdStarScore = stars[2];
  // All five wins reach 20 and 30, and four of them reach 60. The lost game scored 20 as well, yet
  // earns nothing because it was not won.
  EXPECT_EQ(StarsEarned(design, games), (std::array{5, 5, 4}));
}

}  // namespace
}  // namespace nestwell::Levels
