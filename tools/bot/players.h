#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bot/bot.h"

/// The players that a level can be rated by, from the strong bot down to a person who plays without planning
/// ahead. Each sees only what is on the board, and the same seed gives the same choices.
namespace nestwell::Bot {

enum class Skill {
  /// `ChooseMove`: weighs goals, blockers, bombs and mixes, one move ahead.
  Bot,
  /// The game's own automatic player: of all the swaps, the one whose match does most for the goals at once.
  Greedy,
  /// Spots a few of the swaps, the way an eye runs over the board, and takes the one of those that the greedy
  /// player would rate highest.
  Casual,
};

inline constexpr std::string_view kSkillNames[] = {"bot", "greedy", "casual"};

std::optional<Skill> SkillNamed(std::string_view name);
std::string_view NameOf(Skill skill);

/// Starts the casual player's own stream, which the board's never draws from.
void SeedChoices(std::uint64_t seed);

/// The move that a player of that skill makes on the running level, or none. Off the swap rule the greedy and
/// the casual player, which know only swaps, play as the bot.
std::optional<Stroke> ChooseMove(Skill skill);

}  // namespace nestwell::Bot
