#pragma once

#include <string>
#include <string_view>

namespace nestwell {

struct ClipData;

/// A handle to a clip of `assets/clips`, or none. Clip names are unique across all files.
class AnimationClip {
 public:
  AnimationClip() = default;

  /// None for an unknown name.
  static AnimationClip Find(std::string_view name);
  /// For fields: an empty name is none, an unknown one throws.
  static AnimationClip Parse(std::string_view name);

  /// Adds the clips of one file. A faulty clip is logged, with its file and line, and left out.
  static void Define(std::string_view xml, std::string_view file);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AnimationClip&) const = default;

  /// Empty, zero and false for none.
  const std::string& Name() const;
  float Length() const;
  bool Loops() const;

  const ClipData& Data() const;

 private:
  const ClipData* data_ = nullptr;
};

}  // namespace nestwell
