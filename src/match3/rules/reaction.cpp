/*
 * Builds one reaction of each registered type, drops the unsuitable ones at once, and sorts stably
 * so that equal priorities keep their registered order.
 */
#include "match3/rules/reaction.h"

#include <algorithm>

namespace nestwell {

std::vector<std::unique_ptr<Reaction>> Reaction::GetReactions() {
  std::vector<std::unique_ptr<Reaction>> reactions;
  for (const auto& type : Utils::FindInheritorTypes<Reaction>()) {
    if (auto reaction = type.make(); reaction->IsSuitable()) reactions.push_back(std::move(reaction));
  }
  std::ranges::stable_sort(reactions, {}, &Reaction::GetPriority);
  return reactions;
}

}  // namespace nestwell
