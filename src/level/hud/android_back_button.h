#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The back key in a level: it closes what is open, leaves a panel with a way out of its own to that
/// (`BackKeyCloses`), and otherwise stands for the button on its own node.
class AndroidBackButton final : public Component {
 private:
  void OnBack() override;
};

}  // namespace nestwell
