/*
 * Adjusts how things look through three components that work independently. The recolouring one
 * bakes a new bitmap at creation, so later changes to its factors do nothing. The sorting one acts
 * at start, and again when `Refresh` is called. The gradient is worked out anew on each draw.
 */
#include "match3/kit/visual_helpers.h"

#include "engine/animation/particles.h"
#include "engine/animation/trail.h"
#include "engine/view/sprite_renderer.h"
#include "gamecore/maths/hsb_color.h"

namespace nestwell {

Color HSVSprite::Shifted(Color color) const {
  HSBColor shifted = HSBColor::FromColor(color);
  // Subtracting the floor wraps the sum into one turn: 0.9 + 0.3 becomes 0.2, and 0.1 - 0.3
  // becomes 0.8.
  shifted.h += hue - std::floor(shifted.h + hue);
  shifted.s = Clamp01(shifted.s * saturation);
  shifted.b = Clamp01(shifted.b * value);
  return shifted.ToColor();
}

void HSVSprite::OnCreate() {
  Sprite& sprite = Get<SpriteRenderer>()->sprite;
  const Vec2 size = sprite.Size();
  Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y), {}};
  // Pixels are appended from the highest row down, and the added half samples each at its centre.
  for (int row = bitmap.height - 1; row >= 0; --row) {
    for (int column = 0; column < bitmap.width; ++column) {
      const Color color = Shifted(sprite.ColorAt((Vec2(column, row) + 0.5f) / size));
      for (const float channel : {color.r, color.g, color.b, color.a}) {
        bitmap.pixels.push_back(static_cast<std::uint8_t>(std::lround(channel * UINT8_MAX)));
      }
    }
  }
  sprite = Sprite::FromBitmap(std::move(bitmap));
}

void HSVSprite::Describe(Schema& schema) {
  schema.Field("hue", hue);
  schema.Field("saturation", saturation);
  schema.Field("value", value);
}

void SetSortingLayer::Refresh() {
  // The order must match `SortingLayerType`, whose value is the index. A renderer the node lacks
  // leaves a null entry, and then nothing is sorted.
  const Ref<Drawable> renderers[] = {Get<Drawable>(), Get<Particles>(), Get<Trail>(), Get<SpriteRenderer>()};
  if (const auto& renderer = renderers[static_cast<int>(type)]) sorting.ApplyTo(*renderer);
}

void SetSortingLayer::Describe(Schema& schema) {
  schema.Field("type", type);
  schema.Field("sorting", sorting);
}

void UIGradient::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  DrawList plain;
  Image::Draw(plain, {}, state);
  // With no vertices there would be no lowest and highest to take below.
  if (plain.Batches().empty()) return;
  const int axis = GradientType == Type::Horizontal ? 0 : 1;
  std::vector<Vertex> vertices = plain.Vertices();
  const auto [lowest, highest] =
      std::ranges::minmax(vertices, {}, [axis](const Vertex& v) { return v.position[axis]; });
  for (Vertex& vertex : vertices) {
    // With positions from 0 to 200 and no offset, a vertex at 50 gets 0.25. Vertically the colours
    // swap, because the lowest vertex is the bottom, where `EndColor` belongs.
    const float t =
        InverseLerp(lowest.position[axis], highest.position[axis], vertex.position[axis]) - Offset;
    vertex.color = axis == 0 ? Lerp(StartColor, EndColor, t) : Lerp(EndColor, StartColor, t);
  }
  list.AddTriangles(placement, plain.Batches().front().paint, vertices, plain.Indices());
}

void UIGradient::Describe(Schema& schema) {
  Image::Describe(schema);
  schema.Field("GradientType", GradientType);
  schema.Field("Offset", Offset);
  schema.Field("StartColor", StartColor);
  schema.Field("EndColor", EndColor);
}

}  // namespace nestwell
