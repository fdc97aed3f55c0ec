#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"

/// Reads one of the resources under `scenes/`.
namespace nestwell::SceneFile {

/// What the scene is asked for by: the file's name without its folders and suffix.
std::string_view NameOf(std::string_view file);

/// The scene's tree, outside the world, so that no callback runs. A file may give its scene another name, to
/// stand in for that scene. Throws `MarkupError`.
std::unique_ptr<Node> Build(const std::string& file);

}  // namespace nestwell::SceneFile
