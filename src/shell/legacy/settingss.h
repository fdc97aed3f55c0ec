#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Text;
class TextInput;

/// The older settings screen, which loads under the name "Settings". It has credits, and a hidden panel for
/// the promo codes that put special deals on offer again.
class Settingss : public Component {
 public:
  static constexpr const char* kScene = "OldSettings";

  static inline Ref<Settingss> instance;

  Ref<Node> settingsPanel;
  Ref<Node> sfxOnButton;
  Ref<Node> sfxOffButton;
  Ref<Node> musicOnButton;
  Ref<Node> musicOffButton;
  Ref<Text> signInStatus;
  Ref<Node> line;
  Ref<Node> sharePanel;
  Sprite shareImage;
  Ref<Node> creditsPanel;
  Ref<TextInput> promoCodeInput;
  Ref<Node> promoCodePanel;
  Ref<Node> promoCodeButton;
  // Nothing opens these two any more.
  Ref<Node> syncPanel;
  Ref<Node> inlinewebView;

  /// Loads the screen on top, or shows the one that is there.
  static void Open();

  void ToggleSFX();
  void ToggleMusic();
  void UpdateSfxAndMusicButtons() const;
  void SelectLanguage();
  void MoreGames();
  void ShoHideCredits(bool show);
  void ShowPromoPanel(bool show);
  /// A wrong code only closes the panel.
  void ApplyPromoCode();
  void OpenShare() { Swap(sharePanel, true); }
  void Share();
  /// Shares the picture, and reports nothing.
  void ScreenshotSaved();
  void feedback();
  void feedbackClose();
  void HideSync();
  /// The game has no account to sign in to.
  static void SignInOut() {}
  void ExitSettings();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnBack() override;

  /// Shows either the panel or the main one.
  void Swap(Ref<Node> panel, bool show) const;
};

}  // namespace nestwell
