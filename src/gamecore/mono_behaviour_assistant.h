#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// Base of the kit's managers. `main` is the one that joined a scene last, hidden or not, and is set before
/// any creation callback of that scene runs.
template <class T>
class MonoBehaviourAssistant : public Component {
 public:
  static inline Ref<T> main;

 protected:
  void OnAttach() override { main = static_cast<T*>(this); }
};

}  // namespace nestwell
