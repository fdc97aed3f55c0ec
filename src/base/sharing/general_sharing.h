#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "platform/saves/persisted.h"

namespace nestwell {

/// Two buttons' worth of demonstration of the share sheet.
class GeneralSharing : public Component {
 public:
  Sprite MyImage;

  void OnShareTextWithImage();
  void OnShareSimpleText();

  void Describe(Schema& schema) override;

 private:
  Task Share(std::string subject);
};

/// Reserved for a platform whose share sheet needs native code; `Sharing` serves this one.
class GeneralSharingiOSBridge {};

/// The match-3 kit's share button: it reports the press and shares nothing.
class ShareButton : public Component {
 public:
  static std::vector<std::string> RequriedLocalizationKeys() {
    return {"share/link-name", "share/link-caption", "share/link-description"};
  }

 private:
  void OnCreate() override;
};

/// Tells listeners, a frame later, that a picture has been dealt with. It saves nothing itself: see
/// `Gallery`.
class ScreenshotHandler {
 public:
  static inline Signal<> ScreenshotFinishedSaving;
  static inline Signal<> ImageFinishedSaving;
  static constexpr Persisted<int> ScreenShotNumber{"screenShotNumber"};

  static Task Save(std::string file_name, std::string album_name, bool notify);
  static Task SaveExisting(std::string file_path, bool notify);
};

}  // namespace nestwell
