#pragma once

#include <optional>

#include "platform/services/purchases.h"

/// The desktop's purchase service, in which no money moves. This is the side that its payment sheet sees.
namespace nestwell::TestStore {

struct Checkout {
  Purchases::Product product;
  /// Paying again is refused as a duplicate.
  bool owned = false;
};

enum class Answer {
  Pay,
  Cancel,
  Decline,
  /// Takes the payment and leaves its delivery to the next launch.
  PayWithoutDelivery,
};

/// The purchase that waits for the player's answer.
std::optional<Checkout> OpenCheckout();

/// Does nothing without an open checkout.
void CloseCheckout(Answer answer);

}  // namespace nestwell::TestStore
