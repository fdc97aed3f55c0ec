/*
 * Turns changes of a component's switch and its node into callbacks, and passes tasks and timers
 * on to Scheduler with the component as their owner. Settle compares the wanted state with the
 * flags and calls what is due; TearDown ends it all once. Flags are set before the callback they
 * belong to, so a callback that leads back here finds them up to date.
 */
#include "engine/core/component.h"

#include "engine/core/names.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace nestwell {

const std::string& Component::Name() const { return node_->name; }

std::span<const std::unique_ptr<Component>> Component::Siblings() const { return node_->Components(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before OnCreate only the switch is stored; Settle reads it once the node becomes active.
  if (created_) Settle();
}

void Component::SetActive(bool active) { node_->SetActive(active); }

TaskHandle Component::StartTask(Task task) {
  if (!node_->IsActiveInScene() || torn_down_) return {};
  return Scheduler::Start(*this, std::move(task));
}

void Component::StopTasks() { Scheduler::StopTasksOf(*this); }

void Component::Invoke(std::string_view name, double delay, std::function<void()> action) {
  // A period of 0 means a single call.
  Scheduler::Invoke(*this, name, delay, 0, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, double delay, double period,
                                std::function<void()> action) {
  Scheduler::Invoke(*this, name, delay, period, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::CancelInvocations(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return Scheduler::IsInvoking(*this, name); }

void Component::Remove() {
  // Doomed only once, however often Remove is called.
  if (!std::exchange(doomed_, true)) World::Doom(*this);
}

bool Component::PersistUnless(bool duplicate) {
  if (duplicate) {
    node_->Destroy();
  } else {
    node_->Persist();
  }
  return !duplicate;
}

bool Component::IsDoomed() const { return doomed_ || node_->IsDoomed(); }

void Component::LogFailure(std::string_view during) const {
  LogCurrentException(std::string(during) + " of " + TypeName(type_->info) + " on " + node_->Path());
}

// Any callback may change the state again, so each step reads it anew.
void Component::Settle() {
  if (!node_->IsActiveInScene()) StopTasks();
  if (!created_ && node_->IsActiveInScene() && !IsDoomed()) {
    created_ = true;
    Guard("OnCreate", [this] { OnCreate(); });
  }

  const bool wanted = created_ && enabled_ && node_->IsActiveInScene();
  // A doomed component can't go live again, but the branch below can still disable it.
  if (wanted && !live_ && !IsDoomed()) {
    live_ = true;
    // Asked again on each enabling until the component has started, so one that was disabled
    // before its start still gets it.
    if (!started_) World::QueueStart(*this);
    Guard("OnEnable", [this] { OnEnable(); });
  } else if (!wanted && live_) {
    live_ = false;
    Guard("OnDisable", [this] { OnDisable(); });
  }
}

void Component::TearDown() {
  // Set before the callbacks, so that an OnDisable that switches the component on again doesn't
  // bring OnEnable back.
  doomed_ = true;
  if (std::exchange(torn_down_, true)) return;
  StopTasks();
  // OnDisable is only due if the component was live, and comes before OnDestroy.
  if (std::exchange(live_, false)) Guard("OnDisable", [this] { OnDisable(); });
  if (created_) Guard("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace nestwell
