/*
 * Parses XML with pugixml under limits on size, document type and depth, and names the line of a
 * fault. `Load` does the checks, and `Parse` clears what it leaves behind on failure.
 */
#include "platform/text/xml.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

namespace nestwell::Xml {
namespace {

int LineAt(std::string_view text, std::ptrdiff_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

/// Stops at the first node that is not allowed.
struct Inspector : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    // `traverse` returns only whether it finished, so the node is kept for the message.
    last = node;
    // Top-level nodes have depth 0, so 64 levels pass. Text is a node too and takes a level.
    return node.type() != pugi::node_doctype && depth() < kMaxDepth;
  }

  pugi::xml_node last;
};

Failure Load(std::string_view text, pugi::xml_document& document) {
  if (text.size() > kMaxBytes) return fmt::format("line 1: the document is larger than {} bytes", kMaxBytes);
  // By default pugixml drops a document type silently, and the inspector would never see it.
  const unsigned options = pugi::parse_default | pugi::parse_doctype;
  const auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) return fmt::format("line {}: {}", LineAt(text, result.offset), result.description());

  Inspector inspector;
  if (document.traverse(inspector)) return std::nullopt;
  const bool is_doctype = inspector.last.type() == pugi::node_doctype;
  return fmt::format("line {}: {}", LineOf(text, inspector.last),
                     is_doctype ? "A document type is not allowed" : "Elements are nested too deeply");
}

}  // namespace

Failure Parse(std::string_view text, pugi::xml_document& document) {
  Failure failure = Load(text, document);
  // A refused document has been fully loaded by then, and a failed parse can leave part of a tree.
  if (failure) document.reset();
  return failure;
}

int LineOf(std::string_view text, pugi::xml_node node) { return LineAt(text, node.offset_debug()); }

std::string ToString(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace nestwell::Xml
