/*
 * Tables of screen widths are run against the components that adapt a room or a panel to the
 * screen's shape. The height stays at 1000, so a width of 2000 means a ratio of 2.0. The size is
 * set before each scene is loaded, and the scene is built anew for every row so that no earlier
 * scale carries over.
 */
#include <fmt/core.h>

#include "engine/view/screen.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using ScreenFitting = GameTest;

// From a ratio of 2.0 the wide scale applies, 0.8 unless customised, and just below it the scale
// is 1. The flag adds a middle range from 1.4, where the normal phone's own scale wins over the
// other custom one. At 1.399 the flag no longer matters, and scaleToOne overrides even a custom
// scale of 0.6.
TEST_F(ScreenFitting, ARoomIsScaledAndDressedByTheScreensShape) {
  const struct {
    int width;
    const char* fields;
    float scale;
    bool wide;
  } cases[] = {
      {2000, "", 0.8f, true},
      {2000, "customScaleIphone='0.7'", 0.7f, true},
      {1999, "customScaleIphone='0.7'", 1, false},
      {1400, "considerNormalAsIphoneX='true'", 0.82f, true},
      {1400, "considerNormalAsIphoneX='true' customScaleIphone='0.7' customScaleNormalPhone='0.9'", 0.9f,
       true},
      {1399, "considerNormalAsIphoneX='true'", 0.95f, false},
      {1399, "customScaleIpad='0.6' scaleToOne='true'", 1, false},
  };
  for (const auto& each : cases) {
    Screen::SetSize(each.width, 1000);
    LoadScene(
        fmt::format("<node name='Room'><ScreenResolutionHelper bg='.' normalCrappyWallCeilingFloor='Wide' "
                    "ipadCrappyWallCeilingFloor='Narrow' {}/></node><node name='Wide'/><node name='Narrow'/>",
                    each.fields));
    EXPECT_EQ(Named("Room")->scale.x, each.scale) << each.width << each.fields;
    EXPECT_EQ(Named("Wide")->IsActive(), each.wide) << each.width << each.fields;
    // The narrow dressing must be the exact opposite, so one of the two is shown and never both.
    EXPECT_NE(Named("Narrow")->IsActive(), each.wide) << each.width << each.fields;
  }
}

// The scaled panel takes 2 and moves to 30 at a ratio of 1.45, takes 3 at 1.95, and uses 0.9 in
// the rows between. The lowered one stays put at exactly 1.8 and drops by 100 from 1.801.
TEST_F(ScreenFitting, PanelsChangeExactlyAtTheirThresholds) {
  const struct {
    int width;
    float scale;
    float scaledY;
    float loweredY;
  } cases[] = {
      {1450, 2, 30, 0}, {1500, 0.9f, 0, 0}, {1800, 0.9f, 0, 0}, {1801, 0.9f, 0, -100}, {1950, 3, 0, -100}};
  for (const auto& each : cases) {
    Screen::SetSize(each.width, 1000);
    LoadScene(
        "<node name='Scaled'><ResolutionHandlerScale scaleIpad='2' scaleIphone='3' ipadPosY='30'/></node>"
        "<node name='Lowered'><IphoneXResoulutionHandler/></node>");
    EXPECT_EQ(Named("Scaled")->scale.x, each.scale) << each.width;
    EXPECT_EQ(Named("Scaled")->anchoredPosition.y, each.scaledY) << each.width;
    EXPECT_EQ(Named("Lowered")->anchoredPosition.y, each.loweredY) << each.width;
  }
}

}  // namespace
}  // namespace nestwell
