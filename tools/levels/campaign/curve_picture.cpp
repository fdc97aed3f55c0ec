/*
 * Turns measured win rates into one SVG text with three charts stacked in rows. Each `Chart`
 * writes its title, grid and ticks when built, and its two `Add` overloads then append bands or
 * lines to the same string, so the order of calls is the order of painting. `Picture` sets the
 * scales from the bands, sends bands and levels to the charts of their set, and joins the three
 * fragments only when all are drawn.
 */
#include "levels/campaign/curve_picture.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace nestwell::Levels {
namespace {

constexpr int kCloseUpLevels = 140;
constexpr int kCloseUpTick = 20;
/// Ticks on the whole campaign: by the hundred up to a thousand levels, and by the five hundred beyond.
constexpr int kFewLevels = 1000;
constexpr int kShortTick = 100;
constexpr int kLongTick = 500;
constexpr const char* kCasualColour = "#f0604d";
constexpr const char* kBotColour = "#22b1ae";
constexpr const char* kAimColour = "#45264a";

/// One chart of the picture: levels across, win rate up.
class Chart {
 public:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 260;

  // `X` divides by `levels_`, so it is kept at 1 or more. The title goes into the markup as it
  // stands, so it must not hold `<` or `&`.
  Chart(int row, int levels, int tick, std::string_view title)
      : top_(row * kHeight + kMargin), levels_(std::max(levels, 1)) {
    svg_ = fmt::format("<text x='{}' y='{}' font-size='15'>{}</text>\n", kMargin, top_ - 14, title);
    for (const double rate : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      svg_ +=
          fmt::format("<path d='M{} {:.0f}H{:.0f}' stroke='#ddd'/><text x='6' y='{:.0f}'>{:.0f}%</text>\n",
                      kMargin, Y(rate), X(levels_), Y(rate) + 4, rate * 100);
    }
    for (int level = tick; level <= levels_; level += tick) {
      svg_ += fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='middle'>{}</text>\n", X(level), Y(0) + 16,
                          level);
    }
  }

  // A band covers its levels from the left edge of the first to the right edge of the last, cut
  // off at the chart's end. On a chart of 140 levels, a band from 101 to 200 starts at X(100),
  // about 640, and stops at X(140) = 878.
  void Add(const Band& band) {
    // Past this check the band starts on the chart, so the width below cannot be negative.
    if (band.first > levels_) return;
    const double left = X(band.first - 1);
    const double width = X(std::min(band.last, levels_)) - left;
    svg_ += fmt::format(
        "<rect x='{:.1f}' y='{:.0f}' width='{:.1f}' height='{:.0f}' fill='#22b1ae' opacity='0.12'/>", left,
        Y(band.most), width, Y(band.least) - Y(band.most));
    for (const auto& [rate, colour] :
         {std::pair{band.winRate, kCasualColour}, {band.botWinRate, kBotColour}}) {
      // NaN marks a player without games; formatted into the path it would be no valid number.
      if (std::isnan(rate)) continue;
      svg_ += fmt::format("<path d='M{:.1f} {:.1f}h{:.1f}' stroke='{}' stroke-width='2.5'/>\n", left, Y(rate),
                          width, colour);
    }
  }

  /// A line through one value of each level, at its number.
  void Add(const std::vector<std::pair<int, double>>& points, const char* colour, bool dashed = false) {
    svg_ += fmt::format("<polyline fill='none' stroke='{}'{} points='", colour,
                        dashed ? " stroke-dasharray='4 3'" : "");
    for (const auto& [level, rate] : points) {
      // A level without a rate is left out, so the line runs straight from its neighbour before to
      // the one after. The point lies in the middle of the level's slot: level 1 spans 0 to 1 and
      // is drawn at 0.5.
      if (level <= levels_ && !std::isnan(rate))
        svg_ += fmt::format("{:.0f},{:.0f} ", X(level - 0.5), Y(rate));
    }
    svg_ += "'/>\n";
  }

  const std::string& Svg() const { return svg_; }

 private:
  static constexpr int kMargin = 44;

  // Takes an edge between levels, not a level's number: 0 is the left end, 44, and `levels_` the
  // right end, 878. As `level` is a double, the division keeps its fraction.
  double X(double level) const { return kMargin + (kWidth - 1.5 * kMargin) * level / levels_; }
  // SVG counts y downwards, so a rate of 1 lies at `top_` and a rate of 0 lies 189.6 below it,
  // which leaves room for the tick labels above the next row's title.
  double Y(double rate) const { return top_ + (kHeight - 1.6 * kMargin) * (1 - rate); }

  int top_;
  int levels_;
  std::string svg_;
};

/// The casual player's, the bot's and the aim of each level of the set.
void AddLevels(Chart& chart, const std::vector<LevelRates>& levels, std::string_view set) {
  std::vector<std::pair<int, double>> casual, bot, aim;
  for (const LevelRates& each : levels) {
    // Both sets number their levels from 1, so without this check they would share one line.
    if (each.level.set != set) continue;
    casual.emplace_back(each.level.number, each.casual);
    bot.emplace_back(each.level.number, each.bot);
    aim.emplace_back(each.level.number, each.aim);
  }
  // The casual player's line comes last, so that it lies over the others where they cross.
  chart.Add(aim, kAimColour, true);
  chart.Add(bot, kBotColour);
  chart.Add(casual, kCasualColour);
}

}  // namespace

std::string Picture(const std::vector<LevelRates>& levels, const std::vector<Band>& bands) {
  // Stays 1 when no campaign band is given, which still makes valid, empty charts.
  int last = 1;
  for (const Band& band : bands) {
    if (band.set == kCampaign) last = std::max(last, band.last);
  }
  Chart close_up(
      0, std::min(last, kCloseUpLevels), kCloseUpTick,
      "First tries won on fresh seeds: the first levels, one by one, against the casual player's aim");
  Chart whole(1, last, last <= kFewLevels ? kShortTick : kLongTick,
              "The whole campaign: each band's mean, within its bounds");
  Chart gift_box(2, 15, 1, "The gift box");
  for (const Band& band : bands) {
    if (band.set == kCampaign) {
      close_up.Add(band);
      whole.Add(band);
    } else {
      gift_box.Add(band);
    }
  }
  AddLevels(close_up, levels, kCampaign);
  AddLevels(gift_box, levels, kGiftBox);
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
      "font-size='12'>\n"
      "<rect width='100%' height='100%' fill='#fff'/>\n"
      "<text x='{}' y='14' text-anchor='end'><tspan fill='{}'>casual player</tspan> · "
      "<tspan fill='{}'>bot</tspan> · <tspan fill='{}'>casual player's aim (dashed)</tspan></text>\n"
      "{}{}{}</svg>\n",
      Chart::kWidth, 3 * Chart::kHeight, Chart::kWidth - 10, kCasualColour, kBotColour, kAimColour,
      close_up.Svg(), whole.Svg(), gift_box.Svg());
}

}  // namespace nestwell::Levels
