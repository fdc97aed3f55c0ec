#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace nestwell {

/// A text taken apart into its characters and the looks that its tags give them.
struct RichText {
  struct Look {
    float scale = 1;
    bool bold = false;
    std::optional<Color> color;
    Sprite sprite;  ///< stands in place of the span's one character
  };

  struct Span {
    std::size_t begin = 0;  ///< in bytes of `plain`; a span ends where the next begins
    Look look;
  };

  std::string plain;
  std::vector<Span> spans{1};

  /// Anything that is not a known, well-formed tag stays in the text. A size without "%" is measured
  /// against `base_size`.
  static RichText Parse(std::string_view markup, float base_size);

  const Look& LookAt(std::size_t byte) const;
};

}  // namespace nestwell
