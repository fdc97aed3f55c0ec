/*
 * Plays single strokes under the tap and chain rules and compares the board and the moves left
 * with what is expected. A table of cases feeds Check, which opens a fresh board for each and
 * performs the stroke. Emptied cells stay empty, shown as o, so the expected boards show just what
 * was cleared and what fell. The last test builds the mesh of a Line straight from its points,
 * without a board.
 */
#include <gmock/gmock.h>

#include "match3/board/slot.h"
#include "match3/rules/chain/line.h"
#include "match3/rules/chain/match_chain_rule.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

struct Case {
  const char* what;
  const char* before;
  Bot::Stroke stroke;
  const char* after;
  // Zero marks a stroke that the rule must refuse, which may not cost a move.
  int moves_spent = 1;
};

class GroupRules : public BoardTest {
 protected:
  void Check(std::string_view rule, std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.what);
      PlayBoard(each.before, rule);
      Stroke(each.stroke);
      EXPECT_EQ(Board(), each.after);
      // A board opened without a moves setting starts with 20.
      EXPECT_EQ(Session().GetMovesCount(), 20 - each.moves_spent);
    }
  }
};

// Bombs appear where the tap was and then fall with the rest: in "seven" the tap is at {2, 1} and
// the B2 ends at {2, 0}. When two bombs mix, H2 and V2 clear the bottom row and the column of the
// tapped cell, x 1, and the other columns drop by one.
TEST_F(GroupRules, ATapCollectsItsGroup) {
  Check("rule tap",
        {
            {"alone", "b c / a b", {{0, 0}}, "b c / a b", 0},
            {"a pair", "b c d / a a b", {{1, 0}}, "o o d / b c b"},
            {"a pearl joins two colours", "- - - d / a P b c", {{0, 0}}, "- - - d / o o o c"},
            {"wide", "a a b / a a a", {{1, 0}}, "o o o / o H2 b"},
            {"tall", "a b / a a / a a", {{0, 0}}, "o o / o o / V2 b"},
            {"seven", "a a a b / a a a a", {{2, 1}}, "o o o o / o o B2 b"},
            {"a bomb goes off", "b c d / a H2 b", {{1, 0}}, "o o o / b c d"},
            {"two bombs mix", "a b c d / b c d a / c H2 V2 b", {{1, 0}}, "o o o o / a o c d / b o d a"},
        });
}

// Five chips go and one of them turns into a bomb, so a goal of 6 has 1 left. Counting the tapped
// chip twice would bring it to 0.
TEST_F(GroupRules, TheChipUnderATapsBombCountsOnce) {
  PlayBoard("a a b / a a a", "rule tap\ngoal colors 6");
  Stroke({{1, 0}});
  EXPECT_THAT(Session().ToXml(), testing::HasSubstr("count=\"1\""));
}

// Stepping back takes the last cell off the chain, so the third a survives in "a step back". A
// stroke gives only its corner points, and the cells between them must be collected too. In the
// last case 4 + 3 = 7 cells are joined, and the separate a at {5, 1} goes with them.
TEST_F(GroupRules, AChainCollectsWhatItPassesOver) {
  Check("rule chain",
        {
            {"one cell", "b c / a a", {{0, 0}}, "b c / a a", 0},
            {"round a corner", "b a a / a a c", {{0, 0}, {1, 0}, {1, 1}}, "o o a / b o c"},
            {"a step back", "b c d / a a a", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, "o o d / b c a"},
            {"not into another colour", "c d c / a a b", {{0, 0}, {1, 0}, {2, 0}}, "o o c / c d b"},
            {"not diagonally", "b a / a b", {{0, 0}, {1, 1}}, "b a / a b", 0},
            {"a fast drag skips nothing", "b c d b / a a a a", {{0, 0}, {3, 0}}, "o o o o / b c d b"},
            {"from a pearl", "c d c / P b b", {{0, 0}, {2, 0}}, "o o o / c d c"},
            {"seven take the whole colour",
             "a a a a b a / c a a a d b",
             {{0, 1}, {3, 1}, {3, 0}, {1, 0}},
             "o o o o b o / c o o o d b"},
        });
}

// This stroke also joins 4 + 3 = 7 cells, enough to be counted as a long chain, and the count must
// come back from the save.
TEST_F(GroupRules, LongChainsInARowOutlastAResume) {
  PlayBoard("a a a a b / b a a a c", "rule chain");
  Stroke({{0, 1}, {3, 1}, {3, 0}, {1, 0}});
  EXPECT_EQ(Board(), "o o o o b / b o o o c");
  Resume();
  EXPECT_THAT(Session().ToXml(), testing::HasSubstr("longLineTrick=\"1\""));
}

TEST(LineMesh, JoinsItsPointsAsItsTypeSays) {
  using enum Line::ConnectionType;
  const auto mesh_of = [](Line::ConnectionType type, bool loop, std::vector<Vec2> points, int smooth = 0) {
    Line line;
    line.type = type;
    line.smooth = smooth;
    line.SetLoop(loop);
    line.SetThickness(2);
    for (const Vec2 point : points) line.AddPoint(point);
    line.Refresh();
    return line.mesh();
  };
  const std::vector<Vec2> corner{{0, 0}, {4, 0}, {4, 12}};
  const Line::Mesh thread = mesh_of(Thread, false, corner);
  // With thickness 2 the edges lie 1 to each side of the path. At the corner (4, 0) they meet at a
  // slant, the inner edge at (3, 1) and the outer at (5, -1). The texture runs by length, so the
  // corner is at 4 of 16, or 0.25.
  EXPECT_TRUE(Near(thread.vertices[0].position, {0, 1}));
  EXPECT_TRUE(Near(thread.vertices[2].position, {3, 1}));
  EXPECT_TRUE(Near(thread.vertices[3].position, {5, -1}));
  EXPECT_EQ(thread.vertices[3].uv, Vec2(0, 0.25f));

  // Two triangles of three indices make a quad. Closing the loop adds a third segment, and
  // smoothing by 4 cuts each of the two segments into four.
  const auto quads = [&](auto... settings) { return mesh_of(settings...).triangles.size() / 6; };
  EXPECT_EQ(quads(Thread, true, corner, 0), 3U);
  EXPECT_EQ(quads(Thread, false, corner, 4), 8U);
  EXPECT_EQ(quads(Chain, false, corner, 0), 2U);
  EXPECT_EQ(quads(Chain, true, corner, 0), 3U);
  EXPECT_EQ(quads(Brick, false, corner, 0), 1U);

  // No points, a segment without length and a path that turns straight back are where dividing by
  // a length or joining edges can go wrong. A NaN fails as well, since it is not less than 5.
  for (const std::vector<Vec2>& odd : {std::vector<Vec2>{}, {{1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 0}}}) {
    for (const Vertex& vertex : mesh_of(Thread, true, odd).vertices)
      EXPECT_LT(Length(vertex.position) + vertex.uv.y, 5);
  }
}

}  // namespace
}  // namespace nestwell
