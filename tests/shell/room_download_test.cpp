/*
 * Room downloads are followed here from a tap on a carousel card to the entered room, together
 * with the ways they fail: bad answers, a full disk, a cut connection, a stall and a cancel.
 * Ordinary cases use the content server, with single answers replaced where needed, while those
 * about unfinished transfers use a small socket server that holds a download at half. After a
 * failure the cache must be empty and the card must offer the download again. Cache clean-up,
 * choice of host and the progress text are checked on their own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/net/bundles.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/time/clock.h"
#include "rooms/menu/ui_story_element.h"
#include "server/content_server.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"
#include "shell/startup/common_assets.h"
#include "support/menu_test.h"
#include "support/zip.h"

namespace nestwell {
namespace {

/// A delivery host that sends half of what it promises, and then stands still until it is told to hang up.
class HalfHearted {
 public:
  // No port is given, so the system picks a free one; it is read back from the socket and written
  // into the settings as the delivery host. This must happen before a download is started.
  HalfHearted() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 4);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    EXPECT_FALSE(Settings::Override(fmt::format(
        R"({{"bundles": {{"delivery_host": "http://127.0.0.1:{}"}}}})", ntohs(address.sin_port))));
    Clock::UseReal();  // on the virtual clock a transfer takes no time
  }

  ~HalfHearted() {
    // The connection to the caller goes first, then the listening socket.
    HangUp();
    close(listener_);
  }

  // The answer promises 8192 bytes and sends 4096, so progress has to reach exactly 50. Any
  // earlier caller is dropped first, which lets one host serve a retry. Frames keep running during
  // the wait, as the game and this server share a thread.
  void AnswerNextCall() {
    HangUp();
    Player::RunUntil("a call", [this] { return (caller_ = accept(listener_, nullptr, nullptr)) >= 0; });
    const std::string half = "HTTP/1.1 200 OK\r\nContent-Length: 8192\r\n\r\n" + std::string(4096, 'x');
    // If the game has already closed the connection, the flag turns the signal that would end the
    // process into a plain error.
    send(caller_, half.data(), half.size(), MSG_NOSIGNAL);
    Player::RunUntil("half", [] { return AssetBundleManager::instance->GetDownloadProgress() == 50; });
    Player::RunFrames();
  }

  // The descriptor is exchanged for -1, so hanging up twice cannot close an unrelated descriptor
  // that has since been given the same number.
  void HangUp() { close(std::exchange(caller_, -1)); }

 private:
  // The socket does not block: with no call waiting, accept returns -1 and the frames go on.
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int caller_ = -1;
};

class RoomDownload : public MenuTest {
 protected:
  static AssetBundleGUI& Catalogue() { return *AssetBundleGUI::instance; }
  static void Override(std::string_view json) { ASSERT_FALSE(Settings::Override(json)); }

  // The reply is copied into the route, which outlives this call. A later call replaces the answer
  // of an earlier one.
  static void Serve(const ContentServer::Reply& reply) {
    ContentServer::AddRoute("/*/*/*/*/story5", [reply](const ContentServer::Call&) { return reply; });
  }

  /// The popup is up, nothing is cached, and closing it gives back a card that offers the download again.
  static void ExpectFailure(const std::string& popup) {
    Await(popup);
    EXPECT_FALSE(IsShown("Carousel"));
    EXPECT_THAT(Bundles::CachedVersions("story5"), testing::IsEmpty());
    Player::Tap(popup + "/Okay");
    Await("Story5/Download");
  }
};

// The second half proves that the cache is enough: with the bundle unloaded, no connection and 1
// MB free, the room still opens, so neither the network nor the space check may stand in its way.
TEST_F(RoomDownload, EntersTheRoomWhichThenOpensOfflineOnAFullDevice) {
  LaunchCarousel(4);
  EXPECT_FALSE(Scenes::Exists("Story5"));
  Player::Tap("Story5/Download");
  Await("HUD");
  EXPECT_EQ(Scenes::MainName(), "Story5");
  EXPECT_EQ(GameConstants::ActiveStorySceneName, "Story5");
  EXPECT_TRUE(Catalogue().GetAssetBundleInfoByName("Story5")->isAssetBundleDownloaded());

  Scenes::Load("Menu");
  // Without this the scene could come from the bundle still held in memory, and the cache would
  // not be tested.
  Bundles::Unload();
  Override(R"({"device": {"online": false, "free_space_mb": 1}})");
  Player::Tap("Story5/Enter");
  Await("HUD");
  EXPECT_EQ(Scenes::MainName(), "Story5");
}

// Each room is fetched with the hash from the catalogue, loaded, and its scene checked. The
// assertion stops at the first failed download, since there would be no bundle to load after it.
TEST_F(RoomDownload, EveryRoomInTheCatalogueIsServedAndSound) {
  Launch("Gallery");
  ASSERT_EQ(Catalogue().allAssetBundles.size(), 19u);
  for (const AssetBundleInfo& room : Catalogue().allAssetBundles) {
    Bundles::Request request({.url = room.url(), .hash = room.hash});
    Player::RunUntil(room.bundleName, [&] { return request.IsDone(); });
    ASSERT_EQ(request.Error(), std::nullopt) << room.bundleName;
    Bundles::Load(request.GetBundle());
    EXPECT_EQ(Scenes::Check(room.levelToLoad), std::nullopt);
  }
  AssetBundleManager::instance->LoadCommon();
  Player::RunUntil("the portraits",
                   [] { return CommonAssets::instance->kimHappy && CommonAssets::instance->aaronAngry; });
}

TEST_F(RoomDownload, ABadAnswerShowsTheConnectionPopup) {
  LaunchCarousel(4);
  // An error code, a body that is no archive at all, and a readable archive that is not the
  // room's. All run in one launch, so each failure must leave the card usable for the next.
  const ContentServer::Reply replies[] = {
      {.body = "Not found", .status = 404}, {"no archive"}, {Zipped({{"scenes/Story5.xml", "<scene/>"}})}};
  for (const auto& reply : replies) {
    Serve(reply);
    Player::Tap("Story5/Download");
    ExpectFailure("NoInternet");
  }
  Device::SetOnline(false);
  Player::Tap("Story5/Download");
  ExpectFailure("NoInternet");
}

// The first half stops at the space check, with 19 MB free. With 20 the check passes, and the
// failure has to come from writing the cache, which is impossible because a plain file sits where
// its folder belongs.
TEST_F(RoomDownload, AFullDiskShowsTheSpacePopup) {
  LaunchCarousel(4);
  Override(R"({"device": {"free_space_mb": 19}})");
  Player::Tap("Story5/Download");
  ExpectFailure("NoSpace");

  Override(R"({"device": {"free_space_mb": 20}})");
  ASSERT_FALSE(Files::Write(Platform::DataFolder() / "bundles", "so that the cache cannot be written"));
  Player::Tap("Story5/Download");
  ExpectFailure("NoSpace");
}

TEST_F(RoomDownload, ACutConnectionShowsTheConnectionPopup) {
  LaunchCarousel(4);
  HalfHearted host;
  Player::Tap("Story5/Download");
  host.AnswerNextCall();
  host.HangUp();
  ExpectFailure("NoInternet");
}

// The first stall is not reported but switches the room to its mirror and starts again. Only the
// second one brings up the popup, and the 21 seconds afterwards would reveal a late second report.
TEST_F(RoomDownload, AStallIsRetriedOnceAndThenReportedOnce) {
  LaunchCarousel(4);
  int failures = 0;
  AssetBundleGUI::DownloadFailed.Connect(nullptr, [&failures] { ++failures; });
  HalfHearted host;
  Player::Tap("Story5/Download");
  host.AnswerNextCall();
  // The stored switch is the sign that the retry has begun, so the next call accepted is the
  // second attempt.
  Player::RunUntil("the mirror", [] { return AssetBundleInfo::UseAmazonLink("Story5").Get(); });
  host.AnswerNextCall();
  EXPECT_EQ(failures, 0);
  ExpectFailure("NoInternet");
  Player::RunSeconds(21);
  EXPECT_EQ(failures, 1);
}

TEST_F(RoomDownload, TheCardsHiddenCancelButtonGivesUp) {
  LaunchCarousel(4);
  HalfHearted host;
  Player::Tap("Story5/Download");
  host.AnswerNextCall();
  // The button is inactive on the card, so the case has to show it before it can be tapped.
  Named("Story5/CancelDownload")->SetActive(true);
  Player::Tap("Story5/CancelDownload");
  Await("Story5/Download");
  EXPECT_FALSE(Catalogue().downloadingInProgress);
}

TEST_F(RoomDownload, ShowsProgressOneRoomAtATimeAndIsCancelledByLeaving) {
  LaunchCarousel(5);
  HalfHearted host;
  Player::Tap("Story6/Download");
  host.AnswerNextCall();
  EXPECT_EQ(Named("Story6/DownloadBar")->Get<Slider>()->Value(), 50);
  // Half of the 8192 promised bytes is 4 KB; the total is matched loosely because it differs by
  // room.
  EXPECT_THAT(Player::VisibleTexts(), testing::Contains(testing::MatchesRegex("4 KB / [0-9]+ MB")));

  Player::Tap("Story5/Download");
  EXPECT_TRUE(IsShown("AlreadyDownloading"));
  // The first press only closes the popup and the download goes on. The second leaves the
  // carousel, and that cancels it.
  Player::Back();
  EXPECT_TRUE(Catalogue().downloadingInProgress);
  Player::Back();
  EXPECT_FALSE(Catalogue().downloadingInProgress);

  // The cancelled download's stall check must not judge the next one.
  Player::RunSeconds(7);
  Player::Tap("PlayButton");
  Player::Tap("Story6/Download");
  host.AnswerNextCall();
  Player::RunSeconds(15);
  EXPECT_TRUE(IsShown("Story6/DownloadBar"));
}

// The stored values name a room that has not been downloaded, so playing must lead to the
// carousel. Starting it from another scene ends there too, with free space tried at two
// neighbouring values while the server refuses the bundle.
TEST_F(RoomDownload, ARoomThatCannotBeEnteredLeavesThePlayerOnTheCarousel) {
  GameConstants::ActiveSceneValue = 1;
  GameConstants::ActiveStorySceneName = "Story5";
  Launch();
  Player::Tap("PlayButton");
  EXPECT_TRUE(IsShown("Carousel"));

  Serve({.status = 404});
  for (const char* free_space : {"49", "50"}) {
    Override(fmt::format(R"({{"device": {{"free_space_mb": {}}}}})", free_space));
    Scenes::Load("Gallery");
    Player::RunSeconds(2);
    Catalogue().SelectRoomToDownload("Story5");
    Catalogue().StartRoom();
    Await("Carousel");
  }
}

// The limit lies between 6.99 and 7.01 days. Rooms without a recorded date are kept, and so is the
// active one, even after 30 days.
TEST_F(RoomDownload, ALaunchDropsRoomsUnusedForOverAWeek) {
  struct Room {
    int story;
    std::optional<double> daysUnused;
    bool kept;
  };
  const Room rooms[] = {{5, 7.01, false}, {6, 6.99, true}, {7, 30, true}, {8, 30, true},
                        {9, 30, false},   {10, {}, true},  {11, 30, true}};
  GameConstants::ActiveStorySceneName = "Story7";
  GameConstants::LastWorkingRoom = 8;
  for (const Room& room : rooms) {
    ASSERT_FALSE(
        Files::Write(Platform::DataFolder() / fmt::format("bundles/story{}/1.zip", room.story), "x"));
    // The bundle is still written for a room without a date; only the date is left out.
    if (!room.daysUnused) continue;
    AssetBundleInfo::LastUsedDate(fmt::format("Story{}", room.story)) =
        Clock::Now().AddDays(-*room.daysUnused).ToString();
  }
  Launch("Gallery");
  for (const Room& room : rooms) {
    EXPECT_EQ(Bundles::IsCached(fmt::format("story{}", room.story), "1"), room.kept) << room.story;
  }
}

TEST_F(RoomDownload, SeveralAreFetchedInTurnAndReplaceTheirOldVersions) {
  // No last use is recorded for this old version, so the clean-up at launch leaves it alone and
  // its disappearance is due to the download.
  ASSERT_FALSE(Files::Write(Platform::DataFolder() / "bundles/story5/1.zip", "old"));
  Launch("Gallery");
  const auto& all = Catalogue().allAssetBundles;
  AssetBundleManager::instance->StartDownloadAll({all[0], all[1]}, true);
  EXPECT_TRUE(IsShown("DownloadPanel"));
  Player::RunUntil("the panel to close", [] { return !IsShown("DownloadPanel"); });
  EXPECT_TRUE(all[0].IsCached() && all[1].IsCached());
  EXPECT_FALSE(Bundles::IsCached("story5", "1"));
}

// With no switch stored the primary host is used, and its trailing slash is not doubled. The
// second switch is set while the first is still on, so delivery takes precedence over the mirror.
TEST_F(RoomDownload, TheHostFollowsTheStoredSwitches) {
  Override(R"({"bundles": {"primary_host": "https://a.example/", "mirror_host": "https://b.example",
                           "delivery_host": "https://c.example"}})");
  const AssetBundleInfo room{
      .bundleName = "Room", .urlAndroid = "/1", .urlAndroidAmazon = "/2", .urlAndroidCloudFront = "/3"};
  EXPECT_EQ(room.url(), "https://a.example/1");
  Prefs::SetInt("UseAmazonLinkRoom", 1);
  EXPECT_EQ(room.url(), "https://b.example/2");
  Prefs::SetInt("Cloudfront_Room", 1);
  EXPECT_EQ(room.url(), "https://c.example/3");
}

// Bytes are first cut down to whole units of 1024, so 2047 gives 1 KB, and megabytes are those
// divided by 1000, so 1024 becomes 1.02. The unit follows the full size and not the fraction: half
// of 2,000,000 lies below the limit but is still given in MB, as 1953 * 0.5 / 1000 = 0.98.
TEST(DownloadedBytes, ChangeUnitAboveAMebibyte) {
  EXPECT_EQ(AssetBundleManager::BytesText(1'048'576), "1024 KB");
  EXPECT_EQ(AssetBundleManager::BytesText(1'048'577), "1.02 MB");
  EXPECT_EQ(AssetBundleManager::BytesText(2047), "1 KB");
  EXPECT_EQ(AssetBundleManager::BytesText(3072, 0.5f), "1.5 KB");
  EXPECT_EQ(AssetBundleManager::BytesText(2'000'000, 0.5f), "0.98 MB");
}

}  // namespace
}  // namespace nestwell
