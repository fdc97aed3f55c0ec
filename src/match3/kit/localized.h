#pragma once

#include <string>
#include <vector>

namespace nestwell {

/// Something that can list the kit phrases it needs.
class ILocalized {
 public:
  virtual std::vector<std::string> RequriedLocalizationKeys() const = 0;

 protected:
  virtual ~ILocalized() = default;
};

}  // namespace nestwell
