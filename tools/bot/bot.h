#pragma once

#include <optional>
#include <vector>

#include "gamecore/maths/grid.h"

/// A player about as good as an attentive person: it weighs the goals, the blockers beside a match, and the
/// making and mixing of bombs, one move at a time. It does not know which chips will fall.
namespace nestwell::Bot {

/// The cells that a finger passes over: two for a swap, one for a tap, two or more for a chain.
using Stroke = std::vector<int2>;

/// The best move that the running level allows, or none.
std::optional<Stroke> ChooseMove();

}  // namespace nestwell::Bot
