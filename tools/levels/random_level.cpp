/*
 * Draws random level sources from a seed until one is sound. Each draft comes from a fresh Mixer,
 * whose features add marks to a shared map of cells and lines to a shared set; Draft then prints
 * both as one source. Features do not look out for each other: Put drops marks that a cell cannot
 * take, and RandomLevel throws away drafts that fail to parse or have problems.
 */
#include "levels/random_level.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/cell_source.h"
#include "levels/level_check.h"
#include "levels/level_source.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

/// Something strewn over the board, and a line that goes with it.
struct Strewn {
  std::string_view mark;
  /// The most layers; 0 for none.
  int layers;
  // Limits the tries, not the marks on the board: Put may refuse one, or two may hit the same
  // cell.
  int most;
  std::string_view line;
};

// Each row is equally likely. The layers must stay within what kMarks allows for the mark.
constexpr Strewn kStrewn[] = {
    {"G", 3, 20, "goal glass"},
    {"M", 3, 16, "goal dirt"},
    {"I", 0, 5, "goal ice"},
    {"W", 5, 6, "goal sandwiches"},
    {"C", 4, 5, "goal locks"},
    {"L", 0, 3, "goal lava"},
    {"S", 0, 6, "drop S 0.08"},
    {"P", 0, 4, "drop P 0.05"},
    {"D", 25, 2, "drop D 0.01"},
    {"~", 0, 3, ""},
    {"#", 0, 3, "physic realistic"},
    {"_", 0, 4, "physic realistic"},
    {"|", 0, 8, ""},
    {"o", 0, 6, ""},
    {"Q", 0, 1, "physic realistic"},
};

class Mixer {
 public:
  // The size is drawn through Between, which uses random_, so random_ must be declared before
  // size_.
  explicit Mixer(Random& random) : random_(random), size_{Between(5, 9), Between(5, 9)} {}

  /// It may well be unsound.
  std::string Draft() {
    // Strew fills six of the sixteen places, so it comes up six times as often as any other
    // feature.
    static constexpr void (Mixer::* kFeatures[])() = {
        &Mixer::Strew, &Mixer::Strew,     &Mixer::Strew,       &Mixer::Strew,   &Mixer::Strew, &Mixer::Strew,
        &Mixer::Holes, &Mixer::River,     &Mixer::Teleport,    &Mixer::Bears,   &Mixer::Soda,  &Mixer::Source,
        &Mixer::Timer, &Mixer::Realistic, &Mixer::Ingredients, &Mixer::Gravity,
    };
    // Swap has four chances in five; tap and chain share the rest evenly.
    const std::string_view rule = Between(1, 5) > 1 ? "swap" : Between(0, 1) ? "tap" : "chain";
    // Must come before the features, which find the top row from size_.y, and before Gravity
    // prints a grid of that height.
    if (Between(1, 8) == 1) Deepen();
    Bombs(rule);
    for (int count = Between(2, 5); count > 0; --count)
      (this->*kFeatures[Between(1, std::ssize(kFeatures)) - 1])();
    return fmt::format("rule {}\nmoves {}\ncolors {}\ngoal colors {}\n{}\nboard\n{}", rule, Between(8, 16),
                       Between(4, 6), Between(10, 90), Strings::Join(Utils::ToList(lines_), "\n"),
                       Grid(cells_, "."));
  }

 private:
  // Both ends are included, while Range stops short of its upper bound, hence the + 1.
  int Between(int least, std::ptrdiff_t most) { return random_.Range(least, static_cast<int>(most) + 1); }
  int2 AnyCell() { return {Between(0, size_.x - 1), Between(0, size_.y - 1)}; }

  /// Passes over a cell that cannot take the mark.
  void Put(int2 at, std::string_view mark) {
    // The mark joins what the cell already holds, and the whole word is tested: "M" put on "G2" is
    // tried as "G2M". A cell off the board may be stored too, but Grid never prints it.
    const std::string word = cells_[at] + std::string(mark);
    try {
      CellSource::Parse(word, {});
      cells_[at] = word;
    } catch (const FormatError&) {
      return;
    }
  }

  std::string Grid(const std::map<int2, std::string>& words, std::string_view otherwise) const {
    std::string text;
    // Rows are printed from the top down, as y grows upwards.
    for (int y = size_.y - 1; y >= 0; --y, text += '\n') {
      for (int x = 0; x < size_.x; ++x) {
        const auto word = words.find({x, y});
        text +=
            fmt::format("  {:<5}", word == words.end() || word->second.empty() ? otherwise : word->second);
      }
    }
    return text;
  }

  void Deepen() {
    // Takes the height before it grows: a board of 7 rows gets "window 7" and ends up with 9 to 15
    // rows.
    lines_.insert({fmt::format("window {}", size_.y), "goal glass"});
    size_.y += Between(2, 8);
    for (int count = 0; count < 3; ++count) Put(AnyCell(), "G");
  }

  void Bombs(std::string_view rule) {
    // K stands twice in the longer list to be drawn twice as often.
    const auto kinds = Strings::Split(rule == "tap" ? "H2 V2 B2 K3" : "H V X B R K K2 K3", ' ');
    // Close together, so that they mix.
    const int2 centre = AnyCell();
    for (int count = Between(0, 8); count > 0; --count) {
      Put(centre + int2{Between(-1, 1), Between(-2, 2)}, Utils::GetRandom(kinds, random_));
    }
  }

  void Strew() {
    const Strewn& kind = kStrewn[Between(1, std::ssize(kStrewn)) - 1];
    for (int count = Between(1, kind.most); count > 0; --count) {
      Put(AnyCell(),
          std::string(kind.mark) + (kind.layers > 0 ? std::to_string(Between(1, kind.layers)) : ""));
    }
    // Added even if every mark was refused. The set keeps one copy when several kinds bring the
    // same line.
    lines_.emplace(kind.line);
  }

  void Holes() {
    // Written without Put, so a hole wipes out whatever the cell held, even one end of a teleport.
    for (int count = Between(1, 8); count > 0; --count) cells_[AnyCell()] = "-";
  }

  // Sends the flow clockwise round the edge of a rectangle. The strict comparisons give each
  // corner a single mark: a loop of 2 by 2 has ">" and "v" above, "^" and "<" below.
  void River() {
    const area loop{AnyCell(), {Between(2, 4), Between(2, 4)}};
    for (const int2 at : loop.GetPoints()) {
      if (at.y == loop.up() && at.x < loop.right()) Put(at, ">");
      if (at.x == loop.right() && at.y > loop.down()) Put(at, "v");
      if (at.y == loop.down() && at.x > loop.left()) Put(at, "<");
      if (at.x == loop.left() && at.y < loop.up()) Put(at, "^");
    }
  }

  void Teleport() {
    // The shared number pairs the two ends, and keeps them apart from those of another teleport.
    const int number = Between(1, 999);
    Put({AnyCell().x, 0}, fmt::format("T{}", number));
    Put({AnyCell().x, size_.y - 1}, fmt::format("t{}", number));
  }

  void Bears() {
    const int2 at = AnyCell();
    const bool small = Between(0, 1) == 1;
    Put(at, small ? "Y2" : "Y");
    // Lays dirt under every cell of the bear, so these sizes must match those of Y2 and Y in
    // kMarks.
    for (const int2 cell : area{at, small ? int2{1, 2} : int2{2, 3}}.GetPoints()) Put(cell, "M");
    lines_.insert("goal bears");
  }

  void Ingredients() {
    for (int x = 0; x < size_.x; ++x) Put({x, 0}, "E");
    Put(AnyCell(), "N");
    lines_.insert({"goal ingredients 3 2", "drop N"});
  }

  void Soda() { lines_.insert({fmt::format("goal soda {}", Between(0, 2)), "drop F 0.05"}); }
  void Timer() { lines_.insert(fmt::format("goal timer {}", Between(15, 90))); }
  void Realistic() { lines_.insert("physic realistic"); }

  void Source() {
    // The number ties this mark to the source line below.
    Put({AnyCell().x, size_.y - 1}, "+1");
    lines_.insert("source 1 . 6 a 2 S 1 R 0.3");
  }

  void Gravity() {
    // The set drops only identical entries, so a second grid with another direction has to be kept
    // out here.
    if (Utils::Contains(lines_, [](const std::string& line) { return line.starts_with("gravity"); })) return;
    // Keyword and grid form one entry, so that sorting the set cannot part them.
    lines_.insert("gravity\n" + Grid({}, Utils::GetRandom(Strings::Split("^ < > <v", ' '), random_)));
  }

  Random& random_;
  int2 size_;
  std::map<int2, std::string> cells_;
  std::set<std::string> lines_;
};

}  // namespace

std::string RandomLevel(std::uint64_t seed) {
  // One generator serves all drafts. Seeding it anew for each would repeat the same failed draft
  // for ever.
  for (Random random(seed);;) {
    const std::string source = Mixer(random).Draft();
    try {
      if (Problems(ParseLevel(source)).empty()) return source;
    } catch (const FormatError&) {
      continue;  // such as a teleport whose far end became a hole: the next draft may be sound
    }
  }
}

}  // namespace nestwell::Levels
