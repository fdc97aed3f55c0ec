#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// Lets its scene be seen for a moment, and goes on to the menu.
class Intro : public Component {
 private:
  void OnStart() override;
};

}  // namespace nestwell
