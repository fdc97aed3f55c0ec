#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "gamecore/inheritors.h"

namespace pugi {
class xml_node;
}

namespace nestwell {

/// Bits. `Move` runs once for each move spent; `Match` once after each wait for the player.
enum class ReactionType { Move = 1, Match = 2, MoveAndMatch = 3 };

enum class ReactionResult { Gravity, GravityAndRepeate, Complete };

/// Something that the board does by itself between the player's moves.
class Reaction {
 public:
  virtual ~Reaction() = default;

  /// Lower runs first; equals run in the order they were registered.
  virtual int GetPriority() const = 0;
  /// The last `ReactionResult` that it `co_yield`s is its result; with none, that is `Complete`.
  virtual Task React() = 0;
  virtual ReactionType GetReactionType() const = 0;
  /// Whether it takes part in the level that is starting.
  virtual bool IsSuitable() const { return true; }

  template <class T>
  static void Register() {
    Utils::RegisterInheritor<Reaction, T>();
  }
  /// One of each suitable kind, by priority.
  static std::vector<std::unique_ptr<Reaction>> GetReactions();
};

/// A move reaction that content adds to the running session, and that is saved with it under its class's
/// name.
class IReactionProvider {
 public:
  virtual ~IReactionProvider() = default;

  virtual std::function<Task()> GetReactorLogic() = 0;
  virtual void Serialize(pugi::xml_node element) const = 0;
  virtual void Deserizalie(pugi::xml_node element) = 0;

  template <class T>
  static void Register() {
    Utils::RegisterInheritor<IReactionProvider, T>();
  }
};

}  // namespace nestwell
