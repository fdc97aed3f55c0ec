#pragma once

#include <optional>
#include <string>

#include "platform/services/ad_network.h"

/// The desktop's ads as their overlay sees them. At most one is on the screen.
namespace nestwell::TestAds {

struct Showing {
  std::string network;
  AdKind kind = AdKind::Interstitial;
};

enum class Outcome { Finished, Skipped, Failed };

std::optional<Showing> OnScreen();

/// Both do nothing while there is no ad on the screen.
void Click();
void End(Outcome outcome);

}  // namespace nestwell::TestAds
