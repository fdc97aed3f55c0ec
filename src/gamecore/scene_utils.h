#pragma once

#include <vector>

#include "engine/core/node.h"

namespace nestwell::inline Quorvin::inline GameCore::Utils {

/// The children go at the end of the frame; when `immediate`, they also leave the node and stop at once.
void DestroyChilds(Node& node, bool immediate = false);

/// The children in order; with `all`, each is followed by its own descendants.
std::vector<Ref<Node>> AllChild(Node& node, bool all = true);
std::vector<Ref<Node>> AndAllChild(Node& node, bool all = true);

/// Puts the node at its parent's origin, unturned and unscaled.
void Reset(Node& node);

}  // namespace nestwell::inline Quorvin::inline GameCore::Utils
