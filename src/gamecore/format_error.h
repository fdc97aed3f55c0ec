#pragma once

#include <stdexcept>

namespace nestwell::inline Quorvin::inline GameCore {

/// Thrown for a text (a coordinate, a range, a level, a save) that is not in the form it should have.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace nestwell::inline Quorvin::inline GameCore
