/*
 * Taps through the settings pages, the language screen, the promo codes and the promoted game, and
 * judges them by what they leave behind: lines in the links and shares journals, Prefs,
 * GameConstants and the texts on screen. The language tests override the device's language before
 * the launch, so the game starts with it. The promoted game is loaded in scenes of its own, with
 * its position carried from one to the next in Prefs.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "economy/deals/special_deals.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/text/localization.h"
#include "shell/legacy/settingss.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

using testing::HasSubstr;

class SettingsScreens : public MenuTest {
 protected:
  static void OpenSettings() {
    Launch();
    Player::Tap("SettingsButton");
  }
};

TEST_F(SettingsScreens, ButtonsLeadToTheirPagesAndNotesWaitForTheReturn) {
  OpenSettings();
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"RateUs", "market://details?id=example.nestwell", "Settings/RateNote"},
      {"Feedback", "https://nestwell.example/feedback", "Settings/FeedbackNote"}};
  for (const auto& [button, link, note] : cases) {
    Player::Tap(button);
    EXPECT_THAT(LastLineOf("links"), HasSubstr(link));
    Await(note);
    // Back closes the note that has come up and must stop at the settings panel.
    Player::Back();
    EXPECT_TRUE(IsShown("SettingsPanel"));
  }
  Player::Tap("OtherGames");
  Player::Tap("Game1");
  EXPECT_THAT(LastLineOf("links"), HasSubstr("id=example.pearllagoon"));
}

TEST_F(SettingsScreens, TheSocialPageOpensOnTheWebOnlyWhenNoAppTookOver) {
  OpenSettings();
  Player::Tap("LikeUs");
  // Pausing and resuming is what the game sees when another app takes the link, and it must cancel
  // the web address that would otherwise follow within the two seconds.
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  Player::RunSeconds(2);
  EXPECT_THAT(Journal::Read("links"), testing::ElementsAre(HasSubstr("fb://")));

  Player::Tap("LikeUs");
  // Two quick taps without a pause still open the web page once.
  Player::Tap("LikeUs");
  Player::RunSeconds(2);
  EXPECT_THAT(Journal::Read("links"), testing::Contains(HasSubstr("https://")).Times(1));
}

TEST_F(SettingsScreens, SharingAttachesThePictureOrSharesNothing) {
  OpenSettings();
  const auto picture = Platform::DataFolder() / "MyImage.png";
  Player::Tap("Share");
  Player::Tap("SendShare");
  EXPECT_TRUE(Bitmap::FromPng(Files::Read(picture).value_or("")));
  EXPECT_THAT(LastLineOf("shares"), HasSubstr("You'll love it! - https://nestwell.example/get"));

  std::filesystem::remove(picture);
  // A folder with something in it blocks the picture's path, so no file can be written there; the
  // one share in the journal is the first.
  std::filesystem::create_directories(picture / "in the way");
  Player::Tap("Share");
  Player::Tap("SendShare");
  EXPECT_EQ(Journal::Read("shares").size(), 1u);
}

TEST_F(SettingsScreens, TheLanguageScreenAdoptsTheSystemsAndSwitchesOpenTextsAtOnce) {
  ASSERT_FALSE(Settings::Override(R"({"device": {"language": "Portuguese"}})"));
  ASSERT_FALSE(
      Localization::UpdateTexts(R"({"ChineseTraditional": {"version": "版本", "Settings/music": "音樂"}})"));
  OpenSettings();
  Player::Tap("ChooseLanguage");
  EXPECT_EQ(GameConstants::Language, "Portuguese");
  EXPECT_EQ(GameConstants::LanguageButtonNumber, 4);

  Player::Tap("TraditionalChinese");
  EXPECT_EQ(GameConstants::Language, "ChineseTraditional");
  EXPECT_THAT(Player::VisibleTexts(), testing::Contains("音樂"));
  Player::Tap("Language/Close");
  EXPECT_THAT(Player::VisibleTexts(), testing::Contains(testing::StartsWith("版本 ")));
}

TEST_F(SettingsScreens, ARoomsPanelLetsAPlayerOfAnotherSystemLanguageChooseEnglish) {
  ASSERT_FALSE(Settings::Override(R"({"device": {"language": "German"}})"));
  Launch("Story2");
  for (const char* button : {"Arrow", "Options", "ChooseLanguage", "English"}) Player::Tap(button);
  EXPECT_EQ(Localization::CurrentLanguage().name, "English");
}

TEST_F(SettingsScreens, PromoCodesFinishTheFirstDeals) {
  Launch("Gallery");
  Settingss::Open();
  Player::RunFrames();
  // Letter case counts: the capital F finishes nothing. The longer code brings the finished deals
  // to 8 and also removes deal1_7, which the shorter one leaves.
  const std::pair<std::string, int> cases[] = {{"Fubqorta", 0}, {"fubqorta", 6}, {"fubqorta25ynx", 8}};
  for (const auto& [code, finished] : cases) {
    Prefs::SetInt("deal1_7", 1);
    Settingss::instance->ShowPromoPanel(true);
    Player::Tap("PromoCode");
    // Twenty backspaces clear the field of the previous code; the longest has 13 characters.
    Input::Type(std::string(20, '\b') + code);
    Player::Tap("ApplyPromoCode");
    const auto is_finished = [](const DealsInfo& deal) {
      return deal.dealExpired() && deal.coolDownExpired();
    };
    EXPECT_EQ(std::ranges::count_if(SpecialDeals::instance->allDeals, is_finished), finished) << code;
    EXPECT_EQ(Prefs::HasKey("deal1_7"), finished < 8) << code;
  }
}

using Promotion = MenuTest;

TEST_F(Promotion, TheGameRotatesPastEnglishOnesAndAStalePosition) {
  GameConstants::Language = "French";
  // Position 99 lies outside the list, so the first load falls back to 0; in French the turn then
  // runs to 3 and starts over.
  Prefs::SetInt("endMoreGames", 99);
  for (const int position : {0, 1, 2, 3, 0}) {
    LoadScene("<canvas><promoted-game/></canvas>");
    EXPECT_EQ(Prefs::GetInt("endMoreGames"), position);
  }
  // An item with no data leaves nothing to promote, so the node switches itself off.
  LoadScene("<node name='None'><EndMoreGames><allGamesInfo><item/></allGamesInfo></EndMoreGames></node>");
  EXPECT_FALSE(Named("None")->IsActive());
}

}  // namespace
}  // namespace nestwell
