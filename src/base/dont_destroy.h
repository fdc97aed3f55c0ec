#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/net/http.h"

namespace nestwell {

class Text;
class UILoadingHandler1;
class UILoadingHandler2;

/// The root that outlasts every scene: it counts the launch, picks the first language, and holds the two
/// scene loaders, the global notice and the developer panel's actions.
class DontDestroy : public Component {
 public:
  enum class ScreenOrientation { Landscape, Portrait };

  static inline Ref<DontDestroy> instance;
  static inline Signal<> ChangeOrientation;
  static inline bool hasNotch = false;

  /// What the ads do as the game launches, which the app sets at start-up: whether test ads are shown, a
  /// launch counted, and the first interstitial asked for.
  struct LaunchAds {
    std::function<bool()> testing;
    std::function<void()> countLaunch;
    std::function<void()> requestInterstitial;
  };
  static inline LaunchAds ads;
  /// The developer panel's actions, which the app sets at start-up.
  static inline std::function<void(Schema&)> developerActions;

  Ref<UILoadingHandler1> loadingHandler1;  ///< curtains
  Ref<UILoadingHandler2> loadingHandler2;  ///< a progress bar

  // Originals of the rooms' effects, in canvas units. A copy plays once and destroys itself.
  Ref<Node> particle1;
  Ref<Node> beforeAfterParticles;
  Ref<Node> cleanDirtParticles;

  int originalScreenWidth = 0;
  int originalScreenHeight = 0;
  ScreenOrientation lastScreenOrientation = ScreenOrientation::Landscape;

  Ref<Node> noticePanel;
  Ref<Text> msg;
  Ref<Text> serverNameText;
  Ref<Node> cheatsButton;

  /// In the current language; empty when no language has the term.
  static std::string Translate(std::string_view key);

  /// Whether either loader is busy.
  static bool IsChangingScene();

  /// Asks the probe address for its page, within a few seconds; the frames go on meanwhile.
  static Http::Request CheckInternet();
  /// Whether a finished check found the marker near the start of the page. Every failure, and a check still
  /// under way, reads as no connection.
  static bool isInternetAvailable(const Http::Request& check);
  /// The page's first 80 characters, padded with zeros; empty on any failure.
  static std::string GetHtmlFromUri(const Http::Request& page);

  /// Stores the host of the room being shown in `GameConstants::CurrentStory`. The result is always empty.
  static std::string GetCurrentStory();
  /// The room being shown, by its name in earlier versions; empty outside a room.
  static std::string GetCurrentRoom();
  /// A room says here that it wants the native resolution, which is the only one the game draws at.
  static void SetResolution(bool /*native*/) {}

  /// Breaks the text into short lines, last line first.
  static std::string ProcessArabic(std::string_view text);

  void ShowHideNotice(bool show, std::string text);
  void UpdateServerName(std::string name);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static void CheckForNotch();
};

}  // namespace nestwell
