#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/failure.h"

/// Reading XML that may come from anywhere, and writing it.
namespace nestwell::Xml {

inline constexpr int kMaxDepth = 64;

/// Fills `document`, or leaves it empty and says why, beginning "line N: ". A document type is refused, and
/// so is nesting beyond `kMaxDepth`, which makes it safe to walk the result by recursion.
[[nodiscard]] Failure Parse(std::string_view text, pugi::xml_document& document);

/// The line of `text`, counted from 1, on which a node parsed from it begins.
int LineOf(std::string_view text, pugi::xml_node node);

/// The node on one line, with no declaration.
std::string ToString(pugi::xml_node node);

}  // namespace nestwell::Xml
