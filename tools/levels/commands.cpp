/*
 * Carries out the level tool's commands over a list of catalogue entries: writing and printing
 * levels, checking their structure, and playing them in batches to rate, verify or soak them. A
 * playing command describes its games as a function from an index to a `Trials::Trial`, and reads
 * the results back by the same index, so the seed that is played and the seed that is reported
 * must be worked out alike. While building, showing or rating, a failed step turns the answer
 * false, but the levels after it are still handled.
 */
#include "levels/commands.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "bot/trials.h"
#include "gamecore/utils.h"
#include "levels/campaign/generator.h"
#include "levels/campaign/table.h"
#include "levels/flow.h"
#include "levels/game_lines.h"
#include "levels/level_check.h"
#include "levels/rating.h"
#include "levels/report.h"
#include "levels/seed_ranges.h"
#include "match3/content/slot_tags.h"

namespace nestwell::Levels {
namespace {

/// The bot has to win each level within so many tries, and the casual player within so many.
constexpr int kBotAttempts = 100;
constexpr int kCasualAttempts = 200;
// Soak trials cycle their third value from 1 up to this number.
constexpr int kLatestKill = 8;

// Paths are compared as they are spelt, so `kept` must be built from the same root as `folder`.
void RemoveAllBut(const std::set<std::filesystem::path>& kept, const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return;
  // The listing is finished before anything is removed, so that no iterator is walking a folder
  // while its entries vanish.
  const std::vector<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder), {});
  for (const auto& file : files) {
    if (std::filesystem::is_regular_file(file) && !kept.contains(file)) std::filesystem::remove(file);
  }
}

/// A grid, as comments, of each cell's first tag. It shows where the generators went.
std::string Tags(const LevelDesign& design) {
  const auto tags = SlotTagRendererAttribute::Extract();
  const Flow board(design);
  std::string text;
  // From the top row down, as y grows upwards on the board but text runs downwards.
  for (int y = design.area().up(); y >= 0; --y, text += '\n') {
    text += "# ";
    for (int x = 0; x < design.width(); ++x) {
      const SlotSettings* slot = board.At({x, y});
      // A hole has no slot, so the null test has to come before the condition.
      const auto tag =
          std::ranges::find_if(tags, [slot](const auto& each) { return slot && each.Condition(*slot); });
      text += {' ', tag != tags.end() ? tag->GetSymbol() : slot ? '.' : '-'};
    }
  }
  return text;
}

/// Wins, and wins that reached each star, summed over the levels rated.
struct StarTally {
  int wins = 0;
  std::array<int, 3> stars{};

  void Add(const LevelDesign& design, std::span<const LevelPlayer::Outcome> games) {
    // Judged by the design's own limit, whatever limit was played with: where that is 20, a game
    // won in 23 moves is no win.
    wins += static_cast<int>(Utils::Count(
        games, [&](const auto& game) { return game.won && game.movesUsed <= design.movesCount; }));
    const auto earned = StarsEarned(design, games);
    for (std::size_t star = 0; star < stars.size(); ++star) stars[star] += earned[star];
  }
  [[nodiscard]] std::string Text() const {
    // Rounds down, so 2 of 3 wins show as 66%; without wins it gives 0 instead of dividing by
    // zero.
    const auto share = [this](int count) { return wins == 0 ? 0 : count * 100 / wins; };
    return fmt::format("{} wins, {}% with a star, {}% with two, {}% with three", wins, share(stars[0]),
                       share(stars[1]), share(stars[2]));
  }
};

// Prints one level's rating and returns it for the caller to store. `games` must not be empty,
// since the printed percentage divides by its size.
Rating PrintRating(const Entry& level, const std::vector<LevelPlayer::Outcome>& games,
                   const Options& options) {
  const LevelDesign design = level.Design();
  Rating rating = Rate(design, games, options.winRate.value_or(WantedWinRate(level.number)));
  const int wins_now =
      Utils::Count(games, [&](const auto& game) { return game.won && game.movesUsed <= design.movesCount; });
  // Keeps the moves as written and takes the win rate from these very games: 30 of 40 won within
  // the limit give 0.75.
  if (options.starsOnly) {
    rating = {design.movesCount, StarsFor(design, games, design.movesCount),
              static_cast<double>(wins_now) / static_cast<double>(games.size())};
  }
  StarTally as_written;
  as_written.Add(design, games);
  fmt::print("{:<24} moves {} stars {} {} {} wins {:.0f}% (as written, with {} moves: {}%; {})\n", level.name,
             rating.moves, rating.stars[0], rating.stars[1], rating.stars[2], rating.winRate * 100,
             design.movesCount, wins_now * 100 / std::ssize(games), as_written.Text());
  return rating;
}

/// Those of the levels that the player did not win within so many tries, each on its own seed.
std::vector<const Entry*> Unwon(std::vector<const Entry*> open, Bot::Skill skill, int attempts,
                                const Options& options) {
  // Levels that a fault took out of play wait here, and join the returned list at the end.
  std::vector<const Entry*> faulty;
  for (int attempt = 0; attempt < attempts && !open.empty(); ++attempt) {
    // The levels still open share this round's seed, and the next round's is one higher, so a
    // retry is a different game.
    const std::uint64_t seed = SeedRanges::kVerifying + options.seed + attempt;
    const auto trial = [&](std::size_t index) {
      return Trials::Trial{.design = open[index]->Design(), .seed = seed, .skill = skill};
    };
    const auto results = Trials::Play(open.size(), trial, options.jobs);
    std::vector<const Entry*> lost;
    for (std::size_t index = 0; index < open.size(); ++index) {
      // A fault is reported and ends the level's tries, but it is not won.
      if (!IsSound(open[index]->name, seed, results[index])) {
        faulty.push_back(open[index]);
      } else if (!results[index].outcome.won) {
        lost.push_back(open[index]);
      }
    }
    open = std::move(lost);
  }
  // Only levels that used up their tries are still in `open`. The faulty ones are added after this
  // loop, so they are not reported as lost too.
  for (const Entry* level : open)
    Report(level->name, {fmt::format("the {} player lost {} times in a row", Bot::NameOf(skill), attempts)});
  open.insert(open.end(), faulty.begin(), faulty.end());
  return open;
}

}  // namespace

bool Build(const std::vector<Entry>& levels, const std::filesystem::path& resources) {
  bool sound = true;
  std::set<std::filesystem::path> written;
  for (const Entry& level : levels) {
    const LevelDesign design = level.Design();
    // A path that is already in the set means that two levels share a resource name.
    const auto [file, is_first] = written.insert(resources / level.ResourceName());
    // `&=` evaluates its right side even when `sound` is already false, so one bad level does not
    // keep the others from being checked and written.
    sound &= Report(level.name, is_first ? Problems(design) : std::vector<std::string>{"it has two sources"});
    sound &= Update(*file, design.ToXml());
  }
  // Has to follow the loop: until `written` is complete, files of later levels would be taken for
  // strays.
  for (const char* folder : {"Levels", "GiftBoxEvent"}) RemoveAllBut(written, resources / folder);
  return sound;
}

bool Show(const std::vector<Entry>& levels) {
  bool sound = true;
  for (const Entry& level : levels) {
    const LevelDesign design = level.Design();
    fmt::print("# {}\n{}# Generators, rivers, water, teleports and ingredients:\n{}\n", level.name,
               level.source(), Tags(design));
    sound &= Report(level.name, Problems(design));
  }
  return sound;
}

bool RateLevels(const std::vector<Entry>& levels, const Options& options) {
  const std::size_t games = options.games;
  const auto trial = [&](std::size_t index) {
    // With 40 games a level, index 85 is game 5 of the third level: 85 / 40 is 2, and 85 % 40 is
    // 5.
    Trials::Trial made{levels[index / games].Design(), options.seed + index % games};
    // The written limit must be saved before the next line overwrites it.
    made.judgedAt = made.design.movesCount;
    made.design.movesCount = kRatingMoves;
    made.skill = options.skill;
    return made;
  };
  const auto results = Trials::Play(levels.size() * games, trial, options.jobs);

  bool sound = true;
  Table table = ParseTable(ReadSource(kTableFile));
  // Runs through the whole batch once. The inner loop moves it on by `games` for each level, which
  // keeps it in step with how the trials were numbered.
  auto result = results.begin();
  StarTally as_written;
  GameLines lines(options.skill);
  for (const Entry& level : levels) {
    std::vector<LevelPlayer::Outcome> outcomes;
    const int limit = level.Design().movesCount;
    for (std::size_t game = 0; game < games; ++game, ++result) {
      sound &= IsSound(level.name, options.seed + game, *result);
      outcomes.push_back(result->outcome);
      lines.Add(level, options.seed + game, limit, result->outcome);
    }
    as_written.Add(level.Design(), outcomes);
    const Rating rating = PrintRating(level, outcomes, options);
    // A campaign level without a file of its own has its rating kept in the table; a level with a
    // file gets it written into its source below.
    if (level.set == kCampaign && level.file.empty()) {
      // Only a full rating measures the win rate that the table keeps.
      Rating& kept = table.at(level.number).rating;
      kept = options.starsOnly ? Rating{kept.moves, rating.stars, kept.winRate} : rating;
    }
    if (options.write && !level.file.empty()) sound &= Update(level.file, WithRating(level.source(), rating));
  }
  // The table in memory has changed either way, but only `write` sends it to disk.
  if (options.write) sound &= Update(SourceFolder() / kTableFile, TableText(table));
  fmt::print("As written: {}\n", as_written.Text());
  // `Write` stands first so that an unsound game does not short-circuit past it and lose the
  // lines.
  return lines.Write(options.lines) && sound;
}

bool Verify(const std::vector<Entry>& levels, const Options& options) {
  std::vector<const Entry*> open;
  for (const Entry& level : levels) {
    const LevelDesign design = level.Design();
    // The registry is not asked about a level whose first report comes back false, and a level
    // that fails either check is not played.
    if (Report(level.name, Problems(design)) && Report(level.name, RegistryProblems(design)))
      open.push_back(&level);
  }
  const std::size_t sound = open.size();
  // `Unwon` takes its list by value, so `open` is still whole for the casual player's round.
  std::vector<const Entry*> by_both = Unwon(open, Bot::Skill::Bot, kBotAttempts, options);
  // Only a campaign level has to be within a person's reach; the showcase's need not.
  std::erase_if(open, [&by_both](const Entry* level) {
    // Levels that the bot failed are left out as well, so that none enters `by_both` twice and
    // upsets the subtraction below.
    return (level->set != kCampaign && level->set != kGiftBox) || Utils::Contains(by_both, level);
  });
  for (const Entry* level : Unwon(open, Bot::Skill::Casual, kCasualAttempts, options))
    by_both.push_back(level);
  // With 10 levels, 9 of them sound, one unwon by the bot and another by the casual player, this
  // prints 7 of 10.
  fmt::print("{} of {} levels won\n", sound - by_both.size(), levels.size());
  // Levels that failed their checks were never played, so an empty `by_both` is not enough by
  // itself.
  return by_both.empty() && sound == levels.size();
}

bool Soak(const std::vector<Entry>& levels, const Options& options) {
  // With 3 levels, games 0 to 3 play levels 0, 1, 2 and 0 again. `levels` must not be empty, as
  // the remainder is taken by its size.
  const auto level_of = [&levels](std::size_t game) -> const Entry& { return levels[game % levels.size()]; };
  const auto trial = [&](std::size_t game) {
    // From seed 0, games 0 to 7 get 1 to 8 as their third value, and game 8 gets 1 again; it is
    // never 0.
    return Trials::Trial{level_of(game).Design(), options.seed + game,
                         1 + (options.seed + game) % kLatestKill};
  };
  const auto results = Trials::Play(options.games, trial, options.jobs);
  int sound = 0;
  int moves = 0;
  for (std::size_t game = 0; game < results.size(); ++game) {
    sound += IsSound(level_of(game).name, options.seed + game, results[game]);
    moves += results[game].outcome.movesUsed;
  }
  fmt::print("{} of {} games were sound, over {} moves\n", sound, options.games, moves);
  return sound == options.games;
}

}  // namespace nestwell::Levels
