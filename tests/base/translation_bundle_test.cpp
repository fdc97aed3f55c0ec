/*
 * Follows a translation bundle from the content server through the bundle manager and its cache to
 * the text that the game shows. The helpers zip a language table, serve it beside a manifest with
 * its checksum and hash, and restart the language loading for a wanted version. That version, the
 * one last loaded and the cached copy decide together which text appears. The last tests call the
 * bundle manager directly, to see how requests are answered and which names a set may load.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/dont_destroy.h"
#include "base/language/load_language_source.h"
#include "base/saves/game_constants.h"
#include "platform/files.h"
#include "platform/net/crypto.h"
#include "platform/platform.h"
#include "platform/text/localization.h"
#include "server/content_server.h"
#include "support/game_test.h"
#include "support/zip.h"

namespace nestwell {
namespace {

namespace Manager = KestAssetBundleManager;

class TranslationBundle : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch("Gallery");
  }

  static std::string WithPlayAs(std::string_view text) {
    // The doubled braces are how fmt writes a single one. The text goes in without JSON escaping,
    // so it must hold no quotes or backslashes.
    return Zipped(
        {{"LocalizationSource.json", fmt::format(R"({{"English": {{"Menu/play": "{}"}}}})", text)}});
  }

  /// An empty body is a 404.
  static void Serve(const std::string& file, const std::string& body) {
    // The body is captured by value because the route answers long after this call has returned.
    ContentServer::AddRoute("/1_0/gamedata/" + file, [body](const ContentServer::Call&) {
      return ContentServer::Reply{.body = body, .status = body.empty() ? 404 : 200};
    });
  }

  static void Publish(const std::string& bundle) {
    Serve("language", bundle);
    // Checksum and hash are computed from the very bundle served above, so the pair matches until
    // a test replaces one of the two routes.
    Serve("language.manifest",
          fmt::format("\nCRC: {}\n\n\n\n    Hash: {}\n", Crypto::Crc32(bundle), Bundles::HashOf(bundle)));
  }

  /// The text of the Play button in a new run that wants this version.
  static std::string PlayTextWith(int version) {
    Manager::CheckStreamingAssets("none");  // forgets every bundle
    Localization::Reload();
    // The wanted version has to be in place before the language starts. LastVersionNumber is not
    // touched here, so it carries over from one call to the next.
    GameConstants::LocVersion = version;
    LoadLanguageSource::StartLanguage();
    Player::RunSeconds(0.3);
    return DontDestroy::Translate("Menu/play");
  }
};

TEST_F(TranslationBundle, ANewVersionReplacesTheTextsAndTheOldCopy) {
  Publish(WithPlayAs("Begin"));
  EXPECT_EQ(PlayTextWith(1), "Begin");

  const std::string newer = WithPlayAs("Start");
  Publish(newer);
  // The server already has the newer bundle, but an unchanged version must not bring it in.
  EXPECT_EQ(PlayTextWith(1), "Begin");
  EXPECT_EQ(PlayTextWith(2), "Start");
  EXPECT_THAT(Bundles::CachedVersions("language"), testing::ElementsAre(Bundles::HashOf(newer)));
  EXPECT_EQ(LoadLanguageSource::LastVersionNumber, 2);
}

TEST_F(TranslationBundle, WithoutAManifestTheOldCopyIsUsedButNotTakenForTheNewVersion) {
  Publish(WithPlayAs("Begin"));
  // Called just to fill the cache; the text was checked in the test above.
  PlayTextWith(1);
  Serve("language.manifest", "");
  EXPECT_EQ(PlayTextWith(2), "Begin");
  // The old text is shown, yet the number stays at 1, so version 2 does not pass for loaded.
  EXPECT_EQ(LoadLanguageSource::LastVersionNumber, 1);
}

TEST_F(TranslationBundle, ABrokenOneLeavesTheBuiltInTexts) {
  // Three ways to be broken: no zip at all, a zip without the language table, and a table whose
  // text is a number. The manifest fits the bundle in each case, so the contents alone are at
  // fault.
  for (const std::string& bundle :
       {std::string("no archive"), Zipped({{"Other.json", "{}"}}),
        Zipped({{"LocalizationSource.json", R"({"English": {"Menu/play": 5}})"}})}) {
    Publish(bundle);
    EXPECT_EQ(PlayTextWith(1), "Play");
    EXPECT_EQ(LoadLanguageSource::LastVersionNumber, -1);
  }
}

TEST_F(TranslationBundle, EveryRequestIsAnsweredOnce) {
  std::string answers;
  const auto ask = [&answers](const std::string& path, bool restart) {
    Manager::LoadAssetBundle(
        path, "language", [&answers](const auto&) { answers += '+'; }, [&answers] { answers += '-'; },
        restart, false);
  };
  ASSERT_FALSE(Files::Write(Platform::DataFolder() / "language", "unreadable"));
  ask(Platform::DataFolder(), false);
  const std::string baked = ContentServer::Url("/1_0/gamedata");
  ask(baked, false);
  ask(baked, true);
  ask(baked, false);
  Player::RunSeconds(0.3);
  // Four requests give four answers, two failures and then two successes; a lost or doubled answer
  // would change the length of the string.
  EXPECT_EQ(answers, "--++");

  Manager::UnloadAssetBundle("language");
  ask(baked, false);
  Player::RunSeconds(0.3);
  // One more request after the unloading adds exactly one answer, and the earlier callbacks stay
  // silent.
  EXPECT_EQ(answers, "--+++");
}

TEST_F(TranslationBundle, ASetLoadsWhatItListsButNoPath) {
  EXPECT_EQ(Manager::Progress(), -1);
  Serve("AssetBundles.manifest", "");
  // The second name leads back to the same file as the first. That it is missing below therefore
  // shows that the name itself was refused, not that the download failed.
  Serve("AssetBundles", Zipped({{"AssetBundleManifest.json", R"(["language", "../gamedata/language"])"}}));
  Manager::DownloadAllWithManifest(ContentServer::Url("/1_0/gamedata"), "");
  Player::RunUntil("the set", Manager::IsDone);
  EXPECT_TRUE(Manager::GetAsset(Manager::GetBundle("language"), "LocalizationSource"));
  EXPECT_FALSE(Manager::GetBundle("../gamedata/language"));
}

}  // namespace
}  // namespace nestwell
