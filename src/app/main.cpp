#include <chrono>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "app/app.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/graphics/window.h"
#include "engine/window_loop.h"

namespace nestwell {
namespace {

Failure Play(const App::Options& options) {
  try {
    Window window("Nestwell", options.width, options.height, Sprite::Find("icons/window"));
    const Mixer::Device sound;
    Random::SeedAll(std::chrono::system_clock::now().time_since_epoch().count());
    App::Launch(options.scene);
    RunInWindow(window);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
}

}  // namespace
}  // namespace nestwell

int main(int argc, char** argv) {
  using namespace nestwell;

  App::Options options{.platform = {.openLinks = true}};
  CLI::App command("Win coins in match-3 levels and furnish cosy rooms with them.", "nestwell");
  App::AddFlags(command, options);
  CLI11_PARSE(command, argc, argv);

  Failure failure = App::Start(options);
  if (!failure) {
    failure = Play(options);
    App::Stop();
  }
  if (failure) fmt::print(stderr, "nestwell: {}\n", *failure);
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
