/*
 * Makes the text of a level from a seed. The constructor splits the seed into a grade and a random
 * start and cuts the board's cells out of a shape; `Lay` then covers them with patterns, one for
 * each square section, and `Put` records each mark under its layer. `Source` finally writes the
 * colours, the collected lines and the grid. Pieces that clash or patterns that do not fit end in
 * a `FormatError`.
 */
#include "levels/campaign/draft.h"

#include <algorithm>

#include <fmt/core.h>

#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

struct Grade {
  int colors;
  /// Of the usual amounts.
  int percent;
  /// Layers for a pattern's 1, 2 and 3.
  int layers[3];
};

// The percentage climbs within each colour count and drops when a colour is added: 150 with four
// colours is followed by 65 with five.
constexpr Grade kGradeTable[Draft::kGrades] = {
    {4, 80, {1, 1, 1}},  {4, 110, {1, 1, 2}}, {4, 150, {1, 2, 3}}, {5, 65, {1, 1, 1}},  {5, 80, {1, 1, 2}},
    {5, 100, {1, 2, 3}}, {5, 125, {2, 2, 3}}, {5, 160, {2, 3, 4}}, {5, 210, {3, 4, 5}}, {6, 130, {2, 3, 4}},
};

constexpr int kPatternsTried = 12;
constexpr int kSide = Figure::kSide;

}  // namespace

// Neighbouring seeds differ in grade and share their random start until the grades wrap round:
// with ten grades, seed 37 is grade 7 from random seed 3. The seed must not be negative, as its
// remainder indexes the grade table.
Draft::Draft(int seed, bool deep)
    : random_(seed / kGrades), grade_(seed % kGrades), height_(deep ? 2 * kSide : kSide) {
  const Figure& drawn = PickFigure("shape");
  // Most shapes are pictures, which look best the right way up.
  const Figure shape = Pick(4) == 0 ? drawn.UpsideDown() : drawn;
  const Figure below = shape.UpsideDown();
  for (const int2 cell : area{{}, {kSide, height_}}.GetPoints()) {
    // Naming the cell is enough to create it without marks; a position never created is a hole. In
    // a deep draft the upper square takes the shape and the lower one its turned copy, while in a
    // plain one `height_ - kSide` is 0 and only the shape is used.
    if ((cell.y < height_ - kSide ? below : shape).At(cell) != '-') cells_[cell];
  }
  if (deep) AddLine(fmt::format("window {}", kSide));
}

const Figure& Draft::PickFigure(std::string_view kind) {
  const auto figures = Figure::OfKind(kind);
  return figures[Pick(static_cast<int>(figures.size()))];
}

int Draft::ColorCount() const { return kGradeTable[grade_].colors; }

// Adding 50 rounds to the nearest whole: a usual 5 at 65% is 375 / 100, so 3. Even the smallest
// amount stays at 1.
int Draft::Amount(int usual) const { return std::max((usual * kGradeTable[grade_].percent + 50) / 100, 1); }

// The digit must be 1, 2 or 3, as it indexes the grade's layers; `most` caps what the piece can
// bear.
int Draft::Layers(char digit, int most) const {
  return std::min(kGradeTable[grade_].layers[digit - '1'], most);
}

std::vector<int2> Draft::Cells() const {
  std::vector<int2> all;
  all.reserve(cells_.size());
  for (const auto& [position, cell] : cells_) all.push_back(position);
  return all;
}

// Trim marks may pile up on one cell, while any other layer takes a single one.
bool Draft::IsFree(int2 cell, Layer layer) const {
  return cells_.contains(cell) && (layer == Layer::Trim || !cells_.at(cell).marks.contains(layer));
}

std::vector<int2> Draft::Column(int x) const {
  return Utils::Where(Cells(), [x](int2 cell) { return cell.x == x; });
}

void Draft::Put(int2 cell, Layer layer, std::string_view mark) {
  if (!IsFree(cell, layer)) throw FormatError("two pieces want " + cell.ToString());
  cells_[cell].marks[layer] += mark;
}

/// A match must be able to pass through the cell, and nothing may stand where chips come in.
bool Draft::Suits(int2 cell, Layer layer) const {
  // With a neighbour on this side, the cell needs either a second one beyond it or one on the
  // opposite side to make three in a row.
  const auto in_line = [&](Side side) {
    const auto has = [&](int steps) { return cells_.contains(cell + Utils::ToInt2(side) * steps); };
    return has(1) && (has(2) || has(-1));
  };
  // `IsFree` comes first: it proves that the cell exists, so its column is not empty when `back()`
  // is called.
  return IsFree(cell, layer) && Utils::Contains(Utils::straightSides, in_line) &&
         (layer != Layer::Piece || Column(cell.x).back() != cell);
}

// An empty result means that the pattern is refused. With 20 wanted cells and a loss of 0.25, up
// to 5 may be unfit and the rest are returned; a sixth refuses them all.
std::vector<int2> Draft::Places(const Figure& pattern, int section, Layer layer, float loss) const {
  const auto wanted = Utils::Where(area{{0, section}, {kSide, kSide}}.GetPoints(),
                                   [&](int2 cell) { return pattern.At(cell) != '.'; });
  const auto places = Utils::Where(wanted, [&](int2 cell) { return Suits(cell, layer); });
  const auto lost = static_cast<float>(wanted.size() - places.size());
  return lost <= loss * static_cast<float>(wanted.size()) ? places : std::vector<int2>();
}

int Draft::Lay(std::string_view kind, Layer layer, const Speller& spell, float loss) {
  int placed = 0;
  for (int section = 0; section < height_; section += kSide) {
    std::vector<int2> places;
    // A refused pattern puts nothing down, so another can be tried on the same cells. After twelve
    // refusals it throws, and what was laid in earlier sections stays.
    for (int tries = 0; places.empty(); ++tries) {
      if (tries == kPatternsTried) throw FormatError(fmt::format("no {} fits", kind));
      const Figure& drawn = PickFigure(kind);
      const Figure pattern =
          (kind == "carpet" || kind == "dots") && Pick(4) == 0 ? drawn.UpsideDown() : drawn;
      places = Places(pattern, section, layer, loss);
      for (const int2 cell : places) Put(cell, layer, spell(pattern.At(cell)));
    }
    placed += static_cast<int>(places.size());
  }
  return placed;
}

std::string Draft::Grid(const std::function<std::string(int2)>& word) const {
  std::map<int2, std::string> words;
  std::size_t widest = 1;
  // All words are made before any row is written, since the widest sets the width of every column.
  for (const auto& [position, cell] : cells_)
    widest = std::max(widest, (words[position] = word(position)).size());
  std::string text;
  // The greatest y is written first, so y grows upwards on the board.
  for (int y = height_ - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < kSide; ++x)
      row += fmt::format(" {:<{}}", words.contains({x, y}) ? words[{x, y}] : "-", widest);
    text += fmt::format("\n  {}", Strings::Trim(row));
  }
  return text;
}

std::string Draft::Source() const {
  const auto word = [this](int2 position) {
    std::string marks;
    for (const auto& [layer, mark] : cells_.at(position).marks) marks += mark;
    // A dot is a cell without marks, unlike the dash that `Grid` writes for a hole.
    return marks.empty() ? "." : marks;
  };
  // Sliding needs both flags, so either can prevent it. No line break follows `board`, because
  // `Grid` starts each row with one.
  return fmt::format("colors {}\n{}\n{}board{}\n", ColorCount(), Strings::Join(lines_, "\n"),
                     wants_sliding_ && may_slide_ ? "physic realistic\n" : "", Grid(word));
}

}  // namespace nestwell::Levels
