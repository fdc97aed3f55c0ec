#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Sets the pace of its node's animator, and how far into its default clip it begins.
class AnimationSpeed : public Component {
 public:
  float speed = 1;
  /// A fraction of the clip.
  float offset = 0;
  bool realTimeScale = false;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

/// Swings its node's rotation, size, position or opacity along sine waves. Each channel has a switch, an
/// amplitude, a frequency in radians a second, and the offset that it swings about.
class LinearAnimatior : public Component {
 public:
  /// Counts from its own first frame, not from the start of the game.
  bool localTime = false;
  bool realTime = false;

  bool rotZ = false;
  float rotZampl = 0, rotZfreq = 0, rotZoffset = 0, rotZphase = 0, rotZvelocity = 0;
  bool sizeX = false;
  float sizeXampl = 0, sizeXfreq = 0, sizeXoffset = 0;
  bool sizeY = false;
  float sizeYampl = 0, sizeYfreq = 0, sizeYoffset = 0;
  bool posX = false;
  float posXampl = 0, posXfreq = 0, posXphase = 0, posXoffset = 0;
  bool posY = false;
  float posYampl = 0, posYfreq = 0, posYphase = 0, posYoffset = 0;
  bool alpha = false;
  float alphaAmpl = 0, alphaFreq = 0, alphaOffset = 0, alphaPhase = 0;

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;

  float time = 0;
};

/// Gives its node one of several pictures, at random.
class SetRandomSprite : public Component {
 public:
  enum class Target { Sprite, Image };

  Target target = Target::Sprite;
  std::vector<Sprite> sprites;

  void Set();
  void Describe(Schema& schema) override;

 private:
  void OnStart() override { Set(); }
};

}  // namespace nestwell
