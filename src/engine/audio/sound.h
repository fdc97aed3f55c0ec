#pragma once

#include <string>
#include <string_view>

namespace nestwell {

/// A sound effect or a piece of music by name, or none.
class Sound {
 public:
  Sound() = default;

  /// The resource "audio/<name>.ogg", or "audio/<name>.wav" for a piece of music, which is stored as it is
  /// played; none when there is no such sound.
  static Sound Find(std::string_view name);

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Sound&) const = default;
  const std::string& Name() const { return name_; }
  /// The name of its resource.
  std::string File() const;

 private:
  std::string name_;
  std::string_view ending_;
};

}  // namespace nestwell
