/*
 * Tests the small components that scenes are built from: sounds and music, translated phrases,
 * object tags, colours, and labels that follow the player's stock. Each test loads a scene written
 * as markup, changes a preference, a stock count or a colour, or taps a button, and reads the
 * result from the nodes or the mixer. Stored preferences that a component reads at its start are
 * set before the scene is loaded. Frames or seconds are run where a change takes effect later.
 */
#include <gmock/gmock.h>

#include "economy/profile/current_user.h"
#include "engine/audio/mixer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/localization_assistant.h"
#include "match3/kit/object_tag.h"
#include "match3/kit/set_sprite_color.h"
#include "platform/saves/prefs.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using Kit = GameTest;

// A sound is addressed by its path and name together, "board/pop", and is heard under the name of
// its clip, "board/match".
constexpr const char* kAudio = R"(<node><Project/><AudioSource loop="true"/><AudioSource/><AudioAssistant>
    <sounds><item path="board" name="pop" clips="board/match"/></sounds>
    <tracks><item name="Tune" track="music/room"/></tracks>
  </AudioAssistant></node>)";

TEST_F(Kit, AnEffectIsHeardOnceInAMixPeriod) {
  LoadScene(kAudio);
  const Mixer::Recorder heard;
  // The two equal requests fall in one period and sound once, and "pop" without its path finds
  // nothing. With the later shot that makes two sounds in all.
  for (const char* name : {"board/pop", "board/pop", "pop"}) AudioAssistant::Shot(name);
  Player::RunFrames(2);
  AudioAssistant::Shot("board/pop");
  EXPECT_THAT(heard.Names(), testing::ElementsAre("board/match", "board/match"));
}

// The tune is asked for while muted, and must start when the mute is lifted without being asked
// for again. The stored 0.5 reaches the mixer as 0.2, so the stored volume is scaled and not
// passed on as it is.
TEST_F(Kit, MutedMusicWaitsAndComesBackAtItsVolume) {
  Prefs::SetInt("Mute", 1);
  Prefs::SetFloat("Music Volume", 0.5f);
  LoadScene(kAudio);
  AudioAssistant::main->PlayMusic("Tune");
  Player::RunSeconds(1);
  EXPECT_FALSE(Mixer::Music());
  AudioAssistant::main->MuteButton();
  Player::RunSeconds(1);
  EXPECT_EQ(Mixer::Music().Name(), "music/room");
  EXPECT_FLOAT_EQ(Mixer::MusicVolume(), 0.2f);
  AudioAssistant::main->PlayMusic("None");
  Player::RunSeconds(1);
  EXPECT_FALSE(Mixer::Music());
}

// An unlisted name gives English, though German is first in this list, so the fallback is not
// simply the first entry. The corrected name is also written back to the preferences.
TEST_F(Kit, TheStoredLanguageCountsOnlyIfItIsListed) {
  const std::pair<const char*, const char*> cases[] = {
      {"German", "German"}, {"French", "English"}, {"", "English"}, {"../secret", "English"}};
  for (const auto& [stored, learnt] : cases) {
    Prefs::SetString("Language", stored);
    LoadScene(R"(<node><LocalizationAssistant languages="German, English"/></node>)");
    EXPECT_EQ(Prefs::GetString("Language"), learnt) << stored;
  }
}

// English is first, so one step back goes round to Elvish at the end, and one step on returns.
// Where a phrase is listed twice the later text wins, and one without a text yields its own key.
TEST_F(Kit, PhrasesFollowTheSelectorRoundTheList) {
  AddResource("Languages/Elvish.xml",
              R"(<l><phrase a="hi" b="old"/><phrase a="hi" b="mae"/><phrase a="short"/></l>)");
  LoadScene(R"(<canvas><LocalizationAssistant languages="English, German, Elvish"/>
      <LanguageSelector next="Next" previous="Back"/><button name="Next"/><button name="Back" at="0 200"/></canvas>)");
  Player::Tap("Back");
  EXPECT_EQ(LocalizationAssistant::Phrase("hi"), "mae");
  EXPECT_EQ(LocalizationAssistant::Phrase("short"), "short");
  Player::Tap("Next");
  EXPECT_EQ(LocalizationAssistant::Phrase("level"), "Level {level}");
}

TEST_F(Kit, TagsOfAnySceneAreFoundUntilDestroyed) {
  LoadScene("<node/>");
  LoadScene(
      R"(<node name="One" active="false"><ObjectTag tag="Goal"/></node><node name="Two"><ObjectTag tag="Goal"/></node>)");
  // One is inactive and is still found, so tags do not depend on their node being active.
  EXPECT_EQ(ObjectTag::GetFirst("Goal"), Named("One"));
  Named("One")->Destroy();
  // The destroyed node leaves the list by the end of a frame, so one has to pass before the tag is
  // looked up again.
  Player::RunFrames();
  EXPECT_THAT(ObjectTag::Get("Goal"), testing::ElementsAre(Named("Two")));
  EXPECT_FALSE(ObjectTag::GetRandom("Other"));
}

TEST_F(Kit, ColoursTintOrSwapPictures) {
  LoadScene(R"(<node name="Chip">
      <image name="Tinted" color="white 0.5" active="false"><SetSpriteColor target="Image"/></image>
      <image name="Swapped" sprite="icons/gem"><SetSpriteColor target="Image" action="ChangeSprite">
        <sprites><item color="Red" sprite="icons/heart"/></sprites></SetSpriteColor></image></node>)");
  // Called on the parent, it reaches both children, the inactive one included. The tint takes the
  // last colour and keeps its own alpha of 0.5. The swapping image has no sprite for Blue and so
  // keeps the heart it got from Red.
  SetSpriteColor::SetColorBelow(*Named("Chip"), ItemColor::Red);
  SetSpriteColor::SetColorBelow(*Named("Chip"), ItemColor::Blue);
  EXPECT_EQ(Named("Tinted")->Get<Image>()->color, RealColors::Get(ItemColor::Blue).WithAlpha(0.5f));
  EXPECT_EQ(Named("Swapped")->Get<Image>()->sprite.Name(), "icons/heart");
}

// The stock runs through 0, 2 and 3 to cross both conditions: Held shows above 0, and Use compares
// 3 <= gloves, so it opens at 3 and not at 2. In the text {glove} prints {N/A}, because an item's
// key needs the "item:" before its name.
TEST_F(Kit, LabelsAndMasksFollowTheStock) {
  LoadScene(R"(<canvas><ProfileAssistant/>
      <label name="Count"><ItemCounter itemID="glove"/></label>
      <label name="Line"><DinaLabel text="{item:glove} on {at}, {glove}"><masks><item key="item:glove" item="true"/>
        <item key="at" value="CurrentLevel"/><item key="glove" item="true"/></masks></DinaLabel></label>
      <node><ItemMask allChild="true" mustBe="Greater"><A source="Item" compareItemID="glove"/></ItemMask><node name="Held"/></node>
      <button name="Use"><ItemMask targets="." action="LockButton" mustBe="EqualLess"><A value="3"/>
        <B source="Item" compareItemID="glove"/></ItemMask></button></canvas>)");
  for (const int gloves : {0, 2, 3}) {
    CurrentUser::main->SetItem(ItemID::glove, gloves);
    ItemCounter::RefreshAll();
    Player::RunFrames();
    EXPECT_EQ(Named("Count")->Get<Text>()->GetText(), std::to_string(gloves));
    EXPECT_EQ(Named("Line")->Get<Text>()->GetText(), std::to_string(gloves) + " on 1, {N/A}");
    EXPECT_EQ(Named("Held")->IsActive(), gloves > 0);
    EXPECT_EQ(Named("Use")->Get<Button>()->interactable, gloves == 3);
  }
}

}  // namespace
}  // namespace nestwell
