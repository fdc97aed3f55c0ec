#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "liveops/quests/star_bar.h"

namespace nestwell {

class Image;

/// Shows a chest on the room's quest button while one is waiting to be opened.
class QuestButton : public Component {
 public:
  Ref<Image> giftIcon;
  std::array<Sprite, StarBar::kChests> dailyIcons;
  std::array<Sprite, StarBar::kChests> weeklyIcons;

  void UpdateStat();
  /// The same for the open room's button, if there is one.
  static void UpdateInRoom();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override { UpdateStat(); }
};

}  // namespace nestwell
