#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

/// One finger and the back key, as they stand in this frame. Positions are screen pixels from the bottom
/// left. A press and its release never share a frame, and both are seen here whatever widget they fall on.
namespace nestwell::Input {

Vec2 Position();
/// Only in the frame it happens.
bool WasPressed();
bool WasReleased();
/// From the frame of the press until that of the release, which it excludes.
bool IsHeld();
/// Whether the pointer is on something that takes hits.
bool IsOverInterface();

/// Screens should override `Component::OnBack` instead, which spares a screen the press that opened it.
bool WasBackPressed();
/// Keeps the next frame's back key from every `OnBack`; for an overlay to call while it covers the game.
void WithholdBack();
/// A debug key by its name, such as "H", "Space" or "PageUp". Always false without the developer switch.
bool WasKeyPressed(std::string_view key);
/// What was typed in this frame; a backspace is '\b' and the return key '\n'.
const std::string& Typed();

// Where events come in, from the window or a tool. They take effect in order, from the next frame on.

void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Scroll(float notches);
void PressKey(std::string key);
void Type(std::string text);

/// Takes this frame's events and hands them to widgets and listeners.
void Dispatch();

}  // namespace nestwell::Input
