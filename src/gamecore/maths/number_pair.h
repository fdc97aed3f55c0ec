#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "gamecore/format_error.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// The text form "(a,b)" that coordinates and ranges share.
struct NumberPairForm {
  std::string_view typeName;
  std::string_view numberName;
  /// What a number may be written with.
  std::string_view characters;
  bool blanksAfterComma = false;

  /// The first such pair anywhere in the text whose halves `parse` accepts. Throws `FormatError` for none.
  template <class Number>
  std::pair<Number, Number> Find(std::string_view raw,
                                 std::optional<Number> (*parse)(std::string_view)) const {
    for (auto open = raw.find('('); open != std::string_view::npos; open = raw.find('(', open + 1)) {
      const auto halves = HalvesAt(raw.substr(open + 1));
      if (!halves) continue;
      const auto first = parse(halves->first);
      const auto second = parse(halves->second);
      if (first && second) return {*first, *second};
    }
    throw Rejection(raw);
  }

  std::optional<std::pair<std::string_view, std::string_view>> HalvesAt(std::string_view text) const;
  FormatError Rejection(std::string_view raw) const;
};

}  // namespace nestwell::inline Quorvin::inline GameCore
