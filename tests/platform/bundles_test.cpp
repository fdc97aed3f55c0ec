/*
 * Serves zip bundles from a test content server and checks which of them the client accepts,
 * keeps, repairs and clears. Fetch() publishes the given bytes and polls HTTP until the request is
 * done. Accepted bundles are cached on disk by name and version, so later requests depend on what
 * earlier ones left there.
 */
#include "platform/net/bundles.h"

#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "server/content_server.h"
#include "support/zip.h"

namespace nestwell {
namespace {

class BundleCache : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(Platform::Start({.virtualClock = true, .savesInMemory = true})); }

  static Bundles::Request Fetch(const std::string& served, Bundles::Order order = {.version = "1"}) {
    ContentServer::AddRoute("/*/Room",
                            [served](const ContentServer::Call&) { return ContentServer::Reply{served}; });
    // An order that names its own address keeps it, which lets a test ask for the same bundle
    // elsewhere.
    if (order.url.empty()) order.url = ContentServer::Url("/primary/Room");
    Bundles::Request request(order);
    while (!request.IsDone()) Http::Poll(0);
    return request;
  }

  const std::string sound_ =
      Zipped({{"scenes/Room.xml", "<scene><node name='a long enough name'/></scene>"}});
};

TEST_F(BundleCache, RefusesWhatIsDamagedOrHostileAndCachesNothing) {
  std::string wrong_checksum = sound_;
  // A zip holds each checksum twice, at byte 14 of the local header and byte 16 of the central
  // entry. Both get the same flipped bit, so they agree with each other but not with the data.
  for (const std::size_t at : {std::size_t{14}, sound_.find("PK\1\2") + 16}) wrong_checksum[at] ^= 1;
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"a web page", "<html>Please sign in</html>"},
      {"cut short", sound_.substr(0, sound_.size() - 9)},
      {"wrong checksum", wrong_checksum},
      {"climbs out", Zipped({{"art/../../prefs.json", "x"}})},
      {"absolute", Zipped({{"/etc/x.xml", "x"}})},
      {"a program", Zipped({{"a.xml", "x"}, {"run.sh", "x"}})},
      {"a bomb", Zipped({{"art/a.png", std::string(129 << 20, '\0')}})},
  };
  for (const auto& [name, bytes] : cases) {
    const auto request = Fetch(bytes);
    EXPECT_TRUE(request.Error() && !request.GetBundle()) << name;
  }
  // The bytes are sound in these three; it is the order that does not fit them or has an unusable
  // version.
  EXPECT_TRUE(Fetch(sound_, {.version = "1", .hash = Bundles::HashOf("another")}).Error());
  EXPECT_TRUE(Fetch(sound_, {.version = "1", .crc = 7}).Error());
  EXPECT_TRUE(Fetch(sound_, {.version = "../1"}).Error());
  EXPECT_FALSE(std::filesystem::exists(Platform::DataFolder() / "bundles"));
}

TEST_F(BundleCache, ServesEveryMirrorOfflineButOnlyAtItsVersion) {
  ASSERT_FALSE(Fetch(sound_).Error());
  Device::SetOnline(false);
  // Host and letter case differ from the first address, yet the cached copy answers: the name is
  // the last part of the path in lower case.
  EXPECT_TRUE(Fetch("", {.url = "https://mirror.example/ROOM", .version = "1"}).GetBundle());
  EXPECT_TRUE(Fetch("", {.version = "2"}).Error());
}

TEST_F(BundleCache, ReplacesACopyThatWasDamagedOnDisk) {
  ASSERT_FALSE(Fetch(sound_).Error());
  const auto copy = Platform::DataFolder() / "bundles/room/1.zip";
  ASSERT_FALSE(Files::Write(copy, "rot"));
  EXPECT_TRUE(Fetch(sound_).GetBundle());
  EXPECT_EQ(Files::Read(copy), sound_);
}

TEST_F(BundleCache, IsNotClearedWhileInUse) {
  Bundles::Load(Fetch(sound_).GetBundle());
  EXPECT_TRUE(Resources::Exists("scenes/Room.xml"));
  // A loaded bundle blocks clearing until Unload() has let go of it.
  EXPECT_FALSE(Bundles::ClearCache());
  Bundles::Unload();
  EXPECT_FALSE(Resources::Exists("scenes/Room.xml"));
  EXPECT_TRUE(Bundles::ClearCache());
  EXPECT_THAT(Bundles::CachedVersions("room"), testing::IsEmpty());
}

}  // namespace
}  // namespace nestwell
