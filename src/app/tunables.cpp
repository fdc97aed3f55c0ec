/*
 * Joins the frame's tunables and the server listener's into one list, and prints it.
 */
#include "app/tunables.h"

#include "engine/graphics/frame_tunables.h"
#include "platform/log.h"
#include "server/listener.h"

namespace nestwell {

std::vector<TunableEntry> App::Tunables() {
  std::vector<TunableEntry> all = FrameTunables::Entries();
  // The values come from a default-built `ListenerLimits`, not from a listener that is running.
  for (auto& entry : ContentServer::ListenerLimits{}.Entries()) all.push_back(std::move(entry));
  return all;
}

void App::PrintTunables() {
  for (const TunableEntry& entry : Tunables()) {
    Log::PrintLine(stdout, "{} = {} — {}", entry.name, entry.value, entry.help);
  }
}

}  // namespace nestwell
