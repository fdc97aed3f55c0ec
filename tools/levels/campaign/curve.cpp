#include "levels/campaign/curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "bot/trials.h"
#include "levels/campaign/aims.h"
#include "levels/campaign/curve_picture.h"
#include "levels/game_lines.h"
#include "levels/report.h"
#include "levels/seed_ranges.h"
#include "platform/files.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

constexpr int kBand = 100;
constexpr int kLastGentleLevel = 20;
/// The games that refitting rates a level by, which have a sampling error of their own.
constexpr double kRatingGames = 200;
/// A level farther off its aim than the tolerance and so many standard deviations of chance fails alone.
constexpr double kFarOff = 4;
/// How far above the misses that chance explains the count may go, in standard deviations.
constexpr double kMostSurplus = 2;
/// A band is judged by a wave's worth of its levels at least, which spans its hard and its easy ones.
constexpr int kLeastInBand = 7;

Band BandOf(const Entry& level) {
  if (level.set == kGiftBox)
    return {.set = std::string(kGiftBox), .first = 1, .last = 15, .least = 0.3, .most = 0.65};
  const int number = level.number;
  if (number <= kLastGentleLevel) return {.first = 1, .last = kLastGentleLevel, .least = 0.85, .most = 1};
  if (number <= kBand) return {.first = kLastGentleLevel + 1, .last = kBand, .least = 0.55, .most = 0.8};
  const int first = (number - 1) / kBand * kBand + 1;
  return {.first = first, .last = first + kBand - 1, .least = 0.3, .most = 0.45};
}

/// The casual player's, and the bot's if it played, by level.
struct Measured {
  std::vector<const Entry*> levels;
  std::vector<double> casual;
  std::vector<double> bot;
  /// The casual games of each level.
  std::vector<int> games;
};

/// A peak is measured by more games, as its band is narrow.
int GamesFor(const Entry& level, const Options& options) {
  return Aims::IsPeak(level) ? std::max(options.games, Aims::kPeakGames) : options.games;
}

double RatingGames(const Entry& level) { return Aims::IsPeak(level) ? Aims::kPeakGames : kRatingGames; }

/// The bot's games only tell whether it wins nearly all, so it plays a peak no more than any other level.
std::vector<double> WinRates(const std::vector<const Entry*>& levels, Bot::Skill skill,
                             const Options& options, GameLines& lines, bool& sound) {
  const auto games_for = [&](const Entry& level) {
    return skill == Bot::Skill::Casual ? GamesFor(level, options) : options.games;
  };
  // Each game's level, and its place among that level's games.
  std::vector<std::pair<std::size_t, int>> games;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    for (int game = 0; game < games_for(*levels[level]); ++game) games.emplace_back(level, game);
  }
  const auto seed = [&](std::size_t game) { return SeedRanges::kCurve + options.seed + games[game].second; };
  const auto trial = [&](std::size_t game) {
    return Trials::Trial{.design = levels[games[game].first]->Design(), .seed = seed(game), .skill = skill};
  };
  const auto results = Trials::Play(games.size(), trial, options.jobs);
  std::vector<double> rates(levels.size());
  for (std::size_t game = 0; game < results.size(); ++game) {
    const Entry& level = *levels[games[game].first];
    sound &= IsSound(level.name, seed(game), results[game]);
    rates[games[game].first] += results[game].outcome.won ? 1.0 / games_for(level) : 0;
    lines.Add(level, seed(game), level.Design().movesCount, results[game].outcome);
  }
  return rates;
}

/// The standard deviation of a level's measured rate about its aim, by the errors of its rating and of
/// this measure.
double ErrorOf(const Entry& level, int games) {
  const double aim = Aims::For(level);
  return std::sqrt(aim * (1 - aim) * (1 / RatingGames(level) + 1.0 / games));
}

/// Prints the levels that miss their aim, and says how many do, and how many of them lie so far off that
/// chance cannot explain it.
std::pair<std::size_t, std::size_t> Misses(const Measured& measured) {
  std::size_t misses = 0;
  std::size_t far = 0;
  for (std::size_t index = 0; index < measured.levels.size(); ++index) {
    const Entry& level = *measured.levels[index];
    const double aim = Aims::For(level);
    const double rate = measured.casual[index];
    if (std::abs(rate - aim) <= Aims::kTolerance + 1e-9 && rate + 1e-9 >= Aims::kHardest) continue;
    ++misses;
    const bool beyond =
        std::abs(rate - aim) > Aims::kTolerance + kFarOff * ErrorOf(level, measured.games[index]) &&
        !(Aims::IsGentle(level) && rate > aim);
    far += beyond;
    fmt::print("{:<16} {:3.0f}% against an aim of {:.0f}%{}{}\n", level.name, rate * 100, aim * 100,
               rate + 1e-9 < Aims::kHardest ? ", under the least" : "", beyond ? ", beyond chance" : "");
  }
  return {misses, far};
}

/// The mean of the peaks, and how many lie in their band.
void PrintPeaks(const Measured& measured) {
  int peaks = 0;
  int within = 0;
  double sum = 0;
  for (std::size_t index = 0; index < measured.levels.size(); ++index) {
    if (!Aims::IsPeak(*measured.levels[index])) continue;
    const double rate = measured.casual[index];
    ++peaks;
    sum += rate;
    within += rate >= Aims::kPeakLeast - 1e-9 && rate <= Aims::kPeakMost + 1e-9;
  }
  if (peaks > 0)
    fmt::print("{} peaks at {:.0f}% on average, {} of them from {:.0f} to {:.0f}%\n", peaks,
               sum / peaks * 100, within, Aims::kPeakLeast * 100, Aims::kPeakMost * 100);
}

/// Even a level whose true rate is its aim lies 10 points off now and then, by the errors of the rating and
/// of this measure, most often near 50%. So many misses, and a few more, are chance.
double AllowedMisses(const Measured& measured) {
  double expected = 0;
  for (std::size_t index = 0; index < measured.levels.size(); ++index) {
    const double error = ErrorOf(*measured.levels[index], measured.games[index]);
    expected += std::erfc(Aims::kTolerance / (error * std::numbers::sqrt2));
  }
  return expected + kMostSurplus * std::sqrt(expected);
}

/// The mean of the band's aims, and the share of its levels that are peaks.
std::pair<double, double> AimsOf(const Band& band) {
  const int last =
      band.set == kCampaign ? std::min(band.last, GameConstants::maxNumberOfMatch3Levels) : band.last;
  double aims = 0;
  int peaks = 0;
  for (int number = band.first; number <= last; ++number) {
    const Entry level{.set = band.set, .number = number};
    aims += Aims::For(level);
    peaks += Aims::IsPeak(level);
  }
  const int levels = last - band.first + 1;
  return {aims / levels, static_cast<double>(peaks) / levels};
}

/// A band's mean for the casual player is told by the levels played: the mean of all its levels' aims, and
/// how far those played lie off theirs, the peaks' and the others' each for their share of the band. Where
/// every level was played it is their mean; a sample with more peaks in it than the band has, such as one
/// that plays every peak, is not taken for a harder band. The bot's is the mean of what it played.
std::vector<Band> Bands(const Measured& measured) {
  std::vector<Band> bands;
  // For each band: how far its played peaks and its other played levels lie off their aims, summed, and how
  // many levels the bot played.
  struct Played {
    double peaksOff = 0;
    int peaks = 0;
    double othersOff = 0;
    int others = 0;
    int bots = 0;
  };
  std::vector<Played> played;
  for (std::size_t index = 0; index < measured.levels.size(); ++index) {
    const Entry& level = *measured.levels[index];
    const Band band = BandOf(level);
    if (bands.empty() || bands.back().set != band.set || bands.back().first != band.first) {
      bands.push_back(band);
      bands.back().last = 0;
      played.emplace_back();
    }
    const double off = measured.casual[index] - Aims::For(level);
    if (Aims::IsPeak(level)) {
      played.back().peaksOff += off;
      ++played.back().peaks;
    } else {
      played.back().othersOff += off;
      ++played.back().others;
    }
    if (!measured.bot.empty() && !std::isnan(measured.bot[index])) {
      bands.back().botWinRate += measured.bot[index];
      ++played.back().bots;
    }
    bands.back().last = std::max(bands.back().last, level.number);
    ++bands.back().count;
  }
  for (std::size_t index = 0; index < bands.size(); ++index) {
    Band& band = bands[index];
    const Played& of = played[index];
    const auto [aim, peak_share] = AimsOf(BandOf(Entry{.set = band.set, .number = band.first}));
    const double all_off = (of.peaksOff + of.othersOff) / (of.peaks + of.others);
    const double peak_off = of.peaks > 0 ? of.peaksOff / of.peaks : all_off;
    const double other_off = of.others > 0 ? of.othersOff / of.others : all_off;
    band.winRate = aim + peak_share * peak_off + (1 - peak_share) * other_off;
    band.botWinRate = of.bots > 0 ? band.botWinRate / of.bots : kNotPlayed;
  }
  return bands;
}

bool Draw(const Measured& measured, const std::vector<Band>& bands) {
  std::vector<LevelRates> rates;
  for (std::size_t index = 0; index < measured.levels.size(); ++index)
    rates.push_back({*measured.levels[index], Aims::For(*measured.levels[index]), measured.casual[index],
                     measured.bot.empty() ? kNotPlayed : measured.bot[index]});
  return Update(SourceFolder() / "../../docs/win_rates.svg", Picture(rates, bands));
}

}  // namespace

bool Plot(const std::vector<Entry>& levels, const std::filesystem::path& lines) {
  const auto text = Files::Read(lines);
  if (!text) return Report(lines.string(), {"cannot read it"});
  // Wins and games of each level, for the casual player and the bot.
  std::map<std::string, std::array<int, 4>, std::less<>> tally;
  for (const std::string& line : Strings::Split(*text, '\n')) {
    const auto cells = Strings::Split(line, '\t');
    if (cells.size() < 4 || cells[0] == "level") continue;
    const int player = cells[2] == Bot::NameOf(Bot::Skill::Casual) ? 0
                       : cells[2] == Bot::NameOf(Bot::Skill::Bot)  ? 2
                                                                   : -1;
    if (player < 0) continue;
    std::array<int, 4>& counts = tally[cells[0]];
    counts[player] += cells[3] == "1";
    ++counts[player + 1];
  }
  Measured measured;
  for (const Entry& level : levels) {
    const auto counts = tally.find(level.name);
    if (counts == tally.end() || counts->second[1] == 0) continue;
    measured.levels.push_back(&level);
    measured.casual.push_back(static_cast<double>(counts->second[0]) / counts->second[1]);
    measured.bot.push_back(counts->second[3] > 0 ? static_cast<double>(counts->second[2]) / counts->second[3]
                                                 : kNotPlayed);
    measured.games.push_back(counts->second[1]);
  }
  if (measured.levels.empty()) return Report(lines.string(), {"it has no casual games on these levels"});
  return Draw(measured, Bands(measured));
}

std::vector<double> BandWinRates(const std::vector<const Entry*>& levels, const std::vector<double>& rates) {
  Measured measured{.levels = levels, .casual = rates};
  std::vector<double> means;
  for (const Band& band : Bands(measured)) means.push_back(band.winRate);
  return means;
}

bool Curve(const std::vector<Entry>& levels, const Options& options) {
  Measured measured;
  for (const Entry& level : levels) {
    if (level.set != kCampaign && level.set != kGiftBox) continue;
    measured.levels.push_back(&level);
    measured.games.push_back(GamesFor(level, options));
  }
  bool sound = !measured.levels.empty();
  GameLines casual_lines(Bot::Skill::Casual);
  GameLines bot_lines(Bot::Skill::Bot);
  measured.casual = WinRates(measured.levels, Bot::Skill::Casual, options, casual_lines, sound);
  if (options.write) measured.bot = WinRates(measured.levels, Bot::Skill::Bot, options, bot_lines, sound);

  const auto [misses, far] = Misses(measured);
  const double allowed = AllowedMisses(measured);
  const bool few_misses = static_cast<double>(misses) <= allowed && far == 0;
  fmt::print("{} of {} levels within {:.0f} points of their aim, {} off where chance explains {:.1f}{}{}\n",
             measured.levels.size() - misses, measured.levels.size(), Aims::kTolerance * 100, misses, allowed,
             far > 0 ? fmt::format(", {} beyond chance", far) : "",
             static_cast<double>(misses) <= allowed ? "" : ": too many");
  sound &= few_misses;
  PrintPeaks(measured);
  const std::vector<Band> bands = Bands(measured);
  for (const Band& band : bands) {
    const bool judged = band.count >= kLeastInBand;
    const bool within = !judged || (band.winRate >= band.least - 1e-9 && band.winRate <= band.most + 1e-9);
    const std::string bot =
        measured.bot.empty() ? "" : fmt::format(", the bot {:.0f}%", band.botWinRate * 100);
    fmt::print("{:<9}{:>4}-{:<4} {:3.0f}%{}{}\n", band.set, band.first, band.last, band.winRate * 100, bot,
               !judged  ? " (too few levels to judge)"
               : within ? ""
                        : " out of bounds");
    sound &= within;
  }
  if (!options.lines.empty()) sound &= Update(options.lines, casual_lines.Text() + bot_lines.Rows());
  if (options.write && !bands.empty()) sound &= Draw(measured, bands);
  return sound;
}

}  // namespace nestwell::Levels
