#include "play/decorator.h"
#include "play/player.h"
#include "play/script.h"
#include "rooms/game_manager.h"

namespace nestwell::Play {
namespace {

void Buy(const Step& step) { Decorator::Buy(step.Text(0), step.arguments.size() > 1 ? step.Int(1) : 1); }

void Furnish(const Step& /*step*/) {
  int bought = 0;
  do {
    Player::RunUntil("a price tag", [] { return !Decorator::NextSlot().empty(); });
    Decorator::Buy(Decorator::NextSlot(), 1 + bought++ % kDesignsPerSlot);
  } while (!GameManager::instance->LevelComplete());
}

constexpr Command kCommands[] = {
    {"buy", "SLOT [1|2|3]", "buys a piece of furniture in that design, and claims its gift", Buy},
    {"furnish", "", "buys all that the room has left", Furnish},
};

}  // namespace

std::span<const Command> RoomCommands() { return kCommands; }

}  // namespace nestwell::Play
