/*
 * Wraps a few rows of text into a complete level, plays it in the level scene and reads the board
 * back in the same notation. PlayBoard adds the spare chips and hands the result to PlayLevel;
 * has_spares_ tells Board whether to cut them off again.
 */
#include "support/board_test.h"

#include <fmt/core.h>

#include "levels/level_source.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr int2 kSpares{3, 2};

}  // namespace

void BoardTest::PlayLevel(std::string_view source) {
  // Cleared here and set by PlayBoard only afterwards, so a level given in full is read back
  // uncut.
  has_spares_ = false;
  // A saved session would be resumed in place of the new level.
  SessionInfo::RemoveSavedSession();
  LevelPlayer::PutOnWorkbench(Levels::ParseLevel(source));
  LevelPlayer::OpenLevelScene();
  LevelPlayer::PressPlay();
  LevelPlayer::Settle();
}

void BoardTest::PlayBoard(std::string_view rows, std::string_view lines) {
  const auto given = Strings::SplitTrimmed(rows, '/');
  const std::string holes =
      Strings::Join(std::vector<std::string>(Strings::SplitTrimmed(given.front(), ' ').size(), "-"), " ");
  // "b a c / a b a" becomes four rows: "- - - e f e", "- - - f e e", "b a c - - -" and "a b a - -
  // -".
  std::string board = fmt::format("  {0} e f e\n  {0} f e e\n", holes);
  for (const std::string& row : given) board += fmt::format("  {} - - -\n", row);
  PlayLevel(fmt::format("moves 20\ncolors red green blue yellow purple orange\n{}\n{}\n{}\nboard\n{}",
                        Strings::Contains(lines, "goal ") ? "" : "goal colors 999",
                        Strings::Contains(rows, "+") ? "" : "refill none", lines, board));
  has_spares_ = true;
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
  // A stroke that ends the level leaves no board to check.
  if (SessionInfo::IsBeingPlayed()) EXPECT_EQ(LevelPlayer::BoardFault(), std::nullopt) << Board();
}

std::string BoardTest::Board() const {
  const int2 spares = has_spares_ ? kSpares : int2::zero;
  std::vector<std::string> rows = Strings::SplitTrimmed(LevelPlayer::BoardText(), '\n');
  rows.erase(rows.begin(), rows.begin() + spares.y);
  for (std::string& row : rows) {
    const auto cells = Strings::SplitTrimmed(row, ' ');
    row = Strings::Join({cells.begin(), cells.end() - spares.x}, " ");
  }
  return Strings::Join(rows, " / ");
}

bool BoardTest::IsOnPage(std::string_view name) { return UIAssistant::main->IsCurrentPage(name); }

void BoardTest::AwaitPage(std::string_view name) {
  Player::RunUntil(name, [name] { return IsOnPage(name); });
}

}  // namespace nestwell
