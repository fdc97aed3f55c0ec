/*
 * Splits the text after an opening parenthesis into the two halves of a pair, and words the error
 * for text that holds no usable pair.
 */
#include "gamecore/maths/number_pair.h"

#include <algorithm>

#include <fmt/core.h>

namespace nestwell::inline Quorvin::inline GameCore {
namespace {

/// Cuts the leading run of those characters off the text.
std::string_view TakeRun(std::string_view& text, std::string_view characters) {
  // If the whole text belongs to the run, the search gives npos and `substr` takes everything.
  const std::string_view run = text.substr(0, text.find_first_not_of(characters));
  text.remove_prefix(run.size());
  return run;
}

}  // namespace

// Checks the shape only. A half may be empty or read "1.2.3"; `Find` leaves that to `parse`. The
// halves are views into the caller's text.
std::optional<std::pair<std::string_view, std::string_view>> NumberPairForm::HalvesAt(
    std::string_view text) const {
  const std::string_view first = TakeRun(text, characters);
  if (!text.starts_with(',')) return std::nullopt;
  text.remove_prefix(1);
  if (blanksAfterComma) TakeRun(text, " \t\r\n");
  const std::string_view second = TakeRun(text, characters);
  if (!text.starts_with(')')) return std::nullopt;
  return std::pair{first, second};
}

FormatError NumberPairForm::Rejection(std::string_view raw) const {
  return FormatError(fmt::format("Can't to parse \"{0}\" to {1} format. It must have next format: ({2},{2})",
                                 raw, typeName, numberName));
}

}  // namespace nestwell::inline Quorvin::inline GameCore
