#pragma once

#include <vector>

#include "match3/board/slot.h"

namespace nestwell {

class SlotRenderer;

/// The one mesh that draws all content of a kind. It goes with its board, and is made anew for the next.
class SharedArea {
 public:
  bool IsDrawn() const;

  /// Draws it over every `T` that is not being destroyed and passes the test.
  template <class T>
  Ref<SlotRenderer> Redraw(const Ref<SlotRenderer>& original, const ILiveContent::Condition<T>& test = {}) {
    std::vector<int2> cells;
    for (const auto& content : ILiveContent::GetAll<T>(test)) {
      if (content->slot && !content->destroying()) cells.push_back(content->slot->position);
    }
    return Cover(original, std::move(cells));
  }

  /// For the build, where all of the kind exist before the first is set up.
  template <class T>
  void DrawOnce(const Ref<SlotRenderer>& original) {
    if (!IsDrawn()) Redraw<T>(original);
  }

 private:
  Ref<SlotRenderer> Cover(const Ref<SlotRenderer>& original, std::vector<int2> cells);

  Ref<SlotRenderer> mesh_;
};

}  // namespace nestwell
