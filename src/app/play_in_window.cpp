#include <chrono>

#include "app/app.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/graphics/window.h"
#include "engine/window_loop.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "server/content_server.h"

namespace nestwell {

Failure App::PlayInWindow(const Options& options, void (*on_first_frame)()) {
  Platform::WarnOfSmallAddressSpace();
  try {
    Random::SeedAll(std::chrono::system_clock::now().time_since_epoch().count());
    ContentServer::LoadAhead();
    Launch(options.scene);
    Http::Hold(true);  // until the first picture, which loading the HTTP client would delay
    Window window("Nestwell", options.width, options.height, Sprite::Find("icons/window"), RehearseFrame);
    RunFrameIn(window, 0);
    Http::Hold(false);
    if (on_first_frame != nullptr) on_first_frame();
    const Mixer::Device sound;  // slow to open on some machines, so the picture comes first
    RunInWindow(window);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    Http::Hold(false);
    return failure.what();
  }
}

}  // namespace nestwell
