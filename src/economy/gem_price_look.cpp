/*
 * Compares the gem balance with the price at every update, so the grey look follows each change
 * without a signal.
 */
#include "economy/gem_price_look.h"

#include "base/saves/game_constants.h"
#include "engine/core/schema.h"

namespace nestwell {

void GemPriceLook::OnUpdate() { grey = GameConstants::Gems < price; }

void GemPriceLook::Describe(Schema& schema) {
  Group::Describe(schema);
  schema.Field("price", price);
}

}  // namespace nestwell
