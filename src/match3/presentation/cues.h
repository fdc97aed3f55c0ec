#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Content asks for clips and sounds by key, and declares the keys it uses so that its original can be
// checked.
namespace nestwell {

class Node;

class IAnimated {
 public:
  virtual ~IAnimated() = default;
  virtual std::vector<std::string> GetAnimationNames() const = 0;
};

class ISounded {
 public:
  virtual ~ISounded() = default;
  virtual std::vector<std::string> GetSoundNames() const = 0;
};

namespace Cues {

/// The keys that the node's components declare, sorted and each once.
std::vector<std::string> AnimationNamesOn(const Node& node);
std::vector<std::string> SoundNamesOn(const Node& node);

/// The two sides of "key=value", as a scene file gives a table's entry.
std::pair<std::string, std::string_view> SplitEntry(std::string_view text);

}  // namespace Cues
}  // namespace nestwell
