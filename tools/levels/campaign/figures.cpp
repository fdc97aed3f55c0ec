/*
 * Reads the figure files once into lists by kind and hands out views of them. Rows are stored
 * bottom first, and a row given as its left half is completed by reflection. The lists do not
 * change after that, so a returned span stays valid until the program ends.
 */
#include "levels/campaign/figures.h"

#include <map>

#include "gamecore/format_error.h"
#include "levels/catalogue.h"
#include "levels/source_line.h"

namespace nestwell::Levels {
namespace {

constexpr int kHalf = Figure::kSide / 2 + 1;

/// A wall on a cell's left is, in the mirror, on the left of the next cell.
std::string Mirrored(const std::string& half) {
  // `facing` is the cell that this one reflects, and `beyond` is its right neighbour, whose left
  // wall ends up here. "..|.." becomes "..|....|.": the wall between cells 1 and 2 returns between
  // 6 and 7.
  std::string row = half;
  for (int x = kHalf; x < Figure::kSide; ++x) {
    const char facing = half[Figure::kSide - 1 - x];
    const char beyond = half[Figure::kSide - x];
    const bool below = facing == '_' || facing == 'L';
    if (beyond == '|' || beyond == 'L') {
      row += below ? 'L' : '|';
    } else {
      row += below ? '_' : facing == '|' ? '.' : facing == '<' ? '>' : facing == '>' ? '<' : facing;
    }
  }
  return row;
}

Figure ReadFigure(const SourceLine& heading, std::size_t column) {
  Figure figure;
  for (auto line = heading.body.rbegin(); line != heading.body.rend(); ++line) {
    const std::string& row = line->Word(column);
    if (row.size() != kHalf && row.size() != Figure::kSide) line->Reject(row + " is neither 5 nor 9 wide");
    figure.rows.push_back(row.size() == kHalf ? Mirrored(row) : row);
  }
  return figure;
}

auto ReadFigures() {
  std::map<std::string, std::vector<Figure>, std::less<>> figures;
  for (const char* file : {"recipes/shapes.txt", "recipes/patterns.txt"}) {
    for (const SourceLine& heading : SourceLine::Split(ReadSource(file))) {
      // The first word is the kind, and each further one stands for a column of rows below it, so
      // a heading of four words gives three figures.
      for (std::size_t column = 0; column + 1 < heading.words.size(); ++column) {
        figures[heading.Word(0)].push_back(ReadFigure(heading, column));
      }
    }
  }
  return figures;
}

}  // namespace

std::span<const Figure> Figure::OfKind(std::string_view kind) {
  static const auto figures = ReadFigures();
  const auto found = figures.find(kind);
  if (found == figures.end()) throw FormatError("there are no figures of the kind " + std::string(kind));
  return found->second;
}

}  // namespace nestwell::Levels
