#pragma once

#include <string>
#include <string_view>

#include "bot/level_player.h"
#include "match3/session/session_info.h"
#include "support/game_test.h"

namespace nestwell {

/// Plays small boards in the real level scene.
///
///     PlayBoard("b a c / a b a");
///     Swap({1, 1}, {1, 0});
///     EXPECT_EQ(Board(), "o o o / b b c");
class BoardTest : public GameTest {
 protected:
  /// Opens a level source, and waits for the board to want a move.
  void PlayLevel(std::string_view source);
  /// The same for up to seven rows of six cells, top first and with " / " between them. Colours are as in
  /// `ItemColor`, and there are 20 moves. Unless `lines` has a goal it is out of reach; unless the rows have
  /// a `+` nothing refills. Beyond the top right corner lie six spare chips of the colours `e` and `f`, so
  /// that the board always has a move and is never shuffled.
  void PlayBoard(std::string_view rows, std::string_view lines = {});
  /// Leaves the scene as a kill would, and opens it again.
  static void Resume();

  /// Through the pointer. They return once the board has settled, and fail the test if it is out of order.
  void Swap(int2 from, int2 to) { Stroke({from, to}); }
  void Stroke(const Bot::Stroke& cells);

  /// As `PlayBoard` takes it, without the spares.
  std::string Board() const;
  static SessionInfo& Session() { return *SessionInfo::current; }
  static bool IsOnPage(std::string_view name);
  static void AwaitPage(std::string_view name);

 private:
  bool has_spares_ = false;
};

}  // namespace nestwell
