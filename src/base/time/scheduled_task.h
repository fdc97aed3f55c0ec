#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "platform/time/date_time.h"

namespace pugi {
class xml_node;
}

namespace nestwell {

/// Something that the kit clock calls at a time of its own choosing. The clock forgets a destroyed task.
class ScheduledTask : public Object {
 public:
  struct NextCall {
    std::function<void()> action;
    DateTime time;
  };

  /// What a task saves: tick counts by name.
  using Values = std::map<std::string, std::optional<std::int64_t>>;

  /// Tasks of one id replace each other.
  const std::string uniqueID;
  std::optional<NextCall> nextCall;

  void Initialize(DateTime now) { nextCall = OnStart(now); }
  /// Makes the call when it is due; a task without one leaves the clock.
  void Update(DateTime now);

  virtual Values Serialize() const = 0;
  virtual void Deserialize(const Values& values) = 0;
  /// The same values as attributes. Reading is false when one is no number.
  void Serialize(pugi::xml_node element) const;
  [[nodiscard]] bool Deserialize(pugi::xml_node element);

 protected:
  explicit ScheduledTask(std::string id) : uniqueID(std::move(id)) {}

  /// The first call of a newly scheduled task.
  virtual std::optional<NextCall> OnStart(DateTime time) = 0;

  template <class T>
  static std::optional<std::int64_t> TicksOf(const std::optional<T>& value) {
    return value ? std::optional(value->Ticks()) : std::nullopt;
  }

  template <class T>
  static std::optional<T> Read(const Values& values, const std::string& name) {
    const auto found = values.find(name);
    return found != values.end() && found->second ? std::optional(T(*found->second)) : std::nullopt;
  }
};

}  // namespace nestwell
