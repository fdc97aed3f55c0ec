#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Animator;
class Image;
class Slider;

/// An event's progress beside a level: a card for each win, a bar and three gifts. After a win it adds the
/// new card, and opens a gift that was just reached in the middle of the screen. It is only a show, which the
/// player may leave at any time: the win itself has paid.
class CardsStackIntro : public Component {
 public:
  Ref<Node> overlay;
  Ref<Node> overlayButton;
  Ref<Node> confettiParticleObject;
  Ref<Node> sparkelObject;
  Ref<Node> sparkelObjectForCards;
  Ref<Node> mainCanvas;
  std::vector<Ref<Node>> cards;
  Ref<Slider> progressBar;
  // Three of each.
  std::vector<Ref<Image>> gifts;
  std::vector<Ref<Node>> giftContainer;
  std::vector<Sprite> unlockedGiftSprites;

  void OnClickTapToContinue();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override { StartTask(Open()); }

  Task Open();
  /// Before a level, and after a lost one.
  void UpdateCardsStart();
  /// After a won level.
  void UpdateCards();
  void ShowProgress(int wins);
  void PopNewCards();
  void OpenGiftsReachedBy(int wins);
  Task MoveOverSeconds(Ref<Animator> animator, Ref<Node> objectToMove, Vec2 end, float seconds);
  void ShowEffects(bool show);
};

}  // namespace nestwell
