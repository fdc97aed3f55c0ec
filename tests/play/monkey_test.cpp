/*
 * Runs the script's monkey command on small scenes built around one popup. Whether the popup can
 * be closed, and what it is called, decides if the run gets stuck, ends early or uses up its
 * inputs.
 */
#include <gmock/gmock.h>

#include "play/player.h"
#include "play/script.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using MonkeyCommand = GameTest;

/// A button that opens a popup, which its close button and the back key may or may not close again.
std::string Popup(std::string_view on_close, std::string_view name = "Trap") {
  // {0} is the action run on closing and {1} the popup's name, used twice so that the button opens
  // that same popup. An empty action leaves it open for good.
  return fmt::format(R"xml(<canvas>
    <button name="Open" text="Open" onClick="{1}.SetActive(true)"/>
    <popup name="{1}" active="false" titleText="Well" size="820 700" onClose="{0}">
      <button name="Stay" text="Stay" at="0 -200"/>
    </popup></canvas>)xml",
                     on_close, name);
}

void RunMonkey(int inputs) { Play::Run(Play::ParseScript(fmt::format("monkey {}", inputs)).front()); }

TEST_F(MonkeyCommand, StopsAtAPopupThatCannotBeClosed) {
  LoadScene(Popup(""));
  EXPECT_THAT([] { RunMonkey(3000); }, testing::ThrowsMessage<Player::Stuck>(
                                           testing::HasSubstr("a dead end: no way leads off this screen")));
  EXPECT_TRUE(Named("Trap")->IsActive());
}

TEST_F(MonkeyCommand, EndsWhereTheGameWantsAnUpdate) {
  // The popup is as impossible to close as in the test before, but under this name the run ends
  // without throwing Stuck.
  LoadScene(Popup("", "UpdateNotice"));
  RunMonkey(3000);
  EXPECT_TRUE(Named("UpdateNotice")->IsActive());
}

TEST_F(MonkeyCommand, GoesOnWhereThePopupCloses) {
  LoadScene(Popup("Trap.SetActive(false)"));
  // There is nothing to check afterwards: a Stuck thrown here would fail the test.
  RunMonkey(3000);
}

}  // namespace
}  // namespace nestwell
