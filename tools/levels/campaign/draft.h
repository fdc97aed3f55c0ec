#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "levels/campaign/figures.h"

namespace nestwell::Levels {

/// A generated level in the making: a shape that mechanics put their pieces on, and the lines that they add.
class Draft {
 public:
  /// What a cell can hold only one of.
  enum class Layer { Piece, Floor, Trim };
  /// From a pattern's character to a mark.
  using Speller = std::function<std::string(char)>;

  /// The seed's last digit is the level's grade: the layout stays, and the colours, layers and amounts grow.
  static constexpr int kGrades = 10;

  Draft(int seed, bool deep);

  int Pick(int count) { return random_.Range(0, count); }
  const Figure& PickFigure(std::string_view kind);

  int ColorCount() const;
  /// `usual`, scaled to the grade.
  int Amount(int usual) const;
  /// For a pattern's digit.
  int Layers(char digit, int most) const;

  std::vector<int2> Cells() const;
  bool IsFree(int2 cell, Layer layer) const;
  /// From the bottom.
  std::vector<int2> Column(int x) const;
  void Put(int2 cell, Layer layer, std::string_view mark);
  /// Puts down the first of a few patterns of that kind that loses at most this share of its pieces to holes
  /// and to other pieces, and says how many it placed. Throws `FormatError` when none fits.
  int Lay(std::string_view kind, Layer layer, const Speller& spell, float loss = 0.2f);

  void AddLine(std::string line) { lines_.push_back(std::move(line)); }
  /// Asks for chips that slide round what blocks them, or rules that out.
  void WantSliding() { wants_sliding_ = true; }
  void ForbidSliding() { may_slide_ = false; }
  /// The rows of a grid, top first, as a level source has them.
  std::string Grid(const std::function<std::string(int2)>& word) const;

  std::string Source() const;

 private:
  struct Cell {
    std::map<Layer, std::string> marks;
  };

  std::vector<int2> Places(const Figure& pattern, int section, Layer layer, float loss) const;
  bool Suits(int2 cell, Layer layer) const;

  Random random_;
  int grade_;
  int height_;
  std::map<int2, Cell> cells_;
  std::vector<std::string> lines_;
  bool wants_sliding_ = false;
  bool may_slide_ = true;
};

}  // namespace nestwell::Levels
