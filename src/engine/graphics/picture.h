#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/graphics/frame_tunables.h"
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
  using Wanted = std::map<Picture*, std::set<Rendition>>;
  /// How long texels and textures outlive their last use.
  static constexpr std::chrono::seconds kKeptFor = FrameTunables::kKeptFor;

  /// Gives the texels halved that many times, or null for a damaged file.
  using Decoder = std::function<std::shared_ptr<const Texels>(int halvings)>;

  /// `decode` makes them from the original. It may be called again after they were dropped, and on any
  /// thread. So may `decode_half`, where a copy at half the size was made beforehand: it then stands in for
  /// the full size in every halved rendition.
  Picture(std::string name, const PngHeader& header, Decoder decode, Decoder decode_half = {});
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return {header_.width, header_.height}; }
  Insets Slice() const { return header_.slice; }

  /// A backdrop, a wall or the like.
  bool IsLarge() const;
  bool IsOpaque() const { return header_.opaque && !damaged_; }
  /// Unlike its address, never that of an earlier picture.
  std::uint64_t Serial() const { return serial_; }

  /// Never null and never empty.
  std::shared_ptr<const Texels> GetTexels(Rendition rendition = {});

  /// Whether the texels of that rendition are at hand, so that asking for them costs no decoding.
  bool Holds(Rendition rendition) const { return renditions_.contains(rendition); }

  /// The same for one who keeps a copy: the picture holds on to them only if that is cheap and useful.
  std::shared_ptr<const Texels> TakeTexels(Rendition rendition);

  /// Keeps the texels that were made from aging, for a painter that asks for them on every changed frame
  /// only.
  void KeepInUse() { last_use_ = CacheClock::now(); }

  /// Makes the texels that are about to be asked for, several pictures at a time.
  static void Prepare(const Wanted& wanted);
  /// Frees the texels of every picture that has not been asked for them since then.
  static void DropUnusedSince(CacheClock::time_point oldest);

 private:
  /// Touches nothing but this picture.
  void Make(const std::set<Rendition>& wanted);
  /// The held rendition in colour with the least detail that still serves one halved that many times.
  std::optional<Rendition> HeldFor(int halvings) const;
  std::shared_ptr<const Texels> Decode(int halvings) const;
  void NoteUse();
  int Pixels() const { return header_.width * header_.height; }

  std::string name_;
  PngHeader header_;
  Decoder decode_;
  Decoder decode_half_;
  std::map<Rendition, std::shared_ptr<const Texels>> renditions_;
  CacheClock::time_point last_use_;
  std::uint64_t serial_;
  bool damaged_ = false;
  bool reported_ = false;
};

}  // namespace nestwell
