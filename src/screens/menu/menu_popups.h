#pragma once

#include "platform/saves/persisted.h"
#include "screens/menu/menu_screen.h"

namespace nestwell {

/// Asks whether to quit.
class UIExitHandler : public MenuScreen {
 public:
  /// Goes back to the main menu.
  void OnExitAnimation() override;
  void OnClickYesButton();
  void OnClickNoButton() { OnExitAnimation(); }

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { OnExitAnimation(); }
};

/// The terms, shown at each launch until they are accepted. The back key accepts them too.
class UIPermissionHandler : public MenuScreen {
 public:
  static constexpr Persisted<int> termsOfService{"termsOfService"};

  void OnClickTermsOfServiceButton();
  void OnClickOkayButton();

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { OnClickOkayButton(); }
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
