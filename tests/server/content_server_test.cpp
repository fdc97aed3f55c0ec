/*
 * Sends requests from the HTTP client to the embedded content server and checks timing, routing,
 * refusals and limits. SetUp starts the platform on a virtual clock, where an answer comes on a
 * fixed frame; FramesUntilDone drives those frames, one second each, and counts them. One test
 * switches to the real clock and polls for itself instead. The last test does without the fixture,
 * because a setting puts another address in the embedded server's place.
 */
#include "server/content_server.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell {
namespace {

using namespace std::chrono_literals;
using ContentServer::Call;
using ContentServer::Reply;
using ContentServer::Url;
using testing::HasSubstr;

/// The HTTP client and the embedded server, on a folder that holds one file.
class Network : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Platform::Start({.virtualClock = true, .savesInMemory = true}));
    ASSERT_FALSE(Files::Write(folder_.Path() / "content/rooms/one", file_));
    // This file lies beside the content folder, so a 404 for it comes from its path and not from a
    // missing file.
    ASSERT_FALSE(Files::Write(folder_.Path() / "secret", "!"));
    // A copy, because SetRoot changes what Root refers to.
    const auto resources = Resources::Root();  // NOLINT(performance-unnecessary-copy-initialization)
    Resources::SetRoot(folder_.Path() / "res");
    // Calling Url() while the root points to res makes the server take its files from the content
    // folder beside it.
    Url();
    Resources::SetRoot(resources);
  }

  static int FramesUntilDone(const Http::Request& request) {
    int frames = 0;
    for (; !request.IsDone(); ++frames) {
      Platform::BeginFrame(1);
      Platform::EndFrame();
    }
    return frames;
  }

  static void Redirect(std::string path, std::string target) {
    ContentServer::AddRoute(
        path, [=](const Call&) { return Reply{.status = 302, .headers = {{"Location", target}}}; });
  }

  TemporaryFolder folder_;
  // Zero bytes followed by a marked end show whether a body was cut at a zero or lost its tail.
  const std::string file_ = std::string(3'000'000, '\0') + "end";
};

TEST_F(Network, TheRootPageCarriesTheMarkerAndTheServersTime) {
  // The device clock moves ten days ahead, yet the Date header must stay at the server's time.
  Clock::SetDevice(Clock::Now().AddDays(10));
  const auto page = Http::GetBlocking(Url());
  EXPECT_THAT(page.Body().substr(0, 80), HasSubstr(Settings::GetString("connectivity.marker")));
  EXPECT_EQ(page.Header("DATE"), "Mon, 04 Jan 2027 09:00:00 GMT");
}

TEST_F(Network, OnTheVirtualClockEvenASlowAnswerComesOnAFixedFrame) {
  ContentServer::AddRoute("/slow", [](const Call&) {
    std::this_thread::sleep_for(50ms);
    return Reply{Clock::ServerUtcNow().ToString()};
  });
  const auto slow = Http::Get(Url("slow"));
  EXPECT_EQ(FramesUntilDone(slow), 3);
  // The frames run on while the handler sleeps, and the third waits for it, hence a time three
  // seconds after the start.
  EXPECT_EQ(slow.Body(), "2027-01-04T09:00:03");
  EXPECT_EQ(FramesUntilDone(Http::Get(Url("rooms/one"))), 3);
}

TEST_F(Network, AHeldRequestWaitsUntilItIsLetGo) {
  Http::Hold(true);
  const auto held = Http::Get(Url("rooms/one"));
  for (int frame = 0; frame < 10; ++frame) {
    Platform::BeginFrame(1);
    Platform::EndFrame();
  }
  const bool waited = !held.IsDone();
  Http::Hold(false);
  EXPECT_TRUE(waited);
  // The three frames count from the release; the ten spent on hold do not.
  EXPECT_EQ(FramesUntilDone(held), 3);
  EXPECT_TRUE(held.Succeeded());
}

TEST_F(Network, OnTheRealClockAFileArrivesOverFrames) {
  Clock::UseReal();
  const auto download = Http::Get(Url("//rooms/one"));
  for (float progress = 0; !download.IsDone(); Http::Poll(0)) {
    ASSERT_GE(download.Progress(), progress);
    ASSERT_LT(progress = download.Progress(), 1);
  }
  EXPECT_TRUE(download.Succeeded());
  EXPECT_EQ(download.Progress(), 1);
  // Compared outside EXPECT_EQ, which would print both three-megabyte texts on a mismatch.
  EXPECT_TRUE(download.Body() == file_);
}

TEST_F(Network, RoutesHearTheQueryAndTheBody) {
  ContentServer::AddRoute("/*/record", [](const Call& call) {
    // at() throws when the query has no id, and the server turns that into status 500.
    return Reply{call.method + call.path + call.query.at("id") + call.body};
  });
  const auto post = Http::PostJson(Url("/me/record?id=" + Strings::PercentEncode("a&b")), "{}");
  FramesUntilDone(post);
  EXPECT_EQ(post.Body(), "POST/me/recorda&b{}");
  EXPECT_EQ(Http::GetBlocking(Url("/me/record")).Status(), 500);
}

TEST_F(Network, UnsafePeersAndPathsAreRefused) {
  Redirect("/plain", Url());
  Redirect("/file", "file:///etc/passwd");
  const std::pair<std::string, const char*> cases[] = {
      {"http://content.example/", "the address must use HTTPS"},
      {"http://127.0.0.1.content.example/", "the address must use HTTPS"},
      {"http://127.0.0.1@content.example/", "the address must use HTTPS"},
      {"http://nestwell.invalid:8080/", "the address must use HTTPS"},
      {"http://nestwell.invalid.example/", "the address must use HTTPS"},
      {"file:///etc/passwd", "the address must use HTTPS"},
      {"no address", "the address is malformed"},
      {Url("plain"), "a redirect must lead to HTTPS"},
      {Url("file"), "a redirect must lead to HTTPS"},
      {Url("..%2Fsecret"), "the server answered 404"},
      {Url("rooms"), "the server answered 404"},
  };
  for (const auto& [url, error] : cases) {
    const auto request = Http::Get(url);
    // Even an address refused outright is not done when Get returns; the error takes at least one
    // frame.
    EXPECT_GT(FramesUntilDone(request), 0) << url;
    EXPECT_EQ(request.Error(), error) << url;
  }
}

TEST_F(Network, LimitsAbortsAndLosingTheNetworkEndARequestWithNoBody) {
  ContentServer::AddRoute("/stall", [](const Call&) {
    std::this_thread::sleep_for(300ms);
    return Reply{"late"};
  });
  auto aborted = Http::Get(Url());
  aborted.Abort();
  // The file has 3,000,003 bytes against a limit of 100,000, and the stalled route sleeps 0.3
  // seconds against 0.02.
  const auto large = Http::GetBlocking(Url("rooms/one"), {.bytes = 100'000});
  const auto stalled = Http::GetBlocking(Url("stall"), {.seconds = 0.02});
  const auto cut_off = Http::Get(Url());
  Device::SetOnline(false);
  FramesUntilDone(cut_off);

  for (const auto& [request, error] : {std::pair(aborted, "aborted"), std::pair(large, "too large"),
                                       std::pair(stalled, "Timeout"), std::pair(cut_off, "offline")}) {
    EXPECT_THAT(request.Error().value_or(""), HasSubstr(error));
    EXPECT_TRUE(request.IsDone() && !request.Succeeded() && request.Body().empty()) << error;
  }
}

TEST(ContentServer, ASettingReplacesTheEmbeddedServer) {
  ASSERT_FALSE(Settings::Override(R"({"content_server": "https://content.example/game/"})"));
  // The setting ends in a slash, and joining the path does not double it.
  EXPECT_EQ(Url("rooms/one"), "https://content.example/game/rooms/one");
  EXPECT_EQ(ContentServer::UrlFromSetting("connectivity.probe_address"), "https://content.example/game/");
}

}  // namespace
}  // namespace nestwell
