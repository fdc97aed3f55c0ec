#pragma once

#include "rooms/menu/menu_screen.h"

namespace nestwell {

/// The main menu. At the first launch it offers nothing but Play.
class UIMenuHandler : public MenuScreen {
 public:
  Ref<Node> playButtonRectElement;
  Ref<Node> settingButtonRectElement;
  Ref<Node> shareButtonRectElement;
  Ref<Node> ratingButtonRectElement;
  /// Never shown, as the game has no leaderboards.
  Ref<Node> leaderboardButtonRectElement;
  Ref<Node> rateNote;

  // The social panel.
  Ref<Node> facebookPanel;
  Ref<Node> fbSignedInTick;
  Ref<Node> connectText;
  Ref<Node> connectedText;

  void OnEnterAnimation() override;

  /// Leads to the first room during the tutorial, back to the room in hand, or else to the carousel.
  void OnClickPlayButton();
  void OnClickSettingButton();
  void OnClickShareButton();
  void OnClickRatingButton();
  void OkayOnRateNote();
  void OnClickLikeUsButton();
  void ShowHideFacebookPanel(bool show);
  void OnClickExitButton();

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
  void OnBack() override;

  void ShowRateNote();
};

}  // namespace nestwell
