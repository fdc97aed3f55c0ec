/*
 * Decides cell by cell whether a special chip may be generated, and builds the parameter names for
 * those settings.
 */
#include "match3/content/generators/generation_masks.h"

#include "engine/core/random.h"
#include "gamecore/text_utils.h"

namespace nestwell {

std::string GeneratedWithProbability::KeyFor(std::string_view chip_name) {
  return Utils::FormatText(keyFormat, {chip_name});
}

bool GeneratedWithProbability::CanItBeGenerated(int2 position) const {
  const float chance = GetMask(position);
  // A cell without a chance takes nothing from the game's random stream, and a draw of exactly 0
  // cannot pass there.
  return chance > 0 && Random::Game().Value() <= chance;
}

std::string GeneratedWithCondition::KeyFor(std::string_view chip_name) {
  return Utils::FormatText(keyFormat, {chip_name});
}

}  // namespace nestwell
