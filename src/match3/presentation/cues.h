#pragma once

#include <string>
#include <vector>

// Content asks for clips and sounds by key, and declares the keys it uses so that its original can be
// checked.
namespace nestwell {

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

}  // namespace nestwell
