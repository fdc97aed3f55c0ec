#include "support/board_test.h"

#include <fmt/core.h>

#include "levels/level_source.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "platform/strings.h"

namespace nestwell {

void BoardTest::PlayLevel(std::string_view source) {
  SessionInfo::RemoveSavedSession();
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(source));
  LevelPlayer::OpenLevelScene();
  LevelPlayer::PressPlay();
  LevelPlayer::Settle();
}

void BoardTest::PlayBoard(std::string_view rows, std::string_view lines) {
  PlayLevel(fmt::format("moves 20\ncolors red green blue yellow purple orange\n{}\n{}\n{}\nboard\n  {}",
                        Strings::Contains(lines, "goal ") ? "" : "goal colors 999",
                        Strings::Contains(rows, "+") ? "" : "refill none", lines, Strings::Replace(rows, "/", "\n ")));
}

void BoardTest::Resume() {
  LevelPlayer::OpenLevelScene();
  ASSERT_TRUE(SessionInfo::current) << "nothing was resumed";
  LevelPlayer::Settle();
}

void BoardTest::Stroke(const Bot::Stroke& cells) {
  LevelPlayer::AwaitInput();
  LevelPlayer::Touch(cells);
  LevelPlayer::Settle();
  if (SessionInfo::IsBeingPlayed()) EXPECT_EQ(LevelPlayer::BoardFault(), std::nullopt) << Board();
}

std::string BoardTest::Board() {
  std::vector<std::string> rows = Strings::SplitTrimmed(LevelPlayer::BoardText(), '\n');
  for (std::string& row : rows) row = Strings::Join(Strings::SplitTrimmed(row, ' '), " ");
  return Strings::Join(rows, " / ");
}

bool BoardTest::IsOnPage(std::string_view name) { return UIAssistant::main->IsCurrentPage(name); }

void BoardTest::AwaitPage(std::string_view name) {
  Player::RunUntil(name, [name] { return IsOnPage(name); });
}

}  // namespace nestwell
