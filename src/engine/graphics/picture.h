#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/graphics/png.h"
#include "engine/graphics/texels.h"

namespace nestwell {

/// One of the forms in which a picture is drawn.
struct Rendition {
  int halvings = 0;
  bool grey = false;

  auto operator<=>(const Rendition&) const = default;
};

/// What a `Sprite` refers to. It makes its texels when they are asked for and forgets them when they have
/// not been for a while; only the renderers need to know of it.
class Picture {
 public:
  using CacheClock = std::chrono::steady_clock;
  /// How long texels and textures outlive their last use.
  static constexpr std::chrono::seconds kKeptFor{10};

  /// `decode` gives the full-size texels, and may be called again after they were dropped.
  Picture(std::string name, const PngHeader& header, std::function<std::shared_ptr<const Texels>()> decode);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return {header_.width, header_.height}; }
  Insets Slice() const { return header_.slice; }

  /// Never null and never empty.
  std::shared_ptr<const Texels> GetTexels(Rendition rendition = {});

  /// Frees the texels of every picture that has not been asked for them lately.
  static void DropUnused();

 private:
  std::shared_ptr<const Texels> Make(Rendition rendition);

  std::string name_;
  PngHeader header_;
  std::function<std::shared_ptr<const Texels>()> decode_;
  std::map<Rendition, std::shared_ptr<const Texels>> renditions_;
  CacheClock::time_point last_use_;
};

}  // namespace nestwell
