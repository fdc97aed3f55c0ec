#include "levels/campaign/refit.h"

#include <cmath>
#include <deque>
#include <list>
#include <map>

#include <fmt/core.h>

#include "bot/trials.h"
#include "gamecore/format_error.h"
#include "levels/campaign/aims.h"
#include "levels/campaign/draft.h"
#include "levels/campaign/goal_step.h"
#include "levels/campaign/recipe.h"
#include "levels/campaign/table.h"
#include "levels/campaign/variety.h"
#include "levels/game_lines.h"
#include "levels/level_check.h"
#include "levels/level_source.h"
#include "levels/rating.h"
#include "levels/report.h"
#include "levels/seed_ranges.h"
#include "levels/source_line.h"

namespace nestwell::Levels {
namespace {

constexpr int kLeastGames = 80;
/// A level this near its aim is settled; farther, a generated one is regraded.
constexpr double kNearEnough = 0.05;
/// A generated level that needs more moves than this to meet its aim is made a grade easier: the hand-made
/// levels may go up to the limit, but a long level is a slow one.
constexpr int kMostUsualMoves = 40;
constexpr int kMostRegrades = 4;
/// A miss this wide moves the grade by two.
constexpr double kWideMiss = 0.25;
constexpr std::size_t kLevelsAtOnce = 64;
/// A peak's rate is steep in its moves, and its band is narrow: it is rated by more games, and brought
/// nearer than a move can by stepping its goals' counts, a few times at most.
constexpr double kPeakNearEnough = 0.02;
constexpr int kMostGoalSteps = 3;

struct Fit {
  const Entry* level;
  LevelDesign design;
  /// For a generated level.
  std::optional<TableRow> row;
  /// As written, before the games were given more.
  int ownMoves = 0;
  int regrades = 0;
  std::vector<LevelPlayer::Outcome> games{};
  /// The percent that the goals' counts are moved by, the steps tried, and the nearest so far.
  int goalStep = 0;
  std::vector<int> stepsTried{};
  struct Closest {
    int goalStep;
    Rating rating;
    std::vector<LevelPlayer::Outcome> games;
  };
  std::optional<Closest> nearest{};
};

Rating RatingAt(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games, int moves) {
  const auto wins =
      std::ranges::count_if(games, [moves](const auto& game) { return game.won && game.movesUsed <= moves; });
  return {moves, StarsFor(design, games, moves),
          static_cast<double>(wins) / static_cast<double>(games.size())};
}

/// The limit whose win rate lies nearest the aim, the fewer moves of two as near.
Rating Nearest(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games, double aim) {
  Rating best = RatingAt(design, games, kFewestMoves);
  for (int moves = kFewestMoves + 1; moves <= kMostMoves; ++moves) {
    const Rating rating = RatingAt(design, games, moves);
    if (std::abs(rating.winRate - aim) + 1e-9 < std::abs(best.winRate - aim)) best = rating;
  }
  return best;
}

class Refitter {
 public:
  Refitter(const std::vector<Entry>& levels, const Options& options)
      : options_(options), table_(ParseTable(ReadSource(kTableFile))), refitted_(ReadRefitted()) {
    for (const Entry& level : Catalogue()) {
      order_.push_back(level.name);
      if (level.set == kCampaign) Require(variety_.Admit(level.number, level.Design()), level);
    }
    for (const Entry& level : levels) {
      if (level.set != kCampaign && level.set != kGiftBox) continue;
      if (!refitted_.contains(level.name)) due_.push_back(&level);
    }
  }

  bool Run() {
    while (!due_.empty() || !open_.empty()) {
      for (; open_.size() < kLevelsAtOnce && !due_.empty(); due_.pop_front()) Open(*due_.front());
      PlayRound();
      std::erase_if(open_, [this](Fit& fit) { return Judge(fit); });
      sound_ &= Update(SourceFolder() / kTableFile, TableText(table_)) &&
                Update(SourceFolder() / kRefittedFile, RefittedText()) && lines_.Write(options_.lines);
      fmt::print("{} levels to go, {} games played\n", due_.size() + open_.size(), played_);
      std::fflush(stdout);
    }
    return sound_;
  }

 private:
  static void Require(const Failure& clash, const Entry& level) {
    if (clash) Report(level.name, {*clash});
  }

  static std::map<std::string, std::string> ReadRefitted() {
    std::map<std::string, std::string> lines;
    try {
      for (const SourceLine& line : SourceLine::Split(ReadSource(kRefittedFile)))
        lines[line.Word(0)] = fmt::format("{:<16} {} {}", line.Word(0), line.Word(1), line.Word(2));
    } catch (const FormatError&) {
      // None refitted yet.
    }
    return lines;
  }

  std::string RefittedText() const {
    std::string text = "# Written by nestwell-levels refit: level, the casual player's win rate, games.\n";
    for (const std::string& name : order_) {
      if (const auto line = refitted_.find(name); line != refitted_.end()) text += line->second + '\n';
    }
    return text;
  }

  void Open(const Entry& level) {
    Fit& fit = open_.emplace_back(Fit{&level, level.Design(), std::nullopt});
    if (level.set == kCampaign && level.file.empty()) fit.row = table_.at(level.number);
    fit.ownMoves = std::exchange(fit.design.movesCount, kRatingMoves);
    if (fit.row) fit.goalStep = fit.row->goalStep;
  }

  int GamesFor(const Fit& fit) const {
    return std::max(options_.games, Aims::IsPeak(*fit.level) ? Aims::kPeakGames : kLeastGames);
  }

  void PlayRound() {
    std::vector<Fit*> games;
    for (Fit& fit : open_) games.insert(games.end(), GamesFor(fit) - fit.games.size(), &fit);
    std::vector<std::size_t> first(games.size());
    const auto seed = [&](std::size_t index) {
      return SeedRanges::kRefitting + options_.seed + index - first[index];
    };
    for (std::size_t index = 1; index < games.size(); ++index)
      first[index] = games[index] == games[index - 1] ? first[index - 1] : index;
    const auto trial = [&](std::size_t index) {
      return Trials::Trial{.design = games[index]->design, .seed = seed(index), .skill = Bot::Skill::Casual};
    };
    const auto results = Trials::Play(games.size(), trial, options_.jobs);
    for (std::size_t index = 0; index < games.size(); ++index) {
      sound_ &= IsSound(games[index]->level->name, seed(index), results[index]);
      games[index]->games.push_back(results[index].outcome);
    }
    played_ += games.size();
  }

  /// Whether the level is settled.
  bool Judge(Fit& fit) {
    const double aim = Aims::For(*fit.level);
    Rating rating = Nearest(fit.design, fit.games, aim);
    // A first level that a new player already wins often enough keeps its moves: the aim is a floor there,
    // and its tips count on them.
    if (Aims::IsGentle(*fit.level) && RatingAt(fit.design, fit.games, fit.ownMoves).winRate >= aim)
      rating = RatingAt(fit.design, fit.games, fit.ownMoves);
    const double miss = rating.winRate - aim;
    const bool long_winded = rating.moves > kMostUsualMoves;
    const int step = std::abs(miss) > kWideMiss ? 2 : 1;
    if (fit.stepsTried.empty() && (std::abs(miss) > kNearEnough || long_winded) &&
        Regrade(fit, miss < 0 || long_winded ? -step : step))
      return false;
    if (Aims::IsPeak(*fit.level) && StepGoals(fit, rating, aim)) return false;
    if (fit.nearest) {
      fit.goalStep = fit.nearest->goalStep;
      rating = fit.nearest->rating;
      fit.games = std::move(fit.nearest->games);
    }
    Keep(fit, rating, aim);
    return true;
  }

  /// Notes the peak's nearest limit so far, and moves its goals' counts by about the part of a move that it
  /// still misses by, unless it is near enough, has no goal that counts, or has run out of steps.
  bool StepGoals(Fit& fit, const Rating& rating, double aim) {
    fit.stepsTried.push_back(fit.goalStep);
    if (!fit.nearest || std::abs(rating.winRate - aim) < std::abs(fit.nearest->rating.winRate - aim))
      fit.nearest = Fit::Closest{fit.goalStep, rating, fit.games};
    const double miss = rating.winRate - aim;
    if (std::abs(miss) <= kPeakNearEnough || static_cast<int>(fit.stepsTried.size()) > kMostGoalSteps)
      return false;
    // The next limit on the far side of the aim tells how much a move is worth here.
    const int other = std::clamp(rating.moves + (miss > 0 ? -1 : 1), kFewestMoves, kMostMoves);
    const double per_move = std::abs(rating.winRate - RatingAt(fit.design, fit.games, other).winRate);
    const double moves = per_move > 0 ? std::min(std::abs(miss) / per_move, 1.0) : 0.5;
    const int percent = std::max(1, static_cast<int>(std::lround(100 * moves / rating.moves)));
    const int next =
        std::clamp(fit.goalStep + (miss > 0 ? percent : -percent), -GoalStep::kWidest, GoalStep::kWidest);
    if (std::ranges::find(fit.stepsTried, next) != fit.stepsTried.end()) return false;
    const std::string source =
        fit.row ? TableRow{fit.row->recipe, fit.row->seed, {}, 0}.Source() : fit.level->source();
    if (!GoalStep::Counts(source)) return false;
    try {
      LevelDesign design = ParseLevel(GoalStep::Apply(source, next));
      design.movesCount = kRatingMoves;
      design.number = fit.level->number;
      design.path = fit.level->name;
      fit.design = std::move(design);
    } catch (const FormatError&) {
      return false;
    }
    fit.goalStep = next;
    if (fit.row) fit.row->goalStep = next;
    fit.games.clear();
    return true;
  }

  /// Tries the same layout a grade easier or harder, if it still fits among its neighbours.
  bool Regrade(Fit& fit, int step) {
    if (!fit.row || ++fit.regrades > kMostRegrades) return false;
    const int grade = fit.row->seed % Draft::kGrades;
    if (grade + step < 0 || grade + step >= Draft::kGrades) return false;
    TableRow row{fit.row->recipe, fit.row->seed + step, {}};
    try {
      LevelDesign design = ParseLevel(Recipe::Named(row.recipe).Expand(row.seed));
      if (!Problems(design).empty() || !RegistryProblems(design).empty()) return false;
      if (variety_.Admit(fit.level->number, design)) {
        // The clash took the level that was there out.
        Require(variety_.Admit(fit.level->number, fit.design), *fit.level);
        return false;
      }
      design.movesCount = kRatingMoves;
      design.number = fit.level->number;
      fit.design = std::move(design);
      fit.row = row;
      fit.goalStep = 0;
      fit.games.clear();
      return true;
    } catch (const FormatError&) {
      return false;
    }
  }

  void Keep(Fit& fit, const Rating& rating, double aim) {
    const Entry& level = *fit.level;
    if (fit.row) {
      fit.row->rating = rating;
      fit.row->goalStep = fit.goalStep;
      table_[level.number] = *fit.row;
    } else {
      sound_ &= Update(level.file, WithRating(GoalStep::Apply(level.source(), fit.goalStep), rating));
    }
    refitted_[level.name] = fmt::format("{:<16} {:.2f} {}", level.name, rating.winRate, fit.games.size());
    for (std::size_t game = 0; game < fit.games.size(); ++game)
      lines_.Add(level, SeedRanges::kRefitting + options_.seed + game, rating.moves, fit.games[game]);
    const bool near =
        std::abs(rating.winRate - aim) <= kNearEnough || (Aims::IsGentle(level) && rating.winRate >= aim);
    const std::string step = fit.goalStep == 0 ? "" : fmt::format(" goals {:+}%", fit.goalStep);
    fmt::print("{:<16} moves {}{} wins {:.0f}% aim {:.0f}%{}\n", level.name, rating.moves, step,
               rating.winRate * 100, aim * 100, near ? "" : " (as near as it goes)");
  }

  const Options& options_;
  Table table_;
  std::map<std::string, std::string> refitted_;
  /// The catalogue's names, in its order.
  std::vector<std::string> order_;
  Variety variety_;
  std::deque<const Entry*> due_;
  std::list<Fit> open_;
  GameLines lines_{Bot::Skill::Casual};
  std::size_t played_ = 0;
  bool sound_ = true;
};

}  // namespace

bool Refit(const std::vector<Entry>& levels, const Options& options) {
  return Refitter(levels, options).Run();
}

}  // namespace nestwell::Levels
