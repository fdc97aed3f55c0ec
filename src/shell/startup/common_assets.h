#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Keeps the seasonal couple's portraits, once `AssetBundleManager::LoadCommon` has fetched them.
class CommonAssets : public Component {
 public:
  static inline Ref<CommonAssets> instance;

  Sprite kimHappy;
  Sprite kimRegular;
  Sprite kimSad;
  Sprite kimAnnoyed;
  Sprite aaronHappy;
  Sprite aaronRegular;
  Sprite aaronSad;
  Sprite aaronAngry;

 private:
  void OnCreate() override { ClaimInstance(instance); }
};

}  // namespace nestwell
