#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace nestwell {

class Component;
class Node;

/// How to make a component of one class.
struct ComponentType {
  const std::type_info& info;
  std::unique_ptr<Component> (*make)();
};

template <class T>
inline constexpr ComponentType kComponentType{
    typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

/// A piece of behaviour on a node. The engine calls the `On...` callbacks below; one that throws is logged
/// and the game goes on. Originals get no callbacks.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }
  const ComponentType& Type() const { return *type_; }
  /// The node's name.
  const std::string& Name() const;

  /// The first `T` on the same node, or none.
  template <class T>
  Ref<T> Get() const {
    return FirstOf<T>(Siblings());
  }

  /// The component's own switch, whatever its node's state.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in its scene.
  bool IsLive() const { return live_; }

  /// A byte that the view keeps of what it makes of the component's class, found on its first walk over
  /// it: none until then.
  std::uint8_t& ViewRoles() const { return view_roles_; }

  /// For a window that sleeps while nothing moves: real seconds until this component next changes the
  /// screen of its own accord, 0 while it does so on every frame. None, as for most, when it only changes it
  /// for something else: input, a task, a tween, a timer. Only components with an `OnUpdate` are asked.
  virtual std::optional<double> SecondsToChange() const { return std::nullopt; }

  /// Shows or hides the whole node.
  void SetActive(bool active);

  /// Runs the task at once, up to its first wait. It stops when the node is deactivated or the component is
  /// destroyed; on an inactive node it does not run at all.
  TaskHandle StartTask(Task task);
  void StopTasks();

  /// Calls `action` after `delay` seconds of game time, even if the node is deactivated meanwhile.
  /// Invocations of one name stack.
  void Invoke(std::string_view name, double delay, std::function<void()> action);
  void InvokeRepeating(std::string_view name, double delay, double period, std::function<void()> action);
  /// Cancels all invocations of that name; without a name, all of this component's.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name = {}) const;

  /// Removes this component, not its node, at the end of the frame.
  void Remove();

  /// Runs a callback on this component's behalf; what it throws is logged with the component's whereabouts.
  template <class Callback>
  void Guard(std::string_view during, Callback&& callback) const {
    try {
      callback();
    } catch (...) {
      LogFailure(during);
    }
  }

  template <class T>
  static Ref<T> FirstOf(std::span<const std::unique_ptr<Component>> components) {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetLifetime()};
    }
    return {};
  }

 protected:
  /// For managers that live as long as the game. The first becomes `instance` and outlasts scene changes;
  /// a later one destroys its node and gets false.
  template <class T>
  bool ClaimInstance(Ref<T>& instance) {
    if (!PersistUnless(static_cast<bool>(instance))) return false;
    instance = static_cast<T*>(this);
    return true;
  }

  /// On joining a scene, active or not, before any `OnCreate` of that scene or copy.
  virtual void OnAttach() {}
  /// Once, when the node first becomes active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate`, and after the whole scene's `OnCreate`.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran.
  virtual void OnDestroy() {}
  /// The back key, for every component that was live when the frame began.
  virtual void OnBack() {}
  virtual void OnFocus(bool /*focused*/) {}
  /// Frames are about to stop, or go on again.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Scheduler;
  friend class World;

  // Only components that override these stay on the per-frame lists.
  virtual void OnUpdate() { updates_ = false; }
  /// After all updates, tasks and tweens.
  virtual void OnLateUpdate() { updates_late_ = false; }

  std::span<const std::unique_ptr<Component>> Siblings() const;
  bool PersistUnless(bool duplicate);
  bool IsDoomed() const;
  void LogFailure(std::string_view during) const;
  /// Runs the callbacks that the present state of the node and the switch calls for.
  void Settle();
  void TearDown();

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::vector<TaskHandle> tasks_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool torn_down_ = false;
  bool updates_ = true;
  bool updates_late_ = true;
  mutable std::uint8_t view_roles_ = 0;
};

}  // namespace nestwell
