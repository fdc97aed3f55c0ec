/*
 * Follows a level's session through saving, resuming, damage to its save or level file, scrolling,
 * quitting and a change of scene. Resume reopens the level from what the preferences hold, and the
 * tests compare the board and the session's XML with what they were before. A save or a level that
 * cannot be used must lead back to a page the player can leave, with no half-played game recorded.
 * The colour mask is tested on its own, from a design and a seed.
 */
#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/scene/scenes.h"
#include "gamecore/text_utils.h"
#include "levels/level_source.h"
#include "match3/board/level_extension.h"
#include "match3/board/slot.h"
#include "match3/design/level_design.h"
#include "match3/presentation/game_camera.h"
#include "match3/rules/level_rule.h"
#include "match3/session/level_assistant.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "platform/saves/prefs.h"
#include "platform/text/strings.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;

// The damage tests replace pieces of the XML this level yields, such as its nine moves and its 6
// by 6 cells, so changing it here can leave their replacements without a match.
constexpr std::string_view kOrdinary = R"(
moves 9
colors 4
goal colors 70 70
goal glass
board
  . .  .  .  . .
  . H  .  .  I .
  . G3 G3 G3 . .
  . .  W3 .  . .
  . .  .  B  . G3
  . .  .  .  . .
)";

using LevelSession = BoardTest;

TEST_F(LevelSession, AKillAfterAnyMoveResumesTheSameLevel) {
  PlayLevel(kOrdinary);
  // Stops with one move left, because the last move could end the level and leave nothing to
  // resume.
  while (Session().GetMovesCount() > 1) {
    LevelPlayer::Autoplay({.mostMoves = 1});
    LevelPlayer::Settle();
    const std::string board = Board();
    const std::string state = Session().ToXml();
    Resume();
    // ASSERT ends the test at the first difference, since later rounds would play on from a board
    // that is already wrong.
    ASSERT_EQ(Board(), board);
    ASSERT_EQ(Session().ToXml(), state);
  }
  EXPECT_GT(Session().score, 0);
}

TEST_F(LevelSession, ASaveThatCannotBeResumedIsDroppedAndTheLevelOfferedAnew) {
  const struct {
    const char* from;
    const char* to;
    // False leaves the old checksum in place, so that case is caught by the checksum alone. The
    // others get a matching one, and have to be rejected for what they contain.
    bool signed_again = true;
  } damages[] = {
      {"moves_count=\"9", "moves_count=\"8", false},
      {"</session>", ""},
      {"level_number=\"4001", "level_number=\"7"},
      {"level_number=\"4001", "level_number=\"9999"},
      {"level_path=\"", "level_path=\"gift_box/1"},
      {"moves_count=\"9", "moves_count=\"-1"},
      {"score=\"", "score=\"x"},
      {"deepIndex=\"0", "deepIndex=\"3"},
      {"color_mask=\"0:", "color_mask=\"0:100,9:"},
      {"position=\"(1, 0)", "position=\"(0, 0)"},
      {"position=\"(1, 0)", "position=\"(40, 0)"},
      {"<bigObjects/>", "<bigObjects><Shell position=\"(5, 5)\"/></bigObjects>"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.to);
    PlayLevel(kOrdinary);
    const std::string text =
        Strings::Replace(Prefs::GetString(SessionInfo::sessionSaveKey), damage.from, damage.to);
    Prefs::SetString(SessionInfo::sessionSaveKey, text);
    // The checksum is made from the changed text, so that the reader gets as far as the damage
    // itself.
    if (damage.signed_again) Prefs::SetString(SessionInfo::sessionCheckSumKey, Utils::CheckSumText(text));

    LevelPlayer::OpenLevelScene();
    AwaitPage("LevelSelectedPopup");
    EXPECT_FALSE(Prefs::HasKey(SessionInfo::sessionSaveKey));
    EXPECT_EQ(GameConstants::MiddleOfGame, 0);
    LevelPlayer::PressPlay();
    LevelPlayer::Settle();
    EXPECT_EQ(Session().GetMovesCount(), 9);
  }
}

TEST_F(LevelSession, ABrokenLevelFileLeavesAWayOutAndItsNeighboursAlone) {
  LevelDesign design = Levels::ParseLevel(kOrdinary);
  // The design asks for four colours and the mask has one. This does no harm while colours are
  // shuffled, and becomes a flaw in 4106, which switches the shuffling off.
  design.mask = {ItemColor::Red};  // too short, wherever it counts
  const auto add = [&](int number, std::string_view from, std::string_view to) {
    design.number = number;
    // The level's own number serves as its move count, so the check on 4107 below shows that the
    // right file was read.
    design.movesCount = number;
    AddResource(fmt::format("Levels/4101-4200/{}.xml", number), Strings::Replace(design.ToXml(), from, to));
  };
  add(4101, "star1", "star0");
  add(4102, "</slots>", "");
  add(4103, "GlassGoal", "BrassGoal");
  add(4104, "color=\"4\"", "color=\"7\"");
  add(4105, "<bigObjects/>",
      "<bigObjects><b position=\"(5, 5)\"><c name=\"Shell\" type=\"1\"/></b></bigObjects>");
  add(4106, R"(r_colors="1")", R"(r_colors="0")");
  add(4107, "<extensions/>", R"(<extensions><exten type="NoSuchThing"/></extensions>)");

  Launch("Game");
  for (int level = 4101; level <= 4106; ++level) {
    SCOPED_TRACE(level);
    GameConstants::Level = level;
    Scenes::Load("Game");
    Player::RunSeconds(3);
    // Some of these files fail before the popup is shown and others only when play is pressed, so
    // the tap depends on what came up. Both ways must end on the level list.
    if (IsOnPage("LevelSelectedPopup")) Player::Tap("OnClick");
    Player::RunSeconds(3);
    EXPECT_TRUE(IsOnPage("LevelList"));
    EXPECT_TRUE(Player::CanTap("ExitBeforeStarting"));
    EXPECT_EQ(GameConstants::MiddleOfGame, 0);
    EXPECT_EQ(LevelAssistant::main->LoadDesign(4107)->movesCount, 4107);
  }

  // An unknown extension is only left out.
  LevelAssistant::main->TestLevel(4107);
  Player::RunUntil("the level", SessionInfo::IsBeingPlayed);
  EXPECT_FALSE(ILiveContent::Contains<ILevelExtension>());
}

// Ten rows with a window of four start at row 10 - 4 = 6. The swap lines up three a's in row 6 and
// clears the glass there. The glass that is left is in row 2, so the window drops to row 0 and the
// camera moves down by six cells.
TEST_F(LevelSession, ADeepLevelScrollsToWhatIsLeftAndResumesThere) {
  PlayLevel(R"(
window 4
goal glass
board
  .  . .  .
  .  . .  .
  b  a c  d
  aG b a  c
  .  . .  .
  .  . .  .
  .  . .  .
  .  . G3 .
  .  . .  .
  .  . .  .
)");
  EXPECT_EQ(Session().activeArea.down(), 6);
  const float camera_y = GameCamera::main->GetNode().Position().y;
  Swap({1, 7}, {1, 6});
  LevelPlayer::AwaitInput();
  // The checks run twice, first on the level as played and then after a resume, which has to
  // restore the same window and camera.
  for (int run = 0; run < 2; ++run, Resume()) {
    EXPECT_EQ(Session().activeArea.down(), 0);
    EXPECT_FALSE(Slot::HasSlot(0, 4)->isActiveSlot);
    EXPECT_NEAR(GameCamera::main->GetNode().Position().y, camera_y - 6 * Project::main->slot_offset, 0.01);
  }
  EXPECT_EQ(SessionInfo::FromXml(Session().ToXml())->activeArea.down(), 0)
      << "or another window may be shuffled";
}

TEST_F(LevelSession, QuittingCountsAnEscapeAndLeavesNothingBehind) {
  PlayLevel(kOrdinary);
  int heard = 0;
  Project::onLevelEnd.Connect(nullptr, [&heard] { ++heard; });
  SessionAssistant::main->Quit();
  // The event is raised once more by hand after quitting, and the listener must still have heard
  // it a single time.
  Project::onLevelEnd.Emit();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(CurrentUser::main->sessions[LevelPlayer::kWorkbenchLevel].escapedCount, 1);
  EXPECT_FALSE(Prefs::HasKey(SessionInfo::sessionSaveKey));
  EXPECT_TRUE(ILiveContent::all.empty());

  Player::RunSeconds(1);
  SessionAssistant::main->RestartLevel();
  AwaitPage("LevelSelectedPopup");
}

TEST_F(LevelSession, ListenersAndTheSessionGoWithTheScene) {
  PlayLevel(kOrdinary);
  // Holding on to the old session lets the test see, after the scene has changed, that it was told
  // it is no longer being played.
  const auto session = SessionInfo::current;
  int heard = 0;
  Project::onLevelCreate.Connect(nullptr, [&heard] { ++heard; });
  Resume();
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(session->isPlaying);
}

// Equal seeds must give equal masks, or a resumed or repeated level could change its colours.
TEST(ColorMask, FollowsTheDesignAndTheSeed) {
  using enum ItemColor;
  LevelDesign design;
  design.number = 7;
  design.colorCount = 3;
  Project::randomSeed = 9;
  const auto shuffled = SessionInfo::GetMask(design);
  EXPECT_EQ(SessionInfo::GetMask(design), shuffled);
  Project::randomSeed = 500;
  EXPECT_NE(SessionInfo::GetMask(design), shuffled);

  design.randomizeColors = false;
  EXPECT_THAT(SessionInfo::GetMask(design).Values(), ElementsAre(Red, Green, Blue));
  design.mask = {Blue, Unknown, Red, Green, Yellow, Purple};
  // Just the first three entries count, for three colours. The Unknown among them is filled with
  // Orange, a colour the mask does not name, so no colour appears twice.
  EXPECT_THAT(SessionInfo::GetMask(design).Values(), ElementsAre(Blue, Orange, Red));
}

}  // namespace
}  // namespace nestwell
