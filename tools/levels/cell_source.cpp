/*
 * Reads one board word from left to right into a cell: content marks are tried first, then single
 * signs for walls, emptiness, teleport exits and colour. Marks and signs may be followed by a
 * number, which `TakeNumber` consumes. What depends on the whole word, namely the default chip,
 * the clash of chip and emptiness, and the colour, is settled after the last sign.
 */
#include "levels/cell_source.h"

#include <charconv>

#include <fmt/core.h>

#include "levels/notation.h"

namespace nestwell::Levels {
namespace {

/// Reads a word mark by mark.
class CellReader {
 public:
  CellReader(std::string_view word, const SourceLine& line) : word_(word), rest_(word), line_(line) {}

  CellSource Read() {
    while (!rest_.empty()) {
      if (const Mark* mark = MarkAt(rest_)) {
        rest_.remove_prefix(mark->spelling.size());
        AddContent(*mark);
      } else {
        ReadSign();
      }
    }
    // A cell that has no chip and is not marked empty gets the content of ".", so that mark need
    // not be written beside others.
    if (!cell_.slot.chip() && !empty_) AddContent(*MarkAt("."));
    if (cell_.slot.chip() && empty_) Reject("a chip where there can be none");
    // Colour waits until here so that its letter may stand before or after the mark it colours.
    for (SlotContent& entry : cell_.slot.content) {
      if (MarkOf(entry)->colored) entry["color"].ItemColor = color_;
    }
    return cell_;
  }

 private:
  void ReadSign() {
    const char sign = rest_.front();
    rest_.remove_prefix(1);
    switch (sign) {
      case '|': cell_.wallLeft = true; break;
      case '_': cell_.wallBelow = true; break;
      case 'o': empty_ = true; break;
      case 't': cell_.teleportOut = TakeNumber().value_or(0); break;
      default:
        // 'a' to 'f' become the `ItemColor` values 0 to 5, so this relies on that enum's order. A
        // later letter replaces an earlier one.
        if (sign < 'a' || sign > 'f') Reject(fmt::format("the unknown mark {}", sign));
        color_ = static_cast<ItemColor>(sign - 'a');
    }
  }

  void AddContent(const Mark& mark) {
    SlotContent entry(mark.original, mark.type);
    if (mark.layers > 0) {
      // No number means one layer. For a mark of at most 3 layers, 2 is taken, while 0 and 4 are
      // rejected.
      entry["layer"].SetInt(TakeNumber().value_or(1));
      if (entry["layer"].Int() < 1 || entry["layer"].Int() > mark.layers) Reject("too many layers, or none");
    }
    if (mark.direction != Side::Null) entry["direction"].SetInt(static_cast<int>(mark.direction));
    if (mark.original == kTeleport) cell_.teleportIn = TakeNumber().value_or(0);
    // A numbered generator only records its line and adds no content to the slot; one without a
    // number goes on as ordinary content.
    if (mark.original == kGenerator) {
      cell_.source = TakeNumber();
      if (cell_.source) return;
    }

    // A solid mark rules out a chip just as 'o' does.
    empty_ = empty_ || mark.solid;
    // Modifiers may share a cell if their names differ; of any other type there can be only one.
    const auto rivals = [&](const SlotContent& other) {
      return other.name == entry.name ||
             (other.type == entry.type && entry.type != SlotContent::Type::Modifier);
    };
    if (std::ranges::any_of(cell_.slot.content, rivals)) Reject("two of a kind");
    if (mark.IsBig()) {
      cell_.bigObject = std::move(entry);
    } else {
      cell_.slot.content.push_back(std::move(entry));
    }
  }

  std::optional<int> TakeNumber() {
    int number = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), number);
    // `rest_` moves on only after a number was read, so a missing one leaves the next mark
    // untouched.
    if (error != std::errc()) return {};
    rest_ = {end, rest_.end()};
    return number;
  }

  [[noreturn]] void Reject(std::string_view what) const {
    line_.Reject(fmt::format("{} has {}", word_, what));
  }

  std::string_view word_;
  std::string_view rest_;
  // Held by reference: the line must outlive the reader.
  const SourceLine& line_;
  CellSource cell_;
  ItemColor color_ = ItemColor::Unknown;
  bool empty_ = false;
};

}  // namespace

CellSource CellSource::Parse(std::string_view word, const SourceLine& line) {
  return CellReader(word, line).Read();
}

}  // namespace nestwell::Levels
