/*
 * Shrinks or shifts parts of a room at start, and leaves them alone unless the screen is
 * ultra-wide.
 */
#include "rooms/wide_screen_fixes.h"

#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"

namespace nestwell {
namespace {

constexpr float kUltraWideScale = 0.901f;

}  // namespace

void RoomScaler::OnStart() {
  if (GameConstants::isUltraWideDevice()) GetNode().scale = Vec2(kUltraWideScale);
}

void RoomShifter::OnStart() {
  if (!GameConstants::isUltraWideDevice()) return;
  // Replaces the position, while the button's is adjusted: a height of -100 raises the button by
  // 100 within the node.
  GetNode().anchoredPosition = {0, height_};
  if (blueprintButton) blueprintButton->anchoredPosition.y -= height_;
}

void RoomShifter::Describe(Schema& schema) { schema.Field("blueprintButton", blueprintButton); }

}  // namespace nestwell
