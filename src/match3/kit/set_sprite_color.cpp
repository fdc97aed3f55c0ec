/*
 * Applies a chip colour to the one drawable that `target` selects on the node. `component` finds
 * that drawable, and `SetColor` then either tints it or replaces its picture with the one listed
 * in `sprites`. Only sprite renderers and images have a picture to replace.
 */
#include "match3/kit/set_sprite_color.h"

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/animation/trail.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/sprite_renderer.h"

namespace nestwell {
namespace {

/// Null for what shows no picture of its own.
Sprite* PictureOf(const Ref<Drawable>& drawable) {
  // The pointer leads into the component itself, so writing through it changes what is drawn.
  if (const auto renderer = drawable.As<SpriteRenderer>()) return &renderer->sprite;
  if (const auto image = drawable.As<Image>()) return &image->sprite;
  return nullptr;
}

}  // namespace

void SetSpriteColor::SpriteInfo::Describe(Schema& schema) {
  schema.Field("color", color);
  schema.Field("sprite", sprite);
}

// Looked up on every call, so a change of `target` takes effect at once.
Ref<Drawable> SetSpriteColor::component() const {
  switch (target) {
    case Target::Sprite: return Get<SpriteRenderer>();
    case Target::Image: return Get<Image>();
    case Target::Text: return Get<Text>();
    case Target::ParticleSystem: return Get<Particles>();
    case Target::TrailRenderer: return Get<Trail>();
  }
  return {};
}

Color SetSpriteColor::color() const {
  const Ref<Drawable> driven = component();
  return driven ? driven->color : kWhite;
}

Sprite SetSpriteColor::sprite() const {
  const Sprite* picture = PictureOf(component());
  return picture != nullptr ? *picture : Sprite();
}

// Gives none while the action is tinting, even if a picture is listed. The first entry for a
// colour wins.
Sprite SetSpriteColor::GetSprite(ItemColor color) const {
  const auto found = std::ranges::find(sprites, color, &SpriteInfo::color);
  return action == Action::ChangeSprite && found != sprites.end() ? found->sprite : Sprite();
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha) {
  const Ref<Drawable> driven = component();
  if (!driven) return;
  if (action == Action::ChangeColor) {
    const Color tint = RealColors::Get(itemColor);
    // By default only the hue changes: a drawable at alpha 0.4 stays at 0.4 whatever the tint's
    // own alpha.
    driven->color = changeAlpha ? tint : tint.WithAlpha(driven->color.a);
    // A trail has a separate end colour, which would otherwise keep the previous tint.
    if (const auto trail = driven.As<Trail>()) trail->endColor = driven->color;
  } else if (Sprite* picture = PictureOf(driven); picture != nullptr && GetSprite(itemColor)) {
    *picture = GetSprite(itemColor);
  }
}

void SetSpriteColor::SetColorBelow(Node& node, ItemColor itemColor) {
  for (const auto& each : node.GetAllInChildren<SetSpriteColor>(Include::Inactive)) each->SetColor(itemColor);
}

void SetSpriteColor::Describe(Schema& schema) {
  schema.Field("target", target);
  schema.Field("action", action);
  schema.Field("sprites", sprites);
}

}  // namespace nestwell
