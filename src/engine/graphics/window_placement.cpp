#include "engine/graphics/window_placement.h"

#include <algorithm>
#include <optional>

#include <SDL.h>
#include <glm/common.hpp>

namespace nestwell::WindowPlacement {
namespace {

/// The picture is drawn for 1920x1080, and its smallest text is 28 of those rows high. In a window no smaller
/// than this, that text keeps at least 12 pixels, the least at which a desktop's own labels are read with
/// ease. A window of another shape keeps the picture at least as large, within bars.
constexpr glm::ivec2 kSmallestWindow{854, 480};
/// Of the display's usable area, on each side, for a first window: room to spare around it for the desktop.
constexpr float kComfortableShare = 0.75f;

/// Where the window opens, less the desktop's panels. None when the system cannot tell.
std::optional<glm::ivec2> UsableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
  return glm::ivec2(area.w, area.h);
}

}  // namespace

glm::ivec2 WantedSize(const WindowShape& shape, glm::ivec2 picture) {
  using Sizing = WindowShape::Sizing;
  if (shape.sizing == Sizing::Picture) return picture;
  if (shape.sizing == Sizing::Kept) return glm::max(shape.size, kSmallestWindow);
  const auto area = UsableArea();
  if (!area) return picture;
  const glm::vec2 scales = glm::vec2(*area) * kComfortableShare / glm::vec2(picture);
  return glm::max(glm::ivec2(glm::vec2(picture) * std::min(scales.x, scales.y)), kSmallestWindow);
}

glm::ivec2 SizeToOpen(const WindowShape& shape, glm::ivec2 wanted) {
  const auto area = UsableArea();
  return shape.sizing == WindowShape::Sizing::Picture || !area ? wanted : glm::min(wanted, *area);
}

void SetSmallest(SDL_Window* window, glm::ivec2 size) {
  const glm::ivec2 smallest = glm::min(kSmallestWindow, size);
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
}

bool FitOnDisplay(SDL_Window* window, glm::ivec2& size) {
  SDL_Rect area{};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &area) != 0 ||
      SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right == 0) {
    return false;
  }
  const glm::ivec2 room(area.w - left - right, area.h - top - bottom);
  glm::ivec2 corner{};
  SDL_GetWindowPosition(window, &corner.x, &corner.y);
  const bool inside = corner.x - left >= area.x && corner.y - top >= area.y &&
                      corner.x + size.x + right <= area.x + area.w &&
                      corner.y + size.y + bottom <= area.y + area.h;
  if (inside || room.x <= 0 || room.y <= 0) return true;
  size = glm::min(size, room);
  SetSmallest(window, size);
  SDL_SetWindowSize(window, size.x, size.y);
  corner = glm::ivec2(area.x + left, area.y + top) + (room - size) / 2;
  SDL_SetWindowPosition(window, corner.x, corner.y);
  return true;
}

}  // namespace nestwell::WindowPlacement
