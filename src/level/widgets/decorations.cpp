/*
 * Keeps small decorations in line with the game: hearts follow the player's lives each frame, a
 * panel has the camera fit itself again when enabled, and a node gets a random pose once, when
 * created.
 */
#include "level/widgets/decorations.h"

#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "match3/presentation/game_camera.h"

namespace nestwell {
namespace {

// Equal ends count as unset, so a range from 2 to 2 gives the fallback and not 2.
float DrawFrom(FloatRange range, float otherwise) {
  return range.interval() == 0 ? otherwise : Random::Cosmetic().Range(range.min, range.max);
}

float Opacity(int number, CurrentUser& user) {
  const int lives = user.Item(ItemID::life);
  // With 3 lives and more to refill, hearts 0 to 2 are solid, heart 3 shows the refill's progress
  // and heart 4 is invisible.
  if (user.lifeSystem.IsFull() || number < lives) return 1;
  return number == lives ? user.lifeSystem.GetLifeProgression() : 0;
}

}  // namespace

void Heart::OnCreate() {
  image = Get<Image>();
  image->color.a = 1;
}

void Heart::OnUpdate() {
  if (CurrentUser::main) image->color.a = Opacity(number, *CurrentUser::main);
}

void Heart::Describe(Schema& schema) { schema.Field("number", number); }

void UIGamePanelResize::OnEnable() {
  if (GameCamera::main) GameCamera::main->OnScreenResize();
}

void RandomTransform::OnCreate() {
  Node& node = GetNode();
  node.rotation += DrawFrom(rotationZ, 0);
  node.scale.x = DrawFrom(scaleX, node.scale.x);
  node.scale.y = DrawFrom(scaleY, node.scale.y);
  // One draw multiplies both axes, so it comes last and keeps their proportions.
  node.scale *= DrawFrom(scale, 1);
}

void RandomTransform::Describe(Schema& schema) {
  schema.Field("rotationZ", rotationZ);
  schema.Field("scaleX", scaleX);
  schema.Field("scaleY", scaleY);
  schema.Field("scale", scale);
}

}  // namespace nestwell
