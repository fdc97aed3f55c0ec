/*
 * Ties the script's room commands to Decorator, reading each argument by its position after the
 * command's name.
 */
#include "play/decorator.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

// The design may be left out and is then 1, so `buy SLOT` and `buy SLOT 1` do the same.
void Buy(const Step& step) { Decorator::Buy(step.Text(0), step.arguments.size() > 1 ? step.Int(1) : 1); }

constexpr Command kCommands[] = {
    {"enter", "ROOM", "goes straight into a room, downloading it if need be",
     [](const Step& step) { Decorator::Enter(step.Text(0)); }},
    {"buy", "SLOT [1|2|3]", "buys a piece of furniture in that design, and claims its gift", Buy},
    {"earn", "COINS", "plays levels from the room until the player has that many",
     [](const Step& step) { Decorator::Earn(step.Int(0)); }},
    {"furnish", "", "buys all that the room has left, earning what it lacks",
     [](const Step&) { Decorator::Furnish(); }},
    {"claim", "", "claims a completed room's reward", [](const Step&) { Decorator::Claim(); }},
};

}  // namespace

// The span stays valid for the whole run, as the table is static.
std::span<const Command> RoomCommands() { return kCommands; }

}  // namespace nestwell::Play
