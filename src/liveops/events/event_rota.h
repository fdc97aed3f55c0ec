#pragma once

/// What the embedded server answers about events: the rounds of `data/event_rota.json`, which repeat for
/// ever.
namespace nestwell::EventRota {

/// Serves the list of events for this round and the next, and the date file.
void AddServerRoutes();

}  // namespace nestwell::EventRota
