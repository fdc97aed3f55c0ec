/*
 * Loads small scenes to check the typewriter text, the mirroring for Arabic and the tween widgets,
 * reading their fields after a set stretch of game time. The typewriter follows
 * GameConstants::Language when it starts, so its tests set the language before Load or call Start
 * again. The mirroring tests switch a node off and on to have a new language applied.
 */
#include "base/language/text_anchor.h"
#include "base/saves/game_constants.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/view/group.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "rooms/widgets/ui_tweens.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class TypeWriter : public GameTest {
 protected:
  void Load() {
    LoadScene(
        "<label name='Line' text='Двадцать знаков тут.' align='Centre'><UITextTypeWriter/></label>"
        "<node name='Skip'><TypeWriterSkip writer='Line'/></node>");
    label_ = Named("Line")->Get<Text>();
    writer_ = Named("Line")->Get<UITextTypeWriter>();
  }

  Ref<Text> label_;
  Ref<UITextTypeWriter> writer_;
};

TEST_F(TypeWriter, TypesTwentyCharactersASecondAndStartsAfreshOnANewText) {
  Load();
  Player::RunSeconds(0.5);
  // One character shows at once and twenty a second follow: 1 + 0.5 * 20 = 11.
  EXPECT_EQ(label_->visibleCharacters, 11);

  label_->SetText(std::string(20, 'x'));
  writer_->Start();
  Player::RunSeconds(0.95);
  EXPECT_EQ(label_->visibleCharacters, 20);
  // By 0.95 seconds all 20 are out (1 + 19), but typing counts as finished only a step later,
  // which the four frames cover.
  EXPECT_FALSE(writer_->finishedTyping);
  Player::RunFrames(4);
  EXPECT_TRUE(writer_->finishedTyping);
  EXPECT_FALSE(Named("Skip")->IsActive());
}

TEST_F(TypeWriter, SkippingShowsItAllForGood) {
  Load();
  Named("Skip")->Get<TypeWriterSkip>()->Skip();
  Player::RunSeconds(0.2);
  // A negative count means no limit; the 0.2 seconds would let a writer still running set it
  // again.
  EXPECT_LT(label_->visibleCharacters, 0);
}

TEST_F(TypeWriter, ShowsArabicWholeAtTheRightAndRestoresTheAlignmentAfterwards) {
  GameConstants::Language = "Arabic";
  Load();
  EXPECT_TRUE(writer_->finishedTyping);
  EXPECT_EQ(AnchorOf(*label_), TextAnchor::MiddleRight);

  GameConstants::Language = "French";
  writer_->Start();
  EXPECT_EQ(AnchorOf(*label_), TextAnchor::MiddleCenter);
}

using Mirroring = GameTest;

TEST_F(Mirroring, ArabicPutsAnIconOnTheSideWhereItsLabelBeginsAndFillsABarFromThere) {
  GameConstants::Language = "Arabic";
  LoadScene(
      "<node name='Row' size='600 100'><MirrorInArabic/>"
      "<node name='Icon' anchor='left' pivot='0 0.5' at='20 0' size='80'/>"
      "<node name='Label' anchor='fill' at='-30 0' size='-200 0'/>"
      "<node name='Prizes' at='100 0' size='300 80'><Layout align='0 0.5'/></node>"
      "<node name='Fill' anchor='fill'><Image fill='0.3'/></node></node>");
  const auto icon = Named("Row/Icon");
  // The left edge at 0 becomes the right one at 1, and the offset changes sign with it, 20 to -20,
  // so the icon keeps its distance from the edge.
  EXPECT_EQ(icon->anchorMin, Vec2(1, 0.5f));
  EXPECT_EQ(icon->pivot, Vec2(1, 0.5f));
  EXPECT_EQ(icon->anchoredPosition, Vec2(-20, 0));
  EXPECT_EQ(Named("Row/Label")->anchoredPosition, Vec2(30, 0));
  const auto prizes = Named("Row/Prizes")->Get<Layout>();
  EXPECT_EQ(prizes->align, Vec2(1, 0.5f));
  const auto fill = Named("Row/Fill")->Get<Image>();
  EXPECT_TRUE(fill->fillReversed) << "a bar fills from the right";

  GameConstants::Language = "French";
  Named("Row")->SetActive(false);
  Named("Row")->SetActive(true);
  EXPECT_EQ(icon->anchorMin, Vec2(0, 0.5f));
  EXPECT_EQ(icon->anchoredPosition, Vec2(20, 0));
  EXPECT_EQ(prizes->align, Vec2(0, 0.5f));
  EXPECT_FALSE(fill->fillReversed);
}

TEST_F(Mirroring, ArabicTurnsAnArrowThatLeadsOnAndAnotherLanguageTurnsItBack) {
  GameConstants::Language = "Arabic";
  LoadScene("<node name='Arrow' scale='1.5'><FlipInArabic/></node>");
  const auto arrow = Named("Arrow");
  EXPECT_EQ(arrow->scale, Vec2(-1.5f, 1.5f));
  arrow->SetActive(false);
  arrow->SetActive(true);
  // Negating the scale at each activation would bring it back to 1.5 here.
  EXPECT_EQ(arrow->scale, Vec2(-1.5f, 1.5f)) << "turned once, not back and forth";

  GameConstants::Language = "French";
  arrow->SetActive(false);
  arrow->SetActive(true);
  EXPECT_EQ(arrow->scale, Vec2(1.5f));
}

using TweenWidgets = GameTest;

TEST_F(TweenWidgets, ThoseThatLoopLeaveTheirNodeAsTheyFoundIt) {
  LoadScene(
      "<node name='Pulse' scale='2'><UITweenInOut/></node><node size='400'>"
      "<node name='Drift' anchor='top' at='5 6'><UITweenMovement movement1='90 0'/></node></node>");
  // The pulse swings between 1.5 and 1.0 although its node began at 2, and each turn must come
  // within 0.32 seconds.
  for (const float scale : {1.5f, 1.0f, 1.5f}) {
    Player::RunUntil("the pulse to turn", [scale] { return Named("Pulse")->scale.x == scale; }, 0.32);
  }

  // Switched off while they loop, both have to return to the scale and place given in the markup.
  for (const char* name : {"Pulse", "Drift"}) Named(name)->SetActive(false);
  Player::RunSeconds(1);
  EXPECT_EQ(Named("Pulse")->scale, Vec2(2));
  EXPECT_EQ(Named("Drift")->anchoredPosition, Vec2(5, 6));
}

TEST_F(TweenWidgets, ABumpCutsAPopShortAndAFlipWaitsForBothDelays) {
  LoadScene(
      "<node name='Pop'><UITweenScaleOut tweenTime='5'/></node>"
      "<node name='Tab'><UITweenStoreTab delayTime='0.1' additionaldelayTime='0.2'/></node>");
  Player::RunSeconds(0.25);
  // The delays add up to 0.3 seconds, so at 0.25 the tab is still hidden.
  EXPECT_EQ(Named("Tab")->Get<Group>()->opacity, 0);
  // The pop would last 5 seconds; the bump ends it, so the scale is already 1 after 0.65.
  Named("Pop")->Get<UITweenScaleOut>()->OnInteraction();
  Player::RunSeconds(0.4);
  EXPECT_EQ(Named("Pop")->scale, Vec2(1));
  EXPECT_EQ(Named("Tab")->turn, 0);
  EXPECT_EQ(Named("Tab")->Get<Group>()->opacity, 1);
}

}  // namespace
}  // namespace nestwell
