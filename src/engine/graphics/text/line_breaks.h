#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pango/pango.h>

namespace nestwell {

/// Where a text's lines may not end, by its language's own rules, given to Pango as the stretches inside
/// which it must not break: each word as the language's dictionary finds it, a Korean word between blanks, a
/// Japanese phrase, and a Polish one-letter word with the word after it. Overlapping stretches are merged,
/// so that no line ends where one of them begins inside another.
class LineBreaks {
 public:
  /// Adds the stretches of `text` to `attributes`; with `tail`, also all that follows that byte, which keeps
  /// the end of the text on one line.
  static void KeepWhole(const std::string& text, std::string_view language, std::optional<std::size_t> tail,
                        PangoAttrList* attributes);
};

}  // namespace nestwell
