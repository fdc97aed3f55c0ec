#pragma once

#include <vector>

#include "platform/saves/persisted.h"
#include "rooms/flows/room_flow.h"

namespace nestwell {

class Animator;
class Button;
class SceneObject;
class Text;

/// The first room's three tasks before the couch: clear the dirt, buy the permit, knock the wall through.
/// Each counts as one purchase, is paid once, and is taken up again after a restart.
class Scene1Flow : public RoomFlow {
 public:
  static constexpr int kDirtPrice = 300;
  static constexpr int kLetterPrice = 200;
  static constexpr int kWallPrice = 350;

  static constexpr Persisted<bool> dirtCleaned{"dirtCleaned"};
  static constexpr Persisted<bool> letterPurchased{"letterPurchased"};
  static constexpr Persisted<bool> wallDemolished{"wallDemolished"};
  /// The client has been seen apologising for the dirt, which she does not repeat.
  static constexpr Persisted<bool> dirtRemarkSeen{"dirtRemarkSeen"};

  /// The client's messages: about the dirt, the wall, the permit and the couch.
  Ref<Node> msg;
  /// The client's words in `msg`, beside its task.
  Ref<Node> dirtRemark;
  Ref<Node> msg1;
  Ref<Node> msg2;
  Ref<Node> msg3;

  Ref<Node> dirt;
  Ref<Node> cleanDirtParticleSpawn;
  Ref<Node> cleanDirtParticleSpawn1;

  Ref<Node> permissionLetter;
  Ref<Node> permissionLetterAnimated;

  /// The wall itself.
  Ref<Node> cleanRoomBG;
  /// What offers to knock it through.
  Ref<Node> demolishedWall;
  Ref<Node> demolishedWallPurchaseButton;
  Ref<Node> demolishWallPop;
  Ref<Node> demolitionWallCoins;
  Ref<Node> demolishWallParticleSpawn;

  /// Sends a player who is short of coins to a level.
  Ref<Node> playTutorial;
  Ref<Text> coinsTutorialText1;

  /// The pulses of the three task buttons.
  Ref<Animator> unlockButton1;
  Ref<Animator> unlockButton2;
  Ref<Animator> unlockButton3;

  Ref<SceneObject> couch;
  Ref<Button> couchButton;

  /// Free for a player who cannot pay.
  void CleanDirt();
  void PurchaseLetter2();
  void OkayOnLetter();
  void PopDemolitionWallButton();
  void UnlockDemolishedWall();
  void NextOnMsg3();
  void ShowAnimatedTutorial();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool ShowHideButtonPop(const std::string& pop) override;

  /// Spends the price and counts the task done; false, changing nothing, with too few coins.
  [[nodiscard]] bool CompleteTask(const Persisted<bool>& task, int price);
  Task RemoveDirt();
  void ShowTutorialPanel();
  void ShowPlayTutorial();
  void ShowCouchPrice();

  /// How long the apology has been in full view on this visit.
  double remark_seconds_ = 0;
};

}  // namespace nestwell
