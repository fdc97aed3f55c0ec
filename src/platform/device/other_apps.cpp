/*
 * Holds one flag, so several visits asked for between two takes count as one.
 */
#include "platform/device/other_apps.h"

#include <utility>

namespace nestwell::OtherApps {
namespace {

bool visit_due = false;

}  // namespace

void Visit() { visit_due = true; }

bool TakeVisit() { return std::exchange(visit_due, false); }

}  // namespace nestwell::OtherApps
