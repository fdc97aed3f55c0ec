#pragma once

#include "gamecore/live_content.h"

namespace nestwell {

/// What a design may name to celebrate its completion. The rules go straight to the win and run none.
class CompleteBonus : public ILiveContent {
 public:
  virtual Task Logic() = 0;
  virtual bool IsComplete() const = 0;
};

}  // namespace nestwell
