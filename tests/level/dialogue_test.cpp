/*
 * Plays scripted dialogues on a real board and checks what they show, which swaps they let through
 * and what they leave behind. A script is run step by step by the one Dialogue::instance, which
 * changes session settings and Slot::interactive while it runs; both must be back to normal when
 * it ends or is killed. The tests wait for a speech by asking whether Continue can be tapped, then
 * touch cells or tap as a player would. Further tests cover the stored XML form of the actions and
 * the layout of the campaign's first tips.
 */
#include "level/dialogue/dialogue.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/view/screen.h"
#include "level/dialogue/dialogue_helper.h"
#include "level/dialogue/slot_highlight.h"
#include "levels/catalogue.h"
#include "match3/board/chip.h"
#include "match3/board/slot.h"
#include "match3/content/bombs/line_bomb.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/session/project.h"
#include "platform/text/xml.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;

class Dialogues : public BoardTest {
 protected:
  // The top row comes first and y counts upwards from the bottom, so cell 2,3 is the a in the top
  // row. Swapping it with the b at 2,2 turns the second row into a a a c, the match that the
  // scripts point at.
  static constexpr std::string_view kRows = "d c a d / a a b c / c d c b / b b a d";

  static Dialogue::Script Read(const std::string& actions) {
    LevelExtensionInfo info;
    // GetActionList takes its script from the level parameter named "actions", so the fragment is
    // wrapped to look like one that came with a level.
    info.levelParameters.emplace_back("actions").Text = "<script>" + actions + "</script>";
    return Dialogue::GetActionList(info);
  }

  static bool IsShown(std::string_view name) { return !Player::FindVisible(name).empty(); }

  /// Opens a level of the campaign afresh and waits until its first speech has come in.
  static void OpenFirstTip(const char* level) {
    // A session left by the level opened before would otherwise still be there when the scene
    // opens.
    SessionInfo::RemoveSavedSession();
    LevelPlayer::PutOnWorkbench(Levels::Select({level}).front().Design());
    LevelPlayer::OpenLevelScene();
    LevelPlayer::PressPlay();
    Player::RunUntil("the speech", [] { return Player::CanTap("Continue"); });
    Player::RunSeconds(1);
  }
};

TEST_F(Dialogues, EveryActionPlaysItsPart) {
  // The goal of 99 is far out of reach, so one match cannot win the level and end the dialogue
  // early.
  PlayBoard(kRows, R"(goal colors 99
dialogue first_swap hints=0 mBooster=0
  enter Host point
  enter Dozid cheer
  say swap
  leave left
  bomb H 0,0
  limit 2,2-3
  highlight 2,2-3
  point 2,3 2,2
  wait
  delay 0.5
  enter Host smile right
  say goal right
)");
  Player::RunUntil("the speech", [] { return Player::CanTap("Continue"); });
  // Both characters enter without naming a side, so the second takes the place of the first.
  EXPECT_TRUE(IsShown("Dozid/cheer"));
  EXPECT_FALSE(IsShown("Stage/Host"));
  EXPECT_FALSE(Session().settings.allowsToSave);
  Player::Tap("Continue");
  Player::RunSeconds(2);

  EXPECT_EQ(ILiveContent::Count<CrossBomb>(), 1);
  EXPECT_TRUE(ILiveContent::GetAll<SlotHighlight>().at(0)->IsShown());
  // The script's mBooster=0 switches this booster off, so the tap must not arm it.
  Player::Tap("GloveBooster");
  EXPECT_FALSE(Session().mBooster);
  LevelPlayer::Touch({{2, 0}, {3, 1}});
  LevelPlayer::Touch({{0, 1}, {1, 1}});
  Player::RunSeconds(1);
  // Neither drag keeps to the two cells of the limit, so the 20 moves are untouched.
  EXPECT_EQ(Session().GetMovesCount(), 20);

  LevelPlayer::Touch({{2, 3}, {2, 2}});
  Player::Tap("Continue");
  Player::RunUntil("the end", [] { return !Dialogue::instance; });
  EXPECT_EQ(Session().GetMovesCount(), 19);
  // An empty Slot::interactive means that no limit is in force.
  EXPECT_FALSE(Slot::interactive);
  EXPECT_TRUE(Session().settings.allowsToSave && Session().settings.showHints &&
              Session().settings.mBoostersEnable);
}

// The first tip of the game shows its move while it speaks: the press that ends the speech makes that move,
// and any other swap is held back with the hand showing the move again at once.
TEST_F(Dialogues, TheMoveItShowsTakesThePressThatEndsTheSpeech) {
  // Unlike the script above, the limit and the hand come before the speech, so the move is already
  // shown while Continue waits for its tap.
  constexpr std::string_view kScript = R"(goal colors 99
dialogue first_swap hints=0
  enter Host point
  limit 2,2-3
  point 2,3 2,2
  say swap
  leave left
  wait
  unlimit
  say goal
)";
  PlayBoard(kRows, kScript);
  Player::RunUntil("the speech", [] { return Player::CanTap("Continue"); });
  Player::RunSeconds(1);  // read
  LevelPlayer::Touch({{2, 3}, {2, 2}});
  // Continue also belongs to the first speech. The limit is lifted only after the move, so asking
  // for it to be gone makes sure that this is the second one.
  Player::RunUntil("the next speech", [] { return !Slot::interactive && Player::CanTap("Continue"); });
  EXPECT_EQ(Session().GetMovesCount(), 19);

  PlayBoard(kRows, kScript);
  Player::RunUntil("the speech", [] { return Player::CanTap("Continue"); });
  // The hand has to be away from its first cell here, or its return to that cell could not be told
  // from standing still.
  Player::RunSeconds(1.1);  // read, while the hand is on its way
  const Ref<DialogueHelper> hand = ILiveContent::GetAll<DialogueHelper>().at(0);
  std::optional<double> refused_at;
  Project::onSwapRefused.Connect(hand.Get(), [&refused_at] { refused_at = Time::Now(); });
  LevelPlayer::Touch({{0, 1}, {1, 1}});
  // The refusal must come within the touch itself, since no frame is run in between on purpose.
  ASSERT_TRUE(refused_at);
  Player::RunUntil("the hand to start again", [&refused_at] { return Time::Now() > *refused_at + 0.1; });
  EXPECT_LT(Length(hand->GetNode().Position() - Slot::HasSlot({2, 3})->Centre()), 0.05f);
  Player::RunSeconds(1);
  EXPECT_EQ(Session().GetMovesCount(), 20);
  EXPECT_FALSE(IsShown("SpeechBubble"));
  // A local position of zero means that the chip sits in its slot again and was not left halfway
  // through the swap.
  EXPECT_EQ(Slot::HasSlot({0, 1})->chip()->GetNode().LocalPosition(), Vec2{});
}

TEST_F(Dialogues, StayAwayWhenTheLevelIsTriedAgain) {
  constexpr std::string_view kScript =
      "dialogue glass hints=0\n  limit 0,0\n  enter Host point\n  say break\n";
  PlayBoard(kRows, kScript);
  Player::RunUntil("the speech", [] { return Player::CanTap("Continue"); });
  // Recording a loss is what makes the next start of the same board a second try.
  Session().Record(SessionInfo::Outcome::Lost);

  PlayBoard(kRows, kScript);
  Player::RunSeconds(2);
  EXPECT_FALSE(IsShown("SpeechBubble"));
  EXPECT_FALSE(Dialogue::instance);
  // The script would set a limit and turn hints off, so these checks also show that none of it ran
  // before the dialogue was dropped.
  EXPECT_FALSE(Slot::interactive);
  EXPECT_TRUE(Session().settings.showHints && Session().settings.allowsToSave);
}

TEST_F(Dialogues, OneThatIsKilledUndoesWhatItSet) {
  PlayBoard(kRows, "dialogue first_swap hints=0\n  limit 0,0\n  enter Host point\n  say swap\n");
  Player::RunUntil("the speech", [] { return Player::CanTap("Continue"); });
  Dialogue::instance->Kill();
  Player::RunFrames(2);
  EXPECT_FALSE(IsShown("SpeechBubble"));
  EXPECT_FALSE(Slot::interactive);
  EXPECT_TRUE(Session().settings.showHints);
}

TEST_F(Dialogues, WhatCannotBeReadIsSkippedAndTheRestIsWrittenBackAsItWas) {
  PlayBoard(kRows);
  const std::vector<std::string> sound = {
      R"(<ActionSettings mBooster="0" sBooster="1" rollback="0" hints="1" keyPath="intro"/>)",
      R"(<ActionCharacter prefab="Dozid" corner="1" type="0" pose="think"/>)",
      R"(<ActionSay corner="1" localized="1" key="hello"/>)",
      R"(<ActionDelay>0.25</ActionDelay>)",
      R"x(<ActionHelper slots="(1, 2);(3, 4)" looping="2" autohide="0"/>)x",
      R"x(<ActionAddBomb slots="(0, 0)"/>)x",
      R"(<ActionWaitNextMove skip="1"/>)",
      R"x(<ActionHighlightSlots slots="(5, 6)" autohide="1"/>)x",
      R"x(<ActionLimitInteraction slots="(7, 8)" disable="0"/>)x",
  };
  // An unknown action, a delay without a number, a corner out of range and slots that are no
  // coordinates: each is dropped alone, without taking the sound actions after it along.
  std::string text = R"(<ActionDance/><ActionDelay/><ActionSay corner="7"/><ActionHelper slots="here"/>)";
  for (const std::string& action : sound) text += action;

  std::vector<std::string> written;
  std::vector<std::string> summaries;
  for (const auto& action : Read(text)) {
    pugi::xml_document document;
    written.push_back(Xml::ToString(ActionInfo::ToXML(*action, document)));
    // Joins the name, the details and the number of state entries, so that one string per action
    // covers all three.
    summaries.push_back(action->ToString() + '|' + action->GetDetails() + '|' +
                        std::to_string(action->GetState().size()));
  }
  EXPECT_EQ(written, sound);
  EXPECT_THAT(summaries,
              ElementsAre("Settings||1", "Character|Right: Show Dozid think|1", "Say|Right: @hello|1",
                          "Delay|0.25 sec.|0", "Helper||0", "Add Bomb|N/A x1|0", "Wait Next Move||0",
                          "Highlight Slots||0", "Limit Interaction||0"));
  EXPECT_TRUE(Read("<unclosed>").empty());
}

// The first tips of the early levels speak of the cells they light, of the goals and of the boosters: in
// every shape of window, Poppy and her bubble stand where they hide none of them, nor the moves or the pause
// button.
TEST_F(Dialogues, TheFirstTipsLeaveWhatTheySpeakOfInSight) {
  struct Window {
    int width, height;
  };
  const Vec2 was = Screen::Size();
  // Two sizes of 16:9 and one of 4:3, where there is less width to keep clear of things.
  for (const Window window : {Window{1280, 720}, Window{1920, 1080}, Window{800, 600}}) {
    Screen::SetSize(window.width, window.height);
    for (const char* level : {"1", "2", "3", "4", "5"}) {
      const std::string where = fmt::format("level {} at {}x{}", level, window.width, window.height);
      OpenFirstTip(level);

      std::vector<std::pair<std::string, Rect>> kept;
      for (const char* part : {"Dial", "GoalBoard", "Boosters", "PauseButton", "Gems"}) {
        // A part that the level does not show yields nothing, so the list holds just what is on
        // screen.
        for (const auto& shown : Player::FindVisible(part)) kept.emplace_back(part, shown->WorldBounds());
      }
      const auto lit = ILiveContent::GetAll<SlotHighlight>();
      const std::vector<int2> subject =
          lit.empty() ? std::vector<int2>{} : lit.front()->Get<SlotRenderer>()->slots;
      EXPECT_FALSE(subject.empty()) << where;
      for (const int2 cell : subject) {
        const Vec2 centre = Slot::HasSlot(cell)->Centre();
        // Takes a square of 0.6 around the centre, so a bubble may brush the rim of a cell but not
        // cover its middle.
        kept.emplace_back(fmt::format("cell {},{}", cell.x, cell.y),
                          Rect{centre - Vec2(0.3f), centre + Vec2(0.3f)});
      }
      const auto bubbles = Player::FindVisible("SpeechBubble/Body");
      ASSERT_FALSE(bubbles.empty()) << where;
      std::vector<std::pair<std::string, Rect>> shown{{"the bubble", bubbles.front()->WorldBounds()}};
      for (const auto& pose : Player::FindVisible("Host/Body/point"))
        shown.emplace_back("Poppy", pose->WorldBounds());
      // One bubble and one pose. Without this count a missing character would pass the overlap
      // checks below unnoticed.
      EXPECT_EQ(shown.size(), 2) << "Poppy stays away on " << where;
      for (const auto& [who, covers] : shown) {
        for (const auto& [what, rect] : kept) {
          EXPECT_TRUE(covers.Intersection(rect).IsEmpty()) << who << " covers " << what << " on " << where;
        }
      }
      // The dialogue is still waiting for its move, so it is ended before the next level opens.
      Dialogue::instance->Kill();
      Player::RunFrames(2);
    }
  }
  Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

// The back key ends a speech as a tap on it does, also on the first level, which has no pause button; only
// once the speech is over does it pause the level, while the tip waits for its move.
TEST_F(Dialogues, TheBackKeyEndsASpeech) {
  for (const char* level : {"1", "4"}) {
    OpenFirstTip(level);
    Player::Back();
    Player::RunSeconds(1);
    EXPECT_FALSE(IsShown("SpeechBubble/Body")) << "on level " << level;
    EXPECT_FALSE(IsShown("PausePanel")) << "on level " << level;
    // The loop variable is a char pointer, and comparing it directly would compare addresses
    // instead of text.
    if (std::string_view(level) == "4") {
      Player::Back();
      Player::RunUntil("the pause", [] { return IsShown("PausePanel"); });
    }
    Dialogue::instance->Kill();
    Player::RunFrames(2);
  }
}

}  // namespace
}  // namespace nestwell
