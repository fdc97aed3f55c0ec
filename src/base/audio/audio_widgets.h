#pragma once

#include <string>

#include "engine/core/component.h"

namespace nestwell {

class Slider;

/// Makes the button on its node click.
class ButtonSound : public Component {
  void OnStart() override;
};

/// Sets the slider on its node to a stored number, or to 0 without one, each time it is enabled.
class SliderValueFromMemory : public Component {
 public:
  std::string key;
  Ref<Slider> slider;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// A marker that scene files may put on a node; it has no behaviour.
class AudioAdjust : public Component {};

}  // namespace nestwell
