#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics.h"

namespace nestwell {

using AdKind = Analytics::AdKind;

/// A load ends in `Loaded` or `FailedToLoad`. A show ends in `FailedToShow` or `Closed`; between `Opened` and
/// `Closed`, a rewarded ad that ran to its end reports `Rewarded`, once.
enum class AdEvent { Loaded, FailedToLoad, Opened, Clicked, Rewarded, FailedToShow, Closed };

/// A place for one ad at a time; showing the ad uses it up. Events come in a later frame.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  std::function<void(AdEvent)> onEvent;

  /// Use `AdNetwork` to make one.
  Ad(std::string network, std::string unit, bool caches_itself);

  void Load();
  bool IsLoaded() const { return loaded_; }
  void Show(AdKind kind);

  const std::string& Network() const { return network_; }
  const std::string& Unit() const { return unit_; }

  /// For the network's own use: tells `onEvent`, soon.
  void Report(AdEvent event);

 private:
  void FinishLoading();

  std::string network_;
  std::string unit_;
  bool caches_itself_;
  bool loading_ = false;
  bool loaded_ = false;
};

/// One advertising network. Each of them is, on the desktop, the same test network under another key.
class AdNetwork {
 public:
  struct Options {
    /// Never logged.
    std::string appKey;
    bool testMode = false;
    bool personalised = false;
    /// The network keeps these loaded by itself.
    std::vector<std::string> cachedPlacements;
  };

  /// The key must have a group under "ads" in the settings.
  static AdNetwork& Named(std::string_view key);
  /// Forgets every network, and the ad on the screen.
  static void ShutDownAll();
  /// Whether an ad covers the game: from the show that opens it until it closes or fails.
  static bool IsShowingAd();

  explicit AdNetwork(std::string key) : key_(std::move(key)) {}

  void Initialize(const Options& options, std::function<void(bool ready)> done = {});
  bool IsInitialized() const { return initialized_; }

  /// An empty ad of the caller's own.
  std::shared_ptr<Ad> NewAd(std::string unit) const;
  /// The network's ad of that name, which all callers share.
  Ad& Placement(const std::string& name);

 private:
  std::string key_;
  bool initialized_ = false;
  std::map<std::string, std::shared_ptr<Ad>> placements_;
};

}  // namespace nestwell
