/*
 * Runs the calls bound to an event in order, finding each target only when its turn comes, so an
 * earlier call can affect which object a later one reaches.
 */
#include "engine/core/actions.h"

#include <fmt/core.h>

#include "engine/core/schema.h"
#include "engine/core/world.h"

namespace nestwell {
namespace {

Ref<Object> TargetOf(const Actions::Call& call) {
  if (call.targetType == nullptr) return call.target;
  for (const auto& component : World::FindAll<Component>()) {
    // Compares addresses, so only the exact class matches, not one derived from it.
    if (&component->Type() == call.targetType) return component;
  }
  return {};
}

}  // namespace

void Actions::Run(std::string_view value) const {
  // Goes over a copy, since an action may change the list or destroy its owner.
  for (const Call& call : std::vector(calls)) {
    const Ref<Object> target = TargetOf(call);
    if (!target) continue;
    Guarded(call.action, [&] {
      const TextSource argument(call.argument ? std::string_view(*call.argument) : value);
      Schema::ActionOf(*target, call.action).value().run(argument);
    });
  }
}

std::string ArgumentText(bool value) { return value ? "true" : "false"; }

std::string ArgumentText(float value) { return fmt::format("{}", value); }

}  // namespace nestwell
