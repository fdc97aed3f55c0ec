#pragma once

#include <string_view>
#include <vector>

#include "engine/core/node.h"

/// The nodes at the top of the files under `originals/`: patterns for `Node::Instantiate`. They are in no
/// scene, get no callbacks and last as long as the game. Each is built when first asked for; a mistake in its
/// file throws `MarkupError`.
namespace nestwell::Originals {

/// None when no original has that name.
Ref<Node> Find(std::string_view name);

/// Those below `originals/<folder>`, by file name and then in file order. An empty folder name gives all.
std::vector<Ref<Node>> InFolder(std::string_view folder);

}  // namespace nestwell::Originals
