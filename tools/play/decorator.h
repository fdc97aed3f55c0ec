#pragma once

#include <string>
#include <string_view>

/// Furnishes the open room by real taps. A step that cannot be done throws `Player::Stuck`.
namespace nestwell::Decorator {

/// Goes straight into that room from the menu or another room, downloading it if need be.
void Enter(const std::string& room);

/// Taps the tag of the slot with that display name, and then its buy button.
void Order(std::string_view slot);

/// Orders it, claims its gift if it has one, and confirms that design, counted from 1.
void Buy(std::string_view slot, int design = 1);

/// Plays levels, coming back to the room after each, until the player has that much of its currency.
void Earn(int amount);

/// Buys all that is left, the cheapest on offer first, earning whatever it lacks.
void Furnish();

/// Hears the client out, watches the reveal and claims the reward.
void Claim();

}  // namespace nestwell::Decorator
