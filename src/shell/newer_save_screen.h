#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The one screen of a game that found a save of a newer version, which it leaves as it is: it says so, and
/// its button and the back key quit.
class NewerSaveScreen : public Component {
 public:
  void Describe(Schema& schema) override;

 private:
  void OnBack() override;
};

}  // namespace nestwell
