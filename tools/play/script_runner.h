#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "play/script.h"

namespace nestwell::Play {

/// Runs a script. Each `launch` ends the game's process without warning, as a phone would, and starts a new
/// one on the same data folder; only the clocks carry over. The caller must not have started the game itself.
class ScriptRunner {
 public:
  ScriptRunner(App::Options options, std::uint64_t seed, std::string script_name)
      : options_(std::move(options)), seed_(seed), script_name_(std::move(script_name)) {}

  /// False, after printing the line and the reason, when a step fails or the game logs an error.
  bool Run(const std::vector<Step>& steps);

 private:
  struct Clocks;

  bool RunInNewProcess(std::span<const Step> steps, Clocks& clocks);
  bool RunHere(std::span<const Step> steps, Clocks& clocks);
  bool RunStep(const Step& step);

  App::Options options_;
  std::uint64_t seed_;
  std::string script_name_;
};

}  // namespace nestwell::Play
