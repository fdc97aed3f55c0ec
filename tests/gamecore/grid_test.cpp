/*
 * Pins down the grid maths by small worked cases: coordinates read from text, steps and turns
 * between sides, the cells that an area covers, and ranges that go to text and back.
 */
#include "gamecore/maths/grid.h"

#include <gmock/gmock.h>

#include "gamecore/format_error.h"
#include "gamecore/maths/ranges.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Grid, ACoordinateIsFoundAnywhereInAText) {
  EXPECT_EQ((int2{3, -1}).ToString(), "(3, -1)");
  // The first pair that fits wins: (x) is skipped, spaces after the comma are allowed, and (5, 5)
  // is ignored.
  for (const char* text : {"(3,-1)", "(3, -1)", "at (x) or (3,   -1) or (5, 5)"}) {
    EXPECT_EQ(int2::Parse(text), (int2{3, -1})) << text;
  }
  for (const char* text : {"", "(3 ,4)", "(3,4", "(-,4)", "(1.5,2)", "(99999999999,1)"}) {
    EXPECT_THROW(int2::Parse(text), FormatError) << text;
  }
  EXPECT_THAT([] { int2::Parse("3,4"); },
              ThrowsMessage<FormatError>(
                  StrEq("Can't to parse \"3,4\" to int2 format. It must have next format: (int,int)")));
}

TEST(Grid, SidesStepAndTurn) {
  for (const Side side : Utils::allSides) {
    EXPECT_NEAR(Utils::Angle(Vec2(Utils::ToInt2(side))), Utils::ToAngle(side), 0.01);
    EXPECT_EQ(int2::zero + Utils::MirrorSide(side), int2::zero - side);
    EXPECT_EQ(int2::zero + Utils::Horizontal(side) + Utils::Vertical(side), Utils::ToInt2(side));
  }
  EXPECT_EQ(Utils::RotateSide(Side::Right, -1), Side::BottomRight);
  // Eight steps make a full turn, so ten come to two: from Top, anticlockwise, to Left.
  EXPECT_EQ(Utils::RotateSide(Side::Top, 10), Side::Left);
  EXPECT_EQ(Utils::MirrorSide(Side::Null), Side::Null);
  EXPECT_FALSE(Utils::IsStraight(Side::Null));
}

TEST(Grid, AnAreaHoldsItsBounds) {
  // Covers x 2 to 3 and y 3 to 4, so an area that starts at x 4 lies beside it and shares no cell.
  const area cells{{2, 3}, {2, 2}};
  EXPECT_THAT(cells.GetPoints(), ElementsAre(int2{2, 3}, int2{2, 4}, int2{3, 3}, int2{3, 4}));
  EXPECT_TRUE(cells.IsItIntersect({{3, 4}, {5, 5}}));
  EXPECT_FALSE(cells.IsItIntersect({{4, 3}, {5, 5}}));
  EXPECT_TRUE(cells.IsItInclude(area{{3, 4}}));
  EXPECT_FALSE(cells.IsItInclude(area{{3, 4}, {1, 2}}));
}

TEST(Ranges, ReadOnlyWhatTheyWrite) {
  EXPECT_EQ(IntRange::Parse(IntRange(5, 2).ToString()), IntRange(5, 2));
  EXPECT_EQ(FloatRange::Parse("(.5,2)").ToString(), "(0.5,2)");
  EXPECT_THROW(IntRange::Parse("(-2,5)"), FormatError);
  EXPECT_THROW(FloatRange::Parse("(1, 2)"), FormatError);
  EXPECT_THAT(IntRange(4, 2).Values(), ElementsAre(2, 3, 4));
  // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(IntRange(2, 3).Lerp(0.5f), 2);
  EXPECT_EQ(IntRange(3, 4).Lerp(0.5f), 4);
}

}  // namespace
}  // namespace nestwell
