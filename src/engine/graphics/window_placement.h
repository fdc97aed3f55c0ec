#pragma once

#include <glm/vec2.hpp>

#include "engine/graphics/window.h"

struct SDL_Window;

/// How large the game's window opens and where it stands: whole on the display's usable area, in the frame
/// that the desktop draws around it, and never smaller than its smallest text reads unless the display is.
namespace nestwell::WindowPlacement {

/// The size that the window would have on a display large enough: the player's, or a share of the display at
/// the picture's shape, or the picture's own.
glm::ivec2 WantedSize(const WindowShape& shape, glm::ivec2 picture);

/// `wanted`, no larger than the display's usable area, unless it is the size that the player gave.
glm::ivec2 SizeToOpen(const WindowShape& shape, glm::ivec2 wanted);

/// Lets the player shrink the window as far as its smallest text reads, or to `size` if that is smaller.
void SetSmallest(SDL_Window* window, glm::ivec2 size);

/// Makes a window that, in its frame, runs off the display's usable area smaller, and puts it whole in that
/// area; `size` becomes what it then has. False while the desktop has not yet said how wide a frame it draws,
/// which it does only some time after the window opens.
bool FitOnDisplay(SDL_Window* window, glm::ivec2& size);

}  // namespace nestwell::WindowPlacement
