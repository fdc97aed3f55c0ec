#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "play/killer.h"
#include "play/script.h"

namespace nestwell::Play {

/// Runs a script. Each `launch` ends the game's process without warning, as a phone would, and starts a new
/// one on the same data folder; only the clocks and the lasting commands carry over. The caller must not have
/// started the game itself.
///
/// The steps from `unless KEY VALUE` to `end` are a deed, which is skipped when the save shows it done. A
/// launch written so can be killed anywhere and played again, and must still meet its `expect`s; a deed that
/// was played to its end must never be asked for again.
class ScriptRunner {
 public:
  ScriptRunner(App::Options options, std::uint64_t seed, std::string script_name, std::vector<Step> steps);

  /// Then, `kills` times over, plays the last launch from the same save, kills it at a random moment from its
  /// first deed on, and plays it again. False, after printing the line and the reason, when a step fails or
  /// the game logs an error.
  bool Run(int kills = 0);

 private:
  struct Memory;
  using Steps = std::span<const Step>;

  bool RunKills(Steps steps, int kills);
  bool RunOnCopy(Steps steps, std::optional<Killer::Moment> kill);
  bool RunInNewProcess(Steps steps, std::optional<Killer::Moment> kill = std::nullopt);
  bool RunHere(Steps steps, std::optional<Killer::Moment> kill);
  bool RunStep(const Step& step);
  void Perform(const Step& step);

  App::Options options_;
  std::uint64_t seed_;
  std::string script_name_;
  std::vector<Step> steps_;
  std::shared_ptr<Memory> memory_;
  bool skipping_ = false;
};

}  // namespace nestwell::Play
