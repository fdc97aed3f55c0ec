// What each mechanic does to a small board, before and after a save.
#include <gmock/gmock.h>

#include "platform/text/strings.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

// One move on one board. Coordinates count from the bottom left while the text starts with the top
// row, so {3, 0} is the fourth cell of the last row.
struct Case {
  const char* name;
  const char* board;
  int2 from;
  int2 to;
  /// A regular expression, where chance has a say.
  const char* outcome;
  // Further level lines, such as a goal or a source. Left empty, the level has its defaults.
  const char* lines = "";
};

// Found by the test library, which then prints the board of a failing case instead of its raw
// bytes.
void PrintTo(const Case& each, std::ostream* out) { *out << each.board; }
// Becomes part of the test's name, so it may hold only letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class Mechanic : public BoardTest, public testing::WithParamInterface<Case> {
 protected:
  // Compares the whole session as XML, which also catches what Board() does not write, such as
  // walls.
  static void ExpectToSurviveResuming() {
    const std::string saved = Session().ToXml();
    Resume();
    EXPECT_EQ(Session().ToXml(), saved);
  }

  void Check(const std::string& more_lines) {
    const Case& each = GetParam();
    PlayBoard(each.board, each.lines + more_lines);
    // The swap is played on the restored session, so whatever was lost in saving would also show
    // in the outcome.
    ExpectToSurviveResuming();
    Swap(each.from, each.to);
    // The expression has to match the whole text, and signs with a meaning of their own, such as
    // ^, need a backslash in the tables.
    EXPECT_THAT(Board(), testing::MatchesRegex(each.outcome));
    ExpectToSurviveResuming();
  }
};

/// A grid that takes all falling from the board and from the spares beside it.
std::string NoGravity(std::string_view board) {
  const auto rows = Strings::SplitTrimmed(board, '/');
  // Three columns and two rows more than the board. For a aG a b a that is seven o in each of
  // three lines.
  const std::vector<std::string> cells(Strings::SplitTrimmed(rows.front(), ' ').size() + 3, "o");
  return "gravity\n" + Strings::Join(std::vector(rows.size() + 2, "  " + Strings::Join(cells, " ")), "\n");
}

/// Nothing falls on these boards, so the holes show exactly what was hit.
class Weightless : public Mechanic {};

// The line break parts the grid from the case's own lines, which end without one.
TEST_P(Weightless, Plays) { Check("\n" + NoGravity(GetParam().board)); }

// In Row the swap completes a column of three a, and the H in it clears its row. A blast also
// passes over a hole: in the second case it crosses one, reaches dV and so clears the first
// column. A plain K takes all chips of the colour it is swapped with, though the frozen aI loses
// only its ice; K2 and K3 strike the colour they bear.
const Case kBombs[] = {
    {"Row", "o c a o / o d aH d / c a b - ", {1, 0}, {2, 0}, "o c o o / o o o o / c b o -"},
    {"RowSetsOffAColumnBeyondAHole",
     "c o a o / dV - aH d / c o b a",
     {3, 0},
     {2, 0},
     "o o o o / o - o o / o o o b"},
    {"Cross",
     "o c o o / d aX a b / o d o a / o c o o",
     {3, 1},
     {3, 2},
     "o o o o / o o o o / o o o b / o o o o"},
    {"Area",
     "c d c d / d aB a b / c d c a / d c d c",
     {3, 1},
     {3, 2},
     "o o o d / o o o o / o o o b / d c d c"},
    {"CakeTakesItsPartnersColour", "a b a / K a b / b aI a", {0, 1}, {1, 1}, "o b o / o o b / b a o"},
    {"ColouredCakeStrikesItsOwn", "b c o a / aK2 a b a", {3, 0}, {2, 0}, "b c o o / o o o b"},
    {"GreyCakeKeepsToItsColour", "b a b / bK3 a c", {0, 0}, {1, 0}, "o a o / o o c"},
    {"RocketSeeksTheGoal", "c d cG2 d / aR a b a", {3, 0}, {2, 0}, "c d oG d / o o o b", "goal glass"},
};

// Mixed bombs act from the cell the swap ends on. For LineAndCross that is (2, 2): its row, its
// column and both diagonals go. TwoAreas reaches two cells each way from (1, 0), cut off by the
// edges. In CakeSpreadsABomb the other a becomes a row bomb and clears the top row.
const Case kMixes[] = {
    {"TwoLines",
     "c d c d / d c d c / c aH bV d / d c d c",
     {1, 1},
     {2, 1},
     "c d o d / d c o c / o o o o / d c o c"},
    {"LineAndCross",
     "d c d c d c / c aH bX d c d / d c d c d c / c d c d c d",
     {1, 2},
     {2, 2},
     "d o o o d c / o o o o o o / d o o o d c / o d o d o d"},
    {"LineAndArea",
     "c d c d c / d c d c d / c aH bB d c / d c d c d / c d c d c",
     {1, 2},
     {2, 2},
     "c o o o c / o o o o o / o o o o o / o o o o o / c o o o c"},
    {"TwoAreas",
     "c d c d c / d c d c d / c d c d c / aB bB d c d",
     {0, 0},
     {1, 0},
     "c d c d c / o o o o d / o o o o c / o o o o d"},
    {"TwoRockets", "cG2 dG2 c dG2 / aR bR d cG2", {0, 0}, {1, 0}, "oG oG c oG / o o d oG", "goal glass"},
    {"RocketCarriesABomb",
     "c d cG3 d / d c d c / aR bH c d",
     {0, 0},
     {1, 0},
     "o o oG2 o / d c d c / o o c d",
     "goal glass"},
    {"CakeSpreadsABomb", "c a d c / d c b d / K aH c d", {0, 0}, {1, 0}, "o o o o / d c b d / o o c d"},
};

// Stones break only right beside a matched chip: after the swap the a lie at 1 to 3, so the S
// above 1 goes and the one above 0 stays. Dirt loses a layer where the match includes a cleaner
// cell: with M2, M and M only the M2 is cleaned. W3 touches two matched chips and drops to W. In
// the river the four chips of the loop move one step round, and the d that points into it stays.
const Case kObstacles[] = {
    {"StonesBreakBesideAMatchOnly", "S S o o S / o a a b a", {4, 0}, {3, 0}, "S o o o S / o o o o b"},
    {"StonesIgnoreABlastBesideThem", "o o o o S / aH a b a c", {3, 0}, {2, 0}, "o o o o S / o o o o o"},
    {"BrokenLavaRests", "L o o o L c / a a b a o o", {3, 0}, {2, 0}, "o o o o L c / o o o b o o"},
    {"LavaSpreads", "o o o o L c / a a b a o o", {3, 0}, {2, 0}, "o o o o L L / o o o b o o"},
    {"BrokenIceRests", "cI o o o dI c / a a b a o o", {3, 0}, {2, 0}, "c o o o dI c / o o o b o o"},
    {"IceGrows", "o o o o dI c / a a b a o W", {3, 0}, {2, 0}, "o o o o dI cI / o o o b o W"},
    {"GlassLosesALayer", "aG aG3 bG2 aG", {3, 0}, {2, 0}, "o oG2 oG bG"},
    {"DirtIsCleanedFromACleanerCell", "aM2 aM bM a", {3, 0}, {2, 0}, "oM oM oM b"},
    {"DirtIsCleanedFromACleanCell", "aM3 aM b a", {3, 0}, {2, 0}, "oM2 o o b"},
    {"SandwichLosesALayerToEachChip",
     "o o a o / o W3 a W / a a b a",
     {3, 0},
     {2, 0},
     "o o o o / o W o o / o o aB b"},
    {"LockMatchesAsItsColour", "aC3 a b a", {3, 0}, {2, 0}, "aC2 o o b"},
    {"LockOpens", "aC a b a", {3, 0}, {2, 0}, "a o o b"},
    {"BlockerOutlastsABlast", "# aH a b a", {4, 0}, {3, 0}, "# o o o o"},
    {"PearlMatchesAnyColour", "a P b a", {3, 0}, {2, 0}, "o o o b"},
    {"DynamiteTicksOrIsDefused", "cD5 o o o / aD2 a b a", {3, 0}, {2, 0}, "cD4 o o o / o o o b"},
    {"IngredientOutlastsABlast", "N aH a b a", {4, 0}, {3, 0}, "N o o o o"},
    {"WaterDrowns", "c~ dC~ o o / a a b a", {3, 0}, {2, 0}, "o~ dC~ o o / o o o b"},
    {"RiverTurnsItsLoopButNotItsFeeder",
     "d> a> bv o / o d^ c< o / o o o o / a a b a",
     {3, 0},
     {2, 0},
     "d> d> av o / o c\\^ b< o / o o o o / o o o b"},
    {"RiverWithAGapStands",
     "a> bv o o / o^ c< o o / o o o o / a a b a",
     {3, 0},
     {2, 0},
     "a> bv o o / o\\^ c< o o / o o o o / o o o b"},
    {"WallRefusesASwap", "a a b a|", {3, 0}, {2, 0}, "a a b a"},
};

// Each table has a prefix of its own, so a case's name need only be unique within its table.
INSTANTIATE_TEST_SUITE_P(Bombs, Weightless, testing::ValuesIn(kBombs), NameOf);
INSTANTIATE_TEST_SUITE_P(Mixes, Weightless, testing::ValuesIn(kMixes), NameOf);
INSTANTIATE_TEST_SUITE_P(Obstacles, Weightless, testing::ValuesIn(kObstacles), NameOf);

class Falling : public Mechanic {};

// No grid is added, so the default falling applies and chips drop into the gaps before the outcome
// is read.
TEST_P(Falling, Plays) { Check(""); }

// In OverHoles the c passes the hole and lands two rows lower. A slanting fall needs the realistic
// physics: in DiagonallyUnderABlocker the c goes from (3, 1) to the gap at (2, 0), because b fills
// the cell below it. Under soda chips rise instead, and neither way do they cross the surface. A
// refill of random colour is written as [a-f], one letter for each of six colours.
const Case kFalls[] = {
    {"OverHoles", "c d o o / - c o o / a a b a", {3, 0}, {2, 0}, "o o o o / - d o o / c c o b"},
    {"NotThroughWalls", "c_ d o o / a a b a", {3, 0}, {2, 0}, "c o o o / o d o b"},
    {"NotOutOfIceOrLocks", "d o o o / cC c o o / a a b a", {3, 0}, {2, 0}, "d o o o / cC o o o / o c o b"},
    {"StraightOnly", "o c o o / o # # o / a a b a", {3, 0}, {2, 0}, "o c o o / o # # o / o o o b"},
    {"RoundBlockersWhenRealistic",
     "o # c # / a a b a",
     {3, 0},
     {2, 0},
     "o # o # / o o c b",
     "physic realistic"},
    {"DiagonallyUnderABlocker", "# # # c / a a b a", {3, 0}, {2, 0}, "# # # o / o o c b", "physic realistic"},
    {"NotDiagonallyThroughAWall",
     "# # # c| / a a b d| / # # a #",
     {2, 0},
     {2, 1},
     "# # # c / o o o d / # # b #",
     "physic realistic"},
    {"ThroughTeleports", "o o o o - d / at1 a b a - cT1", {3, 0}, {2, 0}, "o o o o - o / c o o b - dT"},
    {"IngredientsLeaveByAnExit",
     "N N o o / aE a b a",
     {3, 0},
     {2, 0},
     "o o o o / oE N o b",
     "goal ingredients 5 0"},
    {"NotThroughTheSurfaceOfSoda",
     "d o o o / a a b a / o dF o o",
     {3, 1},
     {2, 1},
     "o o o o / d o o b / o dF o o",
     "goal soda 1"},
    {"UpUnderSoda", "a a b a / c dF o o", {3, 1}, {2, 1}, "c dF o b / o o o o", "goal soda 2"},
    {"FromGenerators", "c+1 c+ o o / a a b a", {3, 0}, {2, 0}, "S [a-f] o o / c c o b", "source 1 S 1"},
    {"SpecialsByChance", "c+ o o o / a a b a", {3, 0}, {2, 0}, "P o o o / c o o b", "drop P 1"},
};

INSTANTIATE_TEST_SUITE_P(Chips, Falling, testing::ValuesIn(kFalls), NameOf);

}  // namespace
}  // namespace nestwell
