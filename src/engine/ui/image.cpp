/*
 * Draws a picture in one of three ways: as a single quad, as a nine-slice of up to nine quads, or
 * as a fan for a partial radial fill. `DrawnRect` decides where the picture lies and `CroppedUv`
 * which part of it shows, while `Filled` trims rectangles to the fill. `CutsOf` supplies the
 * nine-slice lines to both drawing and hit testing, so the two agree on where the borders are.
 */
#include "engine/ui/image.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/effect_hooks.h"

namespace nestwell {
namespace {

constexpr float kSolidAlpha = 0.6f;  // above that of any soft shadow or glow

/// By how much a picture's borders along one axis may be scaled and still fit. An axis without borders is
/// scaled whole, and the other axis's borders follow it so that the ends keep their shape.
float BorderScale(float length, float borders, float picture_length, float wanted) {
  return borders > 0 ? std::min(wanted, length / borders) : length / picture_length;
}

/// The four lines along each axis that cut a nine-slice: in the rectangle, and in the picture.
struct Cuts {
  Vec2 at[4];
  Vec2 uv[4];

  Vec2 UvAt(Vec2 point) const {
    Vec2 found{};
    for (const int axis : {0, 1}) {
      // Counts the inner cuts that the point has passed, which gives cell 0, 1 or 2. With cuts at
      // 0, 10, 90 and 100 and picture lines at 0, 0.25, 0.75 and 1, the point 95 falls halfway
      // into cell 2 and maps to 0.875.
      const int cell = (point[axis] > at[1][axis] ? 1 : 0) + (point[axis] > at[2][axis] ? 1 : 0);
      const float share = InverseLerp(at[cell][axis], at[cell + 1][axis], point[axis]);
      found[axis] = Lerp(uv[cell][axis], uv[cell + 1][axis], share);
    }
    return found;
  }
};

Cuts CutsOf(const Image& image, const Rect& rect) {
  const Insets slice = image.sprite.Slice();
  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  const Vec2 picture = image.sprite.Size();
  // One scale serves both axes, so corners are not distorted. A 100 by 40 picture with side
  // borders of 20 and none above or below, drawn at 200 by 20, gets min(1, 0.5): its ends become
  // 10 wide.
  const float scale = std::min(BorderScale(rect.Size().x, low.x + high.x, picture.x, image.sliceScale),
                               BorderScale(rect.Size().y, low.y + high.y, picture.y, image.sliceScale));
  return {{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max},
          {{0, 0}, low / picture, 1.0f - high / picture, {1, 1}}};
}

}  // namespace

void Image::OnAttach() {
  // A zero `sizeDelta` counts as no size only where the anchors coincide; a node with spread
  // anchors keeps what it has.
  if (GetNode().anchorMin == GetNode().anchorMax && GetNode().sizeDelta == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() { GetNode().SetSize(sprite.Size()); }

bool Image::IsSliced() const {
  const Insets slice = sprite.Slice();
  return fit == Fit::Auto && slice.left + slice.right + slice.top + slice.bottom > 0;
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  // The sprite is tested first, as its size is divided by below.
  if (!sprite || fit == Fit::Stretch || fit == Fit::Cover || IsSliced()) return rect;
  const Vec2 ratios = rect.Size() / sprite.Size();
  // The smaller ratio makes the whole picture fit: 50 by 50 in 200 by 100 has ratios 4 and 2 and
  // is drawn at 100 by 100. The pivot then shares out the spare room, so a pivot of 0 puts the
  // picture at the left.
  const Vec2 size = sprite.Size() * std::min(ratios.x, ratios.y);
  return {-GetNode().pivot * size, (1.0f - GetNode().pivot) * size};
}

Rect Image::CroppedUv() const {
  if (fit != Fit::Cover || !sprite) return {{0, 0}, {1, 1}};
  const Vec2 ratios = GetNode().Size() / sprite.Size();
  // The axis with the larger ratio shows whole and the other is cropped evenly about its middle. A
  // square picture in 200 by 100 keeps its full width and the heights from 0.25 to 0.75.
  const Vec2 half = ratios / std::max(ratios.x, ratios.y) * 0.5f;
  return {0.5f - half, 0.5f + half};
}

bool Image::Covers(Vec2 point) const {
  if (!GetNode().LocalRect().Contains(point)) return false;
  const auto filter = Get<HitFilter>();
  // With neither a filter nor `hitByAlpha` the node's whole rectangle takes hits, even beside a
  // contained picture. Where both are present, the filter alone decides.
  if (!sprite || (!hitByAlpha && !filter)) return true;
  const Rect rect = DrawnRect();
  const Vec2 uv = IsSliced() ? CutsOf(*this, rect).UvAt(point) : (point - rect.min) / rect.Size();
  return filter ? filter->TakesHitAt(uv) : sprite.ColorAt(uv).a >= kSolidAlpha;
}

Rect Image::Filled(Rect rect) const {
  // `Radial` counts as horizontal here, but it arrives only with a full fill, when nothing is
  // missing.
  const int axis = fillMode == FillMode::Vertical ? 1 : 0;
  const float missing = rect.Size()[axis] * (1 - Clamp01(fill));
  if (fillReversed) {
    rect.min[axis] += missing;
  } else {
    rect.max[axis] -= missing;
  }
  return rect;
}

void Image::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  if (color.a <= 0 || fill <= 0 || GetNode().LocalRect().IsEmpty()) return;
  const Paint paint{sprite, blend, grey || state.grey};
  // Tested before slicing, so a partial radial fill draws a nine-slice picture stretched whole.
  if (fill < 1 && fillMode == FillMode::Radial) {
    DrawRadial(list, placement, paint);
  } else if (IsSliced()) {
    DrawSliced(list, placement, paint);
  } else {
    // Trimming the rectangle and the picture by the same share cuts the picture instead of
    // squeezing it.
    list.AddQuad(placement, paint, Filled(DrawnRect()), color, Filled(CroppedUv()));
  }
}

// A partly filled nine-slice is drawn shorter rather than cut, so a bar keeps its rounded end.
void Image::DrawSliced(DrawList& list, const Placement& placement, const Paint& paint) const {
  // When the filled part is shorter than its borders, `CutsOf` shrinks them: 20 units left for
  // borders of 40 halves their scale.
  const auto [at, uv] = CutsOf(*this, Filled(GetNode().LocalRect()));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      // An axis without borders has cells of no width or height, which are left out.
      if (!cell(at).IsEmpty()) list.AddQuad(placement, paint, cell(at), color, cell(uv));
    }
  }
}

// A fan whose rim runs along the rectangle's edge, with a point at every corner.
void Image::DrawRadial(DrawList& list, const Placement& placement, const Paint& paint) const {
  constexpr float kStep = 45;
  const Rect rect = DrawnRect();
  const float sweep = 360 * fill;
  std::vector<Vertex> vertices{{rect.Centre(), Vec2(0.5f), color}};
  std::vector<int> indices;
  // Runs until the previous angle has reached the sweep, so the last point lies exactly on it. A
  // fill of 0.3 sweeps 108 degrees and puts points at 0, 45, 90 and 108.
  for (int step = 0; (step - 1) * kStep < sweep; ++step) {
    const float angle = std::min(step * kStep, sweep);
    const Vec2 ray = Direction(90 + (fillReversed ? angle : -angle));
    // Dividing by the larger component pushes the ray out to the edge of a square: 45 degrees
    // becomes (1, 1), a corner. Angles are therefore measured in the picture's square, before it
    // is stretched to the rectangle.
    const Vec2 uv = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    vertices.push_back({rect.min + uv * rect.Size(), uv, color});
    // Vertex 0 is the centre, so this step's rim point has index step + 1 and the previous one has
    // index step.
    if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
  }
  list.AddTriangles(placement, paint, vertices, indices);
}

void Image::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("sprite", sprite);
  schema.Field("fit", fit);
  schema.Field("sliceScale", sliceScale);
  schema.Field("fill", fill);
  schema.Field("fillMode", fillMode);
  schema.Field("fillReversed", fillReversed);
  schema.Field("blend", blend);
  schema.Field("grey", grey);
  schema.Field("blocks", blocks);
  schema.Field("hitByAlpha", hitByAlpha);
}

}  // namespace nestwell
