#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/graphics/draw_list.h"

namespace nestwell {

class Camera;

/// A named band of the drawing order. The game defines the bands, back to front; "Default" has rank 0.
struct SortingLayer {
  int rank = 0;

  static void Define(std::vector<std::string> names);
  /// Throws for a name that is not defined.
  static SortingLayer Parse(std::string_view name);

  auto operator<=>(const SortingLayer&) const = default;
};

/// What a node inherits from those above it about being seen and touched.
struct ViewState {
  const Camera* camera = nullptr;  ///< null on an overlay canvas
  bool visible = true;
  bool overlay = false;
  bool grouped = false;  ///< drawn in tree order, at the group's layer and order
  SortingLayer sortingLayer;
  int order = 0;
  float opacity = 1;
  bool grey = false;
  bool takesHits = true;
  std::optional<Rect> clip;  ///< in the world
  float squash = 1;          ///< scales how the node looks about its centre, leaving its placement alone
};

/// A component that changes how its node and everything below it are seen, while it is enabled.
class ViewModifier : public Component {
 public:
  /// Also called while disabled, for those that hide their nodes then.
  virtual void Modify(ViewState& state) const = 0;
};

/// The part of a node that stops the pointer, so that nothing behind it is hit.
class HitArea {
 public:
  /// The point is in the node's own units.
  virtual bool IsHitAt(Vec2 point) const = 0;

 protected:
  ~HitArea() = default;
};

/// A component that draws. On a canvas or in a sorting group things are drawn in tree order; elsewhere by
/// sorting layer, then `order`, then tree order.
class Drawable : public Component {
 public:
  Color color;
  SortingLayer sortingLayer;
  int order = 0;

  /// Draws in the node's own units. `placement.tint` carries the inherited opacity, but not `color`.
  virtual void Draw(DrawList& list, const Placement& placement, const ViewState& state) const = 0;

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
