#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Animator;
class Text;

/// The piggy bank's appearance after a won level: gems drop in, the total shows, and it hides again.
class PiggyBankMatch3UI : public Component {
 public:
  Ref<Text> gemsText;
  Ref<Node> fullText, readyToCollect;
  Ref<Animator> piggyAnimatior;
  Ref<Text> piggyChangInGemText;
  int totalGem = 0;
  /// Since it was last shown.
  int changeInGem = 0;
  Ref<Node> fullPiggy, notFullPiggy, notFullPiggyMask, gemsBackObject, gemsFrontObject;
  Ref<Node> fullTextObject, gemsContainer, plusTextObject;
  /// The level's own interface, which makes way.
  Ref<Node> mainUI, boosterUI;
  Ref<Node> allObjectContainer;
  Ref<Node> gem1StartContainer, gem2StartContainer, gem1EndContainer, gem2EndContainer;
  Ref<Node> gem1, gem2;

  /// The gem's arrival starts the clip.
  void MoveGemOne() { MoveGem(gem1, *gem1StartContainer, *gem1EndContainer); }
  void MoveGemTwo() { MoveGem(gem2, *gem2StartContainer, *gem2EndContainer); }
  void PlayAnimation();
  void HidePiggy() { SetActive(false); }

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;

  void ShowLook();
  void MoveGem(const Ref<Node>& gem, const Node& start, const Node& end);
};

/// The sounds that the piggy bank's clips ask for.
class PiggyBankMatch3AudioHandler : public Component {
 public:
  static void PlayAudioGemsWhoosh();
  static void PlayAudioGemsCollection();
  static void PlayAudioGemsCollision();

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
