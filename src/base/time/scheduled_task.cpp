/*
 * Runs a task's pending call when its time comes, and moves the task's tick counts to and from XML
 * attributes.
 */
#include "base/time/scheduled_task.h"

#include <pugixml.hpp>

#include "base/time/true_time.h"
#include "engine/core/guard.h"
#include "platform/text/numbers.h"

namespace nestwell {

void ScheduledTask::Update(DateTime now) {
  if (!nextCall) {
    TrueTime::Unschedule(*this);
  } else if (nextCall->time <= now) {
    const auto action = nextCall->action;  // it may replace the call that holds it
    Guarded("in a scheduled task", action);
  }
}

void ScheduledTask::Serialize(pugi::xml_node element) const {
  for (const auto& [name, ticks] : Serialize()) {
    if (ticks) element.append_attribute(name.c_str()) = *ticks;
  }
}

bool ScheduledTask::Deserialize(pugi::xml_node element) {
  // The current values serve only to supply the names to look for.
  Values values = Serialize();
  for (auto& [name, ticks] : values) {
    const pugi::xml_attribute attribute = element.attribute(name.c_str());
    ticks = Numbers::ParseInt64(attribute.value());
    // A missing attribute is accepted, a malformed one is not. Leaving here means that the task
    // keeps its state, since values are handed over only after all have been read.
    if (attribute && !ticks) return false;
  }
  Deserialize(values);
  return true;
}

}  // namespace nestwell
