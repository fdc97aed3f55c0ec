#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace nestwell {

/// Calls its listeners at once, in the order they connected. An emission works on a snapshot, so listeners
/// may connect, disconnect and emit from inside it. A listener whose owner is destroyed is dropped. Listeners
/// belong to one signal: copying a signal does not copy them.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal& /*other*/) {}
  Signal& operator=(const Signal& /*other*/) { return *this; }

  /// Without an owner (null), the listener stays until `Clear`.
  void Connect(const Object* owner, Callback callback) {
    Editable().push_back({owner ? owner->GetLifetime() : Lifetime{}, std::move(callback)});
  }

  template <class T, class Base, class... Parameters>
  void Connect(T* owner, void (Base::*method)(Parameters...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of this owner.
  void Disconnect(const Object* owner) {
    std::erase_if(Editable(), [owner](const Listener& each) { return each.owner == owner->GetLifetime(); });
  }

  void Clear() { listeners_.reset(); }

  void Emit(Args... args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (!listener.IsOrphaned()) Guarded("in a listener", [&] { listener.callback(args...); });
    }
  }

 private:
  struct Listener {
    Lifetime owner;
    Callback callback;

    bool IsOrphaned() const { return owner.counter != nullptr && !owner.IsAlive(); }
  };
  using Listeners = std::vector<Listener>;

  /// The list, copied first if an emission is reading it.
  Listeners& Editable() {
    if (listeners_.use_count() != 1) {
      listeners_ = std::make_shared<Listeners>(listeners_ ? *listeners_ : Listeners{});
    }
    std::erase_if(*listeners_, [](const Listener& each) { return each.IsOrphaned(); });
    return *listeners_;
  }

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace nestwell
