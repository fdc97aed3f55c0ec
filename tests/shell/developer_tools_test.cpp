#include <gmock/gmock.h>

#include "app/app.h"
#include "base/debug/debug_panel.h"
#include "shell/cheats.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using testing::Contains;
using testing::Not;

class DeveloperTools : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(App::Start({.platform = {.virtualClock = true, .savesInMemory = true, .dev = true}}),
              std::nullopt);
  }
};

TEST_F(DeveloperTools, TheConsoleKeepsOneLineForEachMessageInTheCategoriesThatAreShown) {
  LoadScene("<debug-console/>");
  Player::Tap("Unlock");
  Player::Tap("DefLog");
  DebugPanel::Log("Lives", "Player", "4");
  DebugPanel::Log("Lives", "Player", "3");
  for (int repeat = 0; repeat < 2; ++repeat) Log::Warning("low on lives");
  Player::Tap("Categories/Player");
  EXPECT_THAT(Player::VisibleTexts(),
              testing::AllOf(Contains("Lives: 3"), Not(Contains("Lives: 4")), Not(Contains("low on lives"))));
  Player::Tap("ShowAll(true)");
  EXPECT_THAT(Player::VisibleTexts(), Contains("low on lives").Times(1));
  Player::Tap("Clear");
  EXPECT_THAT(Player::VisibleTexts(), Not(Contains("Lives: 3")));
}

TEST_F(DeveloperTools, TheCheatsOutliveASecondCopy) {
  Launch("Gallery");
  const Ref<Node> copy = Node::Create("SecondRoot");
  copy->Add<Cheats>();
  copy->Destroy();
  Player::RunFrames(2);
  EXPECT_TRUE(Cheats::instance);
}

}  // namespace
}  // namespace nestwell
