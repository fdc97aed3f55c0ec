// What no shipped scene or ordinary play uses.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/fitting/screen_fitting.h"
#include "base/language/localized_text.h"
#include "base/sharing/general_sharing.h"
#include "economy/lives/energy_manager.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "platform/files.h"
#include "platform/net/bundles.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "rooms/widgets/ui_gift_sprite_holder.h"
#include "rooms/widgets/ui_text_type_writer.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"
#include "shell/cheats.h"
#include "support/menu_test.h"

namespace nestwell {
namespace {

using testing::HasSubstr;

using SpareParts = MenuTest;

// The loop runs twice, first as an ordinary device and then as a special one: 8000 MB, no event
// level and 1600x1000, then 512 MB, an event level and 2100x1000. All three are set before the
// scene loads, so its components find them whenever they first look. One flag drives every switch,
// so a failure in the second pass may come from any of them.
TEST_F(SpareParts, SwitchesFollowTheDeviceAndTheSeason) {
  for (const bool special : {false, true}) {
    // Doubled braces are how fmt writes a literal one, so the second pass hands over {"device":
    // {"memory_mb": 512}}. The result tests true on a failure, hence the false that is asserted.
    ASSERT_FALSE(
        Settings::Override(fmt::format(R"({{"device": {{"memory_mb": {}}}}})", special ? 512 : 8000)));
    GameConstants::isPlayingEventLevel = special ? 1 : 0;
    Screen::SetSize(special ? 2100 : 1600, 1000);
    // LoadScene names the scene after the number of archives added so far, so the second pass
    // makes a new scene and does not meet the first one under the same name.
    LoadScene(R"(
      <node name="Heavy"><PlatformEnable disableForLowEnd="true" iosDisable="true"/></node>
      <image name="Coin"><MemoryIcons eventIcon="icons/snow_coin" normalIcon="icons/coin"/></image>
      <node name="Edge" at="7 7"><NotchAdjust adjustedPosNotchLeft="90 0"/><ScreenResolutionAdjust/></node>
      <node name="High"><Room5Exception blueprintButton="Blueprint"/><node name="Blueprint"/></node>
      <node name="Low"><Room53Exception/></node>)");
    Player::RunFrames();
    EXPECT_EQ(Named("Heavy")->IsActive(), !special);
    EXPECT_EQ(Named("Coin")->Get<Image>()->sprite.Name(), special ? "icons/snow_coin" : "icons/coin");
    EXPECT_EQ(Named("Edge")->Get<ScreenResolutionAdjust>()->width, Screen::Size().x);
    // The position stays at the authored 7 7 in both passes: even on the wide screen, the 90 0
    // given for a notch on the left is not applied.
    EXPECT_EQ(Named("Edge")->anchoredPosition, Vec2(7));
    EXPECT_EQ(Named("High")->Position().y, special ? -100 : 0);
    // Blueprint is a child of High, yet its y reads 0 in both passes, also when High has gone to
    // -100.
    EXPECT_EQ(Named("Blueprint")->Position().y, 0);
    EXPECT_EQ(Named("Low")->Position().y, special ? 80 : 0);
  }
}

TEST_F(SpareParts, LabelsAndPicturesChangeWhenTold) {
  LoadScene(R"(
    <label name="Dynamic" text="as authored"><DynamicText name="." keyId="Menu/play"/></label>
    <label name="Story" text="Room 12"><UITextTypeWriter storyInitial="Skipped"/></label>
    <image name="Chest"><UIGiftSpriteHolder sprite1Treasure="icons/chest_wood" sprite2Treasure="icons/chest_open_wood"/></image>)");
  // The label keeps its authored text through the load although it names a keyId; the lookup of
  // the key is checked apart, through the static Translate.
  EXPECT_EQ(Named("Dynamic")->Get<Text>()->GetText(), "as authored") << "this build offers Arabic";
  EXPECT_EQ(DynamicText::Translate("Menu/play"), "Play");

  const auto writer = Named("Story")->Get<UITextTypeWriter>();
  // Only the digits change, 1 to ١ and 2 to ٢ in the same order; the Latin letters stay as they
  // are.
  writer->ShowArabic();
  EXPECT_EQ(writer->txt->GetText(), "Room ١٢");
  // Skipping puts up storyInitial, not the text that the label was showing.
  writer->ForceSkip();
  EXPECT_EQ(writer->txt->GetText(), "Skipped");
  EXPECT_TRUE(writer->finishedTyping);
  // Each of these letters takes two bytes in UTF-8, so the reversal has to go by characters;
  // reversed byte by byte, the result would not be valid text.
  EXPECT_EQ(UITextTypeWriter::Reverse("дом"), "мод");

  Named("Chest")->Get<UIGiftSpriteHolder>()->ChangeToSprite2();
  EXPECT_EQ(Named("Chest")->Get<Image>()->sprite.Name(), "icons/chest_open_wood");
}

// LastLineOf sees just the newest line of a journal, so each check has to follow its own tap
// before another one writes there.
TEST_F(SpareParts, ThePromotionWidgetsOpenLinksAndShare) {
  Launch("Promotions");
  Player::Tap("OpenGame");
  EXPECT_THAT(LastLineOf("links"), HasSubstr("example."));
  Player::Tap("OnShareTextWithImage");
  EXPECT_THAT(LastLineOf("shares"), HasSubstr("MyImage.png"));
  Player::Tap("ShareKit");
  Player::RunSeconds(2);
  EXPECT_TRUE(IsShown("Promotions"));

  // The two signals add different amounts, so the sum tells which of them fired and how often.
  // Four tasks start, two of them with notify: 1 + 10 = 11. If the silent ones reported too, it
  // would be 22.
  int saved = 0;
  ScreenshotHandler::ScreenshotFinishedSaving.Connect(nullptr, [&saved] { saved += 1; });
  ScreenshotHandler::ImageFinishedSaving.Connect(nullptr, [&saved] { saved += 10; });
  for (const bool notify : {false, true}) {
    DontDestroy::instance->StartTask(ScreenshotHandler::Save("room", "album", notify));
    DontDestroy::instance->StartTask(ScreenshotHandler::SaveExisting("room.png", notify));
  }
  // Nothing may be reported while the tasks are being started; the signals come with the frames
  // that follow.
  EXPECT_EQ(saved, 0);
  Player::RunFrames();
  EXPECT_EQ(saved, 11);
}

TEST_F(SpareParts, TheIntroLeadsToWhicheverScreenTheMenuIsToldToOpen) {
  Launch("Gallery");
  for (const auto& [screen, scene] :
       {std::pair{EScreenType::Settings, "Settings"}, {EScreenType::Language, "Language"}}) {
    // The screen is chosen before Intro loads, since Intro reads it to pick where to go. The
    // chosen scene is loaded beside Menu, which stays the main one, so the wait asks for IsLoaded
    // and not for MainName.
    GameConstants::loadScreen = screen;
    Scenes::Load("Intro");
    Player::RunUntil(scene, [scene] { return Scenes::IsLoaded(scene); });
    EXPECT_EQ(Scenes::MainName(), "Menu");
  }
}

TEST_F(SpareParts, TheSeasonalSwitchChangesTheRoomsMusic) {
  Launch("Gallery");
  GameConstants::XMasEffectsOnLocal = true;
  // The flag is raised before the call, and the track that the mixer then holds decides the test.
  AudioManager::PlayXMasMusic();
  EXPECT_EQ(Mixer::Music().Name(), "music/xmas_room");
}

TEST_F(SpareParts, EitherDownloaderEntersARoomAndClearingForgetsIt) {
  Launch("Gallery");
  AssetBundleGUI& catalogue = *AssetBundleGUI::instance;
  catalogue.SelectRoomToDownload("Story5");
  catalogue.StartDownload();
  // StartDownload returns before the room is there. Its scene has to be known before LoadSceneRoom
  // can enter it, so the test waits for that first.
  Player::RunUntil("the download", [] { return Scenes::Exists("Story5"); });
  catalogue.StartTask(catalogue.LoadSceneRoom());
  Await("Story5");

  // The other way in takes the scene's name directly, with no selection and no separate download
  // step; the catalogue merely runs the task.
  catalogue.StartTask(AssetBundleManager::LoadSceneRoom("Story2"));
  Await("Story2");
  // Scenes and rooms are numbered differently: the scene Story2 is reported as Room6.
  EXPECT_EQ(DontDestroy::GetCurrentRoom(), "Room6");

  AssetBundleManager::instance->Unload();
  AssetBundleGUI::ClearDownloads();
  EXPECT_FALSE(catalogue.IsAssetBundleDownloaded("Story5"));
  // Clearing reaches beyond the downloaded rooms: the finished tutorial that the fixture stored is
  // forgotten too.
  EXPECT_FALSE(GameConstants::TutorialComplete);
}

TEST_F(SpareParts, TheDevelopersHelpersWriteAFileAndWipeTheSaves) {
  Launch("Gallery");
  Cheats::instance->Save("terms");
  EXPECT_EQ(Files::Read(Platform::DataFolder() / "LocFile.txt"), "terms");
  // The reset belongs to the energy manager but wipes every kind of save, so the test looks for a
  // key that has nothing to do with energy. It asks whether the key exists, as a value set back to
  // 0 would not be a wipe.
  EnergyManager::Instance->ResetPlayerPrefs();
  EXPECT_FALSE(Prefs::HasKey("termsOfService"));
}

}  // namespace
}  // namespace nestwell
