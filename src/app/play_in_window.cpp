#include <chrono>

#include "app/app.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/graphics/window.h"
#include "engine/window_loop.h"

namespace nestwell {

Failure App::PlayInWindow(const Options& options) {
  try {
    Window window("Nestwell", options.width, options.height, Sprite::Find("icons/window"));
    const Mixer::Device sound;
    Random::SeedAll(std::chrono::system_clock::now().time_since_epoch().count());
    Launch(options.scene);
    RunInWindow(window);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
}

}  // namespace nestwell
