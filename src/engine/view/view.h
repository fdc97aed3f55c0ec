#pragma once

#include <span>
#include <vector>

#include "engine/core/node.h"
#include "engine/graphics/draw_list.h"

/// What the scenes look like from outside: one order, back to front, for both drawing and hitting.
namespace nestwell::View {

void Draw(DrawList& list);

/// The frontmost node that takes a hit at this screen point, or none.
Ref<Node> HitAt(Vec2 screen_point);
/// The same for many points, for about the cost of one.
std::vector<Ref<Node>> HitsAt(std::span<const Vec2> screen_points);

/// Of these components, the one that the order above puts in front: by camera, sorting layer and order, then
/// tree order. Each counts where it stands, shown or not, as long as its node is active; none for no
/// component.
Ref<Component> Frontmost(const std::vector<Ref<Component>>& components);

/// From the world that this node lives in (its camera's or its overlay's) to the screen.
Transform WorldToScreen(const Node& node);

/// Where one node appears, as a position in the world of another: for flights between the board and an
/// overlay.
Vec2 PositionAsSeenBy(const Node& node, const Node& observer);

/// Active, on no disabled canvas, and neither faded nor scaled to nothing.
bool IsVisible(const Node& node);

}  // namespace nestwell::View
