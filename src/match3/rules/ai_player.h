#pragma once

#include <memory>

#include "engine/core/task.h"
#include "match3/rules/swap/match_three_swap_rule.h"

namespace nestwell {

class SessionInfo;

/// Plays a level by itself, for trying it out. Kinds join with `Utils::RegisterInheritor`.
class AIPlayer {
 public:
  virtual ~AIPlayer() = default;

  /// A new player of the first kind that suits the session, or none.
  static std::shared_ptr<AIPlayer> Create(const SessionInfo& session);
  /// The player's work, which keeps both alive.
  static Task Run(std::shared_ptr<AIPlayer> player, std::shared_ptr<SessionInfo> session);

  virtual bool IsSuitableFor(const SessionInfo& session) const = 0;
  virtual Task Work(std::shared_ptr<SessionInfo> session) = 0;
};

/// Asks how to choose, then makes a swap a second: the one that does most for the goals at once, or any.
class MatchThreeSwapAIPlayer final : public AIPlayer {
 public:
  /// What the best-move selector sees in a move: its match, and what its pieces do for the open goals.
  static int Worth(const MatchThreeSwapRule::Move& move, const SessionInfo& session);

  bool IsSuitableFor(const SessionInfo& session) const override;
  Task Work(std::shared_ptr<SessionInfo> session) override;
};

}  // namespace nestwell
