#pragma once

#include "economy/purchases/generic_iap_manager.h"
#include "engine/scene/scenes.h"
#include "platform/settings.h"
#include "support/room_test.h"

namespace nestwell {

/// A player in a room who has no popups due, with the means to shop and to change settings.
class ShopTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    Prefs::SetInt("ShowedQuestUnlock", 1);
    Prefs::SetInt("dailyBonusdateTime.Year", 2100);
  }

  static void Configure(std::string_view json) { ASSERT_EQ(Settings::Override(json), std::nullopt); }

  static void AwaitService() {
    Player::RunUntil("the purchase service", [] { return GenericIAPManager::isInitialized; });
    Player::RunSeconds(0.2);
  }

  static void Overlay(const std::string& scene) {
    Scenes::Load(scene, LoadMode::Additive);
    Player::RunFrames(2);
  }

  /// Presses a button of the payment sheet, and waits for the game to hear of it.
  static void Answer(std::string_view button) {
    Player::Tap(std::string("TestStore/").append(button));
    Player::RunSeconds(0.7);
  }

  /// Buys with no screen asking.
  static void BuyUnseen(std::string_view product_id, std::string_view button = "Pay") {
    GenericIAPManager::instance->OnPurchaseClicked(product_id);
    Answer(button);
  }
};

}  // namespace nestwell
