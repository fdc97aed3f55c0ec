#pragma once

#include "engine/core/component.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// The base of the kit's managers. `main` is the one that joined a scene last, shown or hidden, and is set
/// before any `OnCreate` of that scene.
template <class T>
class MonoBehaviourAssistant : public Component {
 public:
  static inline Ref<T> main;

 protected:
  void OnAttach() override { main = static_cast<T*>(this); }

 private:
  MonoBehaviourAssistant() = default;  // only T derives from it, so the cast above holds
  friend T;
};

}  // namespace nestwell::inline Quorvin::inline GameCore
