#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Image;
class Text;

/// Where there is a seasonal track, has the room show its level and its currency in place of the usual ones.
class EventContentChanger : public Component {
 public:
  static inline Ref<EventContentChanger> instance;

  Ref<Image> memoryPoints;
  Sprite memoryPointsSprite;
  Ref<Text> levelNum;
  Ref<Text> coinsValueText;

  void UpdateBalance();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override { UpdateBalance(); }
};

}  // namespace nestwell
