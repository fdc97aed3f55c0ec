#pragma once

#include "platform/saves/persisted.h"
#include "rooms/menu/menu_screen.h"

namespace nestwell {

/// Asks whether to quit, in place of the main menu or of another screen, and goes back to it on no.
class UIExitHandler : public MenuScreen {
 public:
  /// Asks in place of the main menu.
  void OnEnterAnimation() override;
  void AskInPlaceOf(Ref<MenuScreen> left);
  void OnExitAnimation() override;
  void OnClickYesButton();
  void OnClickNoButton() { OnExitAnimation(); }

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { OnExitAnimation(); }

  /// None for the main menu.
  Ref<MenuScreen> left_;
};

/// The terms, shown at each launch until they are accepted. Only OK accepts them: the back key means leaving,
/// so it asks whether to quit, as on the main menu, and a no comes back to the terms.
class UIPermissionHandler : public MenuScreen {
 public:
  static constexpr Persisted<int> termsOfService{"termsOfService"};

  void OnClickTermsOfServiceButton();
  void OnClickOkayButton();

  void Describe(Schema& schema) override;

 private:
  void OnBack() override;
};

/// The thanks after rating, in place of the main menu: the back key answers it as its OK does.
class UIRateNoteHandler final : public Component {
 private:
  void OnBack() override;
};

/// Says why a room could not be downloaded, in place of the carousel.
class DownloadNotice : public MenuScreen {
 public:
  void OnEnterAnimation() override;
  void OnClickOkayButton();

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { OnClickOkayButton(); }
};

class UINotificationNoInternetHandler : public DownloadNotice {};
class UINotificationNoSpaceHandler : public DownloadNotice {};

}  // namespace nestwell
