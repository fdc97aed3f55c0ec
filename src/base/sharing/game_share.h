#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/graphics/sprite.h"

/// Recommends the game through the share sheet, always in the same words.
namespace nestwell::GameShare {

void ShareText();

/// With a picture, which is first written to "MyImage.png" in the data folder. When that fails nothing is
/// shared.
void SharePng(std::string_view png);

/// The same for one of the game's own pictures, once the frame has been drawn.
Task SaveAndShare(Sprite picture);

/// Replaces "MyImage.png" with the picture and gives its path; empty when it cannot be written.
std::filesystem::path WritePicture(const Sprite& picture);

}  // namespace nestwell::GameShare
