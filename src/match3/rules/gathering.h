#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace nestwell {

class ISlotContent;
class Slot;

/// A chip that is not a bomb.
bool IsPlainChip(const ISlotContent& content);

/// Slides the plain chips of matches together as they go.
class Gathering {
 public:
  void Add(const std::vector<Ref<ISlotContent>>& pieces, const Slot& centre);
  /// Ends with those that still exist at their centres. The gathering must outlive it.
  Task Slide() const;

 private:
  struct Path {
    Ref<ISlotContent> chip;
    Vec2 from;
    Vec2 to;
  };

  void Place(float progress) const;

  std::vector<Path> paths_;
};

}  // namespace nestwell
