#include "levels/campaign/curve.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "levels/campaign/generator.h"
#include "levels/report.h"

namespace nestwell::Levels {
namespace {

constexpr std::uint64_t kFirstSeed = 2'000'000;
constexpr int kBand = 100;
/// These are drawn one by one, so each is played often enough to say something by itself.
constexpr int kCloseUpLevels = 140;
constexpr int kCloseUpGames = 40;

/// By level.
using WinRates = std::map<int, double>;

struct Band {
  int first;
  int last;
  double least;
  double most;
  double winRate = 0;
};

Band BandOf(int number) {
  if (number <= kLastGentleLevel) return {1, kLastGentleLevel, 0.85, 1};
  if (number <= kBand) return {kLastGentleLevel + 1, kBand, 0.6, 0.85};
  const int first = (number - 1) / kBand * kBand + 1;
  return {first, first + kBand - 1, 0.35, 0.65};
}

std::vector<Band> Bands(const WinRates& rates) {
  std::vector<Band> bands;
  for (auto level = rates.begin(); level != rates.end();) {
    Band& band = bands.emplace_back(BandOf(level->first));
    int count = 0;
    for (; level != rates.end() && level->first <= band.last; ++level, ++count) band.winRate += level->second;
    band.winRate /= count;
    band.last = std::prev(level)->first;
  }
  return bands;
}

/// One chart of the picture: levels across, win rate up.
class Chart {
 public:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 260;

  Chart(int row, int levels, int tick, std::string_view title)
      : top_(row * kHeight + kMargin), levels_(levels) {
    svg_ = fmt::format("<text x='{}' y='{}' font-size='15'>{}</text>\n", kMargin, top_ - 14, title);
    for (const double rate : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      svg_ +=
          fmt::format("<path d='M{} {:.0f}H{:.0f}' stroke='#ddd'/><text x='6' y='{:.0f}'>{:.0f}%</text>\n",
                      kMargin, Y(rate), X(levels), Y(rate) + 4, rate * 100);
    }
    for (int level = tick; level <= levels; level += tick) {
      svg_ += fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='middle'>{}</text>\n", X(level), Y(0) + 16,
                          level);
    }
  }

  void Add(const Band& band) {
    if (band.first > levels_) return;
    const double left = X(band.first - 1);
    const double width = X(std::min(band.last, levels_)) - left;
    svg_ += fmt::format(
        "<rect x='{:.1f}' y='{:.0f}' width='{:.1f}' height='{:.0f}' fill='#22b1ae' opacity='0.18'/>", left,
        Y(band.most), width, Y(band.least) - Y(band.most));
    svg_ += fmt::format("<path d='M{:.1f} {:.1f}h{:.1f}' stroke='#45264a' stroke-width='2.5'/>\n", left,
                        Y(band.winRate), width);
  }

  void Add(const WinRates& rates) {
    svg_ += "<polyline fill='none' stroke='#f0604d' points='";
    for (const auto& [level, rate] : rates) {
      if (level <= levels_) svg_ += fmt::format("{:.0f},{:.0f} ", X(level - 0.5), Y(rate));
    }
    svg_ += "'/>\n";
  }

  const std::string& Svg() const { return svg_; }

 private:
  static constexpr int kMargin = 44;

  double X(double level) const { return kMargin + (kWidth - 1.5 * kMargin) * level / levels_; }
  double Y(double rate) const { return top_ + (kHeight - 1.6 * kMargin) * (1 - rate); }

  int top_;
  int levels_;
  std::string svg_;
};

std::string Picture(const WinRates& rates, const std::vector<Band>& bands) {
  Chart close_up(0, kCloseUpLevels, kLastGentleLevel,
                 "The bot's win rate on fresh seeds: the first levels, one by one");
  Chart whole(1, bands.back().last, 5 * kBand, "The whole campaign: each band's mean, within its bounds");
  for (const Band& band : bands) {
    close_up.Add(band);
    whole.Add(band);
  }
  close_up.Add(rates);
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
      "font-size='12'>\n"
      "<rect width='100%' height='100%' fill='#fff'/>\n{}{}</svg>\n",
      Chart::kWidth, 2 * Chart::kHeight, close_up.Svg(), whole.Svg());
}

}  // namespace

bool Curve(const std::vector<Entry>& levels, const Options& options) {
  const auto games_of = [&options](const Entry& level) {
    return level.number <= kCloseUpLevels ? kCloseUpGames : options.games;
  };
  std::vector<const Entry*> games;
  for (const Entry& level : levels)
    games.insert(games.end(), level.set == kCampaign ? games_of(level) : 0, &level);
  const auto seed = [&options](std::size_t game) { return kFirstSeed + options.seed + game; };
  const auto trial = [&](std::size_t game) { return Trials::Trial{games[game]->Design(), seed(game)}; };
  const auto results = Trials::Play(games.size(), trial, options.jobs);

  bool sound = !games.empty();
  WinRates rates;
  for (std::size_t game = 0; game < games.size(); ++game) {
    sound &= IsSound(games[game]->name, seed(game), results[game]);
    rates[games[game]->number] += results[game].outcome.won ? 1.0 / games_of(*games[game]) : 0;
  }
  const std::vector<Band> bands = Bands(rates);
  for (const Band& band : bands) {
    const bool within = band.winRate >= band.least && band.winRate <= band.most + 1e-9;
    fmt::print("{:>4}-{:<4} {:3.0f}%{}\n", band.first, band.last, band.winRate * 100,
               within ? "" : " out of bounds");
    sound &= within;
  }
  if (options.write && !bands.empty())
    sound &= Update(SourceFolder() / "../../docs/win_rates.svg", Picture(rates, bands));
  return sound;
}

}  // namespace nestwell::Levels
