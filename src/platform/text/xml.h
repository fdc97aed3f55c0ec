#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/failure.h"

/// Reading XML that may come from anywhere, and writing it.
namespace nestwell::Xml {

inline constexpr int kMaxDepth = 64;
/// Larger than any document the game reads (the largest, a language's texts, is under 100 kB).
inline constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

/// Fills `document`, or leaves it empty and says why, beginning "line N: ". A document type is refused, and
/// so are nesting beyond `kMaxDepth`, which makes it safe to walk the result by recursion, and text longer
/// than `kMaxBytes`, which is not parsed at all.
[[nodiscard]] Failure Parse(std::string_view text, pugi::xml_document& document);

/// The line of `text`, counted from 1, on which a node parsed from it begins.
int LineOf(std::string_view text, pugi::xml_node node);

/// The node on one line, with no declaration.
std::string ToString(pugi::xml_node node);

}  // namespace nestwell::Xml
