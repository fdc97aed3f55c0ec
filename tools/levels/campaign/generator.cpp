/*
 * Fills the open campaign numbers with generated levels that the bot wins about as often as
 * wanted. A candidate is drawn, plays a few screening games and then the rest, and after each
 * round it is settled, kept, regraded or drawn anew. Hand-made levels and the rows that still hold
 * enter `variety_` first, so new designs are tested against them. The table is written after every
 * round, which is what makes a stopped run resumable.
 */
#include "levels/campaign/generator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <list>

#include <fmt/core.h>

#include "bot/trials.h"
#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/campaign/draft.h"
#include "levels/campaign/recipe.h"
#include "levels/campaign/table.h"
#include "levels/campaign/variety.h"
#include "levels/level_check.h"
#include "levels/level_source.h"
#include "levels/notation.h"
#include "levels/report.h"

namespace nestwell::Levels {
namespace {

constexpr double kGentleWinRate = 0.95;
constexpr int kLastEarlyLevel = 100;
constexpr double kEarlyWave[] = {0.85, 0.8, 0.7, 0.65, 0.55};
constexpr double kLaterWave[] = {0.7, 0.6, 0.5, 0.45, 0.55, 0.4, 0.3};

/// A few games tell whether a candidate is of about the right length, before it is given the rest.
constexpr std::size_t kScreeningGames = 3;
constexpr std::size_t kRatingGames = 20;
constexpr int kShortest = 15;
constexpr int kLongest = 31;
/// What a lost game counts as, and about how much longer each grade makes a level.
constexpr int kLostMoves = 50;
constexpr double kGradeStep = 1.3;
constexpr int kMostRegrades = 2;
constexpr int kUsualGrade = 6;

/// What has just been taught is practised in so many levels, so much more often.
constexpr int kPracticeLevels = 6;
constexpr int kPracticeWeight = 12;
constexpr int kLayouts = 1'000'000;
constexpr int kLayoutsTried = 30;
constexpr std::size_t kLevelsAtOnce = 120;

// The games belong to the current design only. `Adopt` clears them, so a candidate enters a round
// with either none or the three of its screening, and is then due 3 or 17.
struct Candidate {
  int number = 0;
  Random random;
  TableRow row{};
  LevelDesign design{};
  int regrades = 0;
  std::vector<LevelPlayer::Outcome> games{};

  std::size_t GamesDue() const { return (games.empty() ? kScreeningGames : kRatingGames) - games.size(); }
};

// A recipe gets one lot for each unit of weight, and twelve while it is new. With a weight of 2
// and an introduction of 27 it has no lot up to level 27, 24 lots for levels 28 to 33, and 2 from
// level 34 on.
const Recipe& DrawRecipe(int number, Random& random) {
  std::vector<const Recipe*> lots;
  for (const Recipe& recipe : Recipe::All()) {
    const int age = number - recipe.Introduction();
    if (age > 0)
      lots.insert(lots.end(), recipe.weight * (age <= kPracticeLevels ? kPracticeWeight : 1), &recipe);
  }
  return *Utils::GetRandom(lots, random);
}

int MedianMoves(const std::vector<LevelPlayer::Outcome>& games) {
  std::vector<int> moves;
  moves.reserve(games.size());
  for (const auto& game : games) moves.push_back(game.won ? game.movesUsed : kLostMoves);
  std::ranges::sort(moves);
  // Of 20 games this takes the eleventh shortest. The floor of 1 keeps `Regrade` from dividing by
  // zero.
  return std::max(moves[moves.size() / 2], 1);
}

/// Lost with moves in hand: on a board with nothing that ends a level early, no shuffle could find a move.
bool Jams(const Candidate& candidate) {
  const auto ends_early = [](const Recipe::Part& part) {
    return part.mechanic->sign == "Dynamite" || part.mechanic->sign == kTimerGoal;
  };
  return !Utils::Contains(Recipe::Named(candidate.row.recipe).parts, ends_early) &&
         Utils::Contains(candidate.games,
                         [](const auto& game) { return !game.won && game.movesUsed < kRatingMoves; });
}

class Generator {
 public:
  Generator(IntRange numbers, const Options& options)
      : options_(options), table_(ParseTable(ReadSource(kTableFile))) {
    // A level that introduces a mechanic is left to be made by hand, whether or not the catalogue
    // has a file for it.
    std::vector<int> by_hand;
    for (const Mechanic& mechanic : Mechanics()) by_hand.push_back(mechanic.introduction);
    for (const Entry& level : Catalogue()) {
      if (level.set != kCampaign || level.file.empty()) continue;
      by_hand.push_back(level.number);
      if (const Failure clash = variety_.Admit(level.number, level.Design())) Report(level.name, {*clash});
    }
    // `Try` also books a place in `variety_`, so it must not run for a number made by hand. The
    // number of a dropped row falls due below if it is in the range.
    std::erase_if(table_, [&](const auto& row) {
      return Utils::Contains(by_hand, row.first) || !Try(row.first, row.second);
    });
    for (int number = numbers.min; number <= numbers.max; ++number) {
      if (!Utils::Contains(by_hand, number) && !table_.contains(number)) due_.push_back(number);
    }
  }

  bool Run() {
    do {
      for (; open_.size() < kLevelsAtOnce && !due_.empty(); due_.pop_front()) {
        DrawAnew(open_.emplace_back(Candidate{due_.front(), Random(options_.seed + due_.front())}));
      }
      PlayRound();
      std::erase_if(open_, [this](Candidate& candidate) { return Judge(candidate); });
      if (!Update(SourceFolder() / kTableFile, TableText(table_))) return false;
      fmt::print("{} levels to go, {} games played\n", due_.size() + open_.size(), played_);
    } while (!open_.empty() || !due_.empty());
    return sound_;
  }

 private:
  /// The row's design, if it is sound and unlike the others. It then holds its place.
  std::optional<LevelDesign> Try(int number, const TableRow& row) {
    try {
      LevelDesign design = ParseLevel(Recipe::Named(row.recipe).Expand(row.seed));
      design.movesCount = kRatingMoves;
      // `Admit` comes last, so that an unsound design never takes a place.
      if (Problems(design).empty() && RegistryProblems(design).empty() && !variety_.Admit(number, design))
        return design;
      return {};
    } catch (const FormatError&) {
      return {};
    }
  }

  // A refused row leaves the candidate as it was.
  bool Adopt(Candidate& candidate, const TableRow& row) {
    auto design = Try(candidate.number, row);
    if (!design) return false;
    candidate.row = row;
    candidate.design = std::move(*design);
    candidate.games.clear();
    return true;
  }

  // Returns only once a design is adopted. The grade is the seed's last digit, so layout 4321 at
  // grade 6 is seed 43216. After thirty refused layouts the recipe is drawn again too.
  void DrawAnew(Candidate& candidate) {
    candidate.regrades = 0;
    for (;;) {
      const Recipe& recipe = DrawRecipe(candidate.number, candidate.random);
      const int grade = grades_.try_emplace(recipe.name, kUsualGrade).first->second;
      for (int tries = 0; tries < kLayoutsTried; ++tries) {
        if (Adopt(candidate, {recipe.name, candidate.random.Range(0, kLayouts) * Draft::kGrades + grade, {}}))
          return;
      }
    }
  }

  /// Tries the same layout at the grade that should bring it to a good length.
  void Regrade(Candidate& candidate, int moves) {
    const int grade = candidate.row.seed % Draft::kGrades;
    // The target is the geometric mean of the two bounds, about 21.6 moves. A median of 10 gives
    // 2.9 steps, so grade 5 becomes 8; a median of 50 gives -3.2, so grade 6 becomes 3.
    const double steps = std::log(std::sqrt(kShortest * kLongest) / moves) / std::log(kGradeStep);
    const int next = std::clamp(grade + static_cast<int>(std::lround(steps)), 0, Draft::kGrades - 1);
    const TableRow row{candidate.row.recipe, candidate.row.seed - grade + next, {}};
    // An unchanged grade would only repeat the same level, so it leads to a new draw, as do a
    // third regrade and a refused design.
    if (next == grade || ++candidate.regrades > kMostRegrades || !Adopt(candidate, row)) DrawAnew(candidate);
  }

  void PlayRound() {
    // The pointers hold because `open_` does not change until the results are in.
    std::vector<std::pair<Candidate*, std::uint64_t>> games;
    for (Candidate& candidate : open_) {
      // The seeds go on from the games already played, 0 to 2 and then 3 to 19, so the full rating
      // repeats no screening game.
      for (std::size_t game = 0; game < candidate.GamesDue(); ++game)
        games.emplace_back(&candidate, candidate.games.size() + game);
    }
    const auto trial = [&games](std::size_t index) {
      return Trials::Trial{games[index].first->design, games[index].second};
    };
    const auto results = Trials::Play(games.size(), trial, options_.jobs);
    for (std::size_t index = 0; index < games.size(); ++index) {
      const auto [candidate, seed] = games[index];
      candidate->games.push_back(results[index].outcome);
      // An unsound game does not stop the run, but makes `Run` return false at its end.
      sound_ &=
          IsSound(fmt::format("{} {}", candidate->row.recipe, candidate->row.seed), seed, results[index]);
    }
    played_ += games.size();
  }

  /// Whether the level is settled.
  bool Judge(Candidate& candidate) {
    const int moves = MedianMoves(candidate.games);
    if (Jams(candidate)) {
      DrawAnew(candidate);
    } else if (candidate.games.size() < kRatingGames) {
      // A candidate of a good length simply stays open, and the next round plays the rest of its
      // games.
      if (moves < kShortest || moves > kLongest) Regrade(candidate, moves);
    } else if (!Settle(candidate)) {
      Regrade(candidate, moves);
    } else {
      return true;
    }
    return false;
  }

  bool Settle(Candidate& candidate) {
    constexpr double kMostOvershoot = 0.25;
    const double wanted = WantedWinRate(candidate.number);
    const Rating rating = Rate(candidate.design, candidate.games, wanted);
    // Where 0.5 is wanted, 0.5 to 0.75 will do. From 0.75 up the upper bound is at least 1 and
    // rules nothing out.
    if (rating.winRate < wanted || rating.winRate > wanted + kMostOvershoot) return false;
    candidate.row.rating = rating;
    table_[candidate.number] = candidate.row;
    // Later draws of this recipe start from this grade.
    grades_[candidate.row.recipe] = candidate.row.seed % Draft::kGrades;
    return true;
  }

  const Options& options_;
  Table table_;
  Variety variety_;
  std::deque<int> due_;
  std::list<Candidate> open_;
  /// The grade that last suited each recipe.
  std::map<std::string, int> grades_;
  std::size_t played_ = 0;
  bool sound_ = true;
};

}  // namespace

// The waves are indexed by the level's number, not from their own start: level 21 gets 0.85 and
// level 25 gets 0.55, while level 101 enters the later wave at its third value, 0.5.
double WantedWinRate(int number) {
  if (number <= kLastGentleLevel) return kGentleWinRate;
  const auto wave = number <= kLastEarlyLevel ? std::span<const double>(kEarlyWave) : kLaterWave;
  return wave[(number - 1) % wave.size()];
}

bool Generate(IntRange numbers, const Options& options) { return Generator(numbers, options).Run(); }

}  // namespace nestwell::Levels
