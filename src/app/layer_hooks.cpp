#include "app/app.h"
#include "base/time/true_time.h"
#include "match3/kit/item_counter.h"

// A layer calls the ones above it only through the hooks that it owns; here they are set, once, as the game starts.
namespace nestwell {

void App::ConnectLayers() { TrueTime::timeKnown = ItemCounter::RefreshAll; }

}  // namespace nestwell
