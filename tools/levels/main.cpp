/*
 * Turns a command line into one task on the level sources, and the result of that task into an
 * exit code. Program reads the words and options, and Run picks the task. Tasks that need a
 * running game go through WithGame or PlayByHand, which start the App and stop it again. A task
 * that ran but did not pass returns false, while usage mistakes and failures to start leave as
 * exceptions.
 */
#include <limits>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "app/app.h"
#include "app/command_line.h"
#include "bot/trials.h"
#include "levels/campaign/curve.h"
#include "levels/campaign/generator.h"
#include "levels/campaign/refit.h"
#include "levels/campaign/variety.h"
#include "levels/commands.h"
#include "levels/report.h"
#include "levels/source_line.h"
#include "platform/resources.h"

namespace nestwell::Levels {
namespace {

void Require(const Failure& failure) {
  if (failure) throw std::runtime_error(*failure);
}

// Holds the window's failure until after Stop, so that the App is shut down before the exception
// leaves.
bool PlayByHand(const Entry& level) {
  const App::Options options{.platform = {.savesInMemory = true}, .scene = "Game"};
  Require(App::Start(options));
  LevelPlayer::PutOnWorkbench(level.Design());
  const Failure failure = App::PlayInWindow(options);
  App::Stop();
  Require(failure);
  return true;
}

// The work runs between Start and Stop, and only after Trials::Prepare. Its result is kept in a
// variable because Stop must still follow it.
bool WithGame(const std::function<bool()>& work) {
  Require(App::Start({.platform = {.virtualClock = true, .savesInMemory = true}}));
  Trials::Prepare();
  const bool passed = work();
  App::Stop();
  return passed;
}

bool GenerateLevels(const std::vector<std::string>& words, const Options& options) {
  // No word, two words, or one that ParseSpan cannot read all leave this empty and end in the same
  // usage error.
  const auto numbers = words.size() == 1 ? ParseSpan(words.front()) : std::nullopt;
  if (!numbers) throw App::UsageError("generate needs a range of levels");
  return WithGame([&] { return Generate(*numbers, options); });
}

// The order of the tests matters: build ignores the words and generate reads its word as a span,
// so both come before Select(words). A command that no test catches is taken for verify.
bool Run(const std::string& command, const std::vector<std::string>& words, const Options& options) {
  if (command == "build") return Build(Select({}), Resources::Root());
  if (command == "generate") return GenerateLevels(words, options);
  const std::vector<Entry> levels = Select(words);
  if (command == "show") return Show(levels);
  if (command == "play") return PlayByHand(levels.front());

  if (command == "rate") return WithGame([&] { return RateLevels(levels, options); });
  if (command == "soak") return WithGame([&] { return Soak(levels, options); });
  if (command == "plot") return Plot(levels, options.lines);
  if (command == "refit") return WithGame([&] { return Refit(levels, options); });
  if (command == "curve") return WithGame([&] { return Curve(levels, options); });
  // The campaign as a whole is checked only when no levels were named. Verify stands to the left
  // of && so that it runs even after that check has failed; either failure makes the result false.
  const bool holds_together = !words.empty() || Report("the campaign", CampaignProblems(levels));
  return WithGame([&] { return Verify(levels, options); }) && holds_together;
}

}  // namespace
}  // namespace nestwell::Levels

namespace {

int Program(int argc, char** argv) {
  nestwell::Levels::Options options;
  std::string command;
  std::string player = "bot";
  std::vector<std::string> levels;
  // Not CLI::PositiveNumber, whose message gives the largest double as the upper bound.
  const auto at_least_one = CLI::Range(1, std::numeric_limits<int>::max()).description("");
  CLI::App line("Builds, shows and plays the sources under assets/levels.", "nestwell-levels");
  // Each name needs a branch in Run, except verify, which is what remains there. A name added only
  // here would run verify.
  line.add_option("command", command, "What to do")
      ->required()
      ->check(CLI::IsMember(
          {"build", "show", "play", "rate", "verify", "soak", "generate", "curve", "refit", "plot"}));
  line.add_option("levels", levels,
                  "12, 1-100, gift_box, showcase, showcase/NAME, random/1-50 or FILE.level; all if left out");
  line.add_option("--jobs", options.jobs, "Games at a time; one on each core if left out")
      ->type_name("N")
      ->check(at_least_one);
  line.add_option("--games", options.games, "rate, curve: games for each level; soak: games in all")
      ->type_name("N")
      ->check(at_least_one);
  line.add_option("--seed", options.seed, "Of the first game");
  line.add_option("--win-rate", options.winRate, "rate: the share of games to be won")
      ->check(CLI::Range(0.0, 1.0));
  line.add_flag("--write", options.write,
                "rate: put the moves and stars into the source files; curve: draw the plot");
  line.add_flag("--stars-only", options.starsOnly, "rate: keep each level's moves, and find only its stars");
  line.add_option("--player", player, "rate, curve, verify: bot, greedy or casual")
      ->check(CLI::IsMember({"bot", "greedy", "casual"}));
  line.add_option("--lines", options.lines,
                  "rate, refit, curve: where to write a line for each game; plot: where to read them")
      ->type_name("FILE");
  // Parsing writes straight into the object that SourceFolder() refers to, so the folder is set
  // before Run selects any level.
  line.add_option("--sources", nestwell::Levels::SourceFolder(), "In place of assets/levels")
      ->check(CLI::ExistingDirectory);
  // A status means that the program ends here with it, before any task starts.
  if (const auto status = nestwell::App::ReadCommandLine(line, argc, argv)) return *status;
  // The result is used without a test, so a name added to the check on --player must be known to
  // SkillNamed too.
  options.skill = *nestwell::Bot::SkillNamed(player);

  return nestwell::Levels::Run(command, levels, options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  return nestwell::App::Main("nestwell-levels", [&] { return Program(argc, argv); });
}
