#pragma once

#include "match3/rules/reaction.h"

namespace nestwell {

/// A reaction of one priority and one type.
template <int Priority, ReactionType Type = ReactionType::Move>
class BoardReaction : public Reaction {
 public:
  int GetPriority() const final { return Priority; }
  ReactionType GetReactionType() const final { return Type; }
};

}  // namespace nestwell
