#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace nestwell {

struct ComponentType;

/// Calls that a scene file bound, such as `onClick="Store.Open; Tip.SetActive(false)"`.
struct Actions {
  struct Call {
    Ref<Object> target;
    /// Set in place of `target` when that lives in another scene: the first active one is called.
    const ComponentType* targetType = nullptr;
    std::string action;
    std::optional<std::string> argument;
  };

  std::vector<Call> calls;

  /// In bound order. An action that takes an argument and was bound without one gets `value`.
  void Run(std::string_view value = {}) const;
};

std::string ArgumentText(bool value);
std::string ArgumentText(float value);
inline std::string ArgumentText(std::string value) { return value; }
inline std::string ArgumentText() { return {}; }

/// A signal that a scene file can bind actions to. They run before the listeners connected in code.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  Actions bound;

  void Emit(Args... args) const {
    bound.Run(ArgumentText(args...));
    Signal<Args...>::Emit(args...);
  }
};

}  // namespace nestwell
