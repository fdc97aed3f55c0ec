#include "server/embedded_server.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/services/later.h"
#include "platform/settings.h"
#include "server/content_server.h"
#include "server/local_client.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

using namespace std::chrono_literals;
using ContentServer::EmbeddedServer;
using ContentServer::Url;
using testing::HasSubstr;
using testing::StartsWith;

/// The game's own server, with the account routes, over the game's own client.
class OwnServer : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Launch();
    Clock::UseReal();
    std::ignore = Url();
  }

  static const std::string& Socket() { return EmbeddedServer::Instance().Socket(); }

  static std::filesystem::path Records() { return Platform::DataFolder() / "backend"; }

  static std::vector<std::string> Written() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Records(), error))
      names.push_back(entry.path().filename());
    return names;
  }

  static Http::Request Post(const std::string& path, const std::string& json) {
    return Http::PostJson(Url(path), json, {.seconds = 3});
  }

  static Http::Request Finished(Http::Request request) {
    while (!request.IsDone()) Http::Poll(0);
    return request;
  }
};

TEST_F(OwnServer, ServesOnlyItsOwnPlayerAndWritesNothingElse) {
  const std::string hostile = R"({"id": "player-tester", "records": {"Coins": "1"}})";
  EXPECT_THAT(Exchange(Socket(), fmt::format("POST /backend/7E2A/write HTTP/1.1\r\nHost: {}\r\nContent-Type: "
                                             "text/plain\r\nContent-Length: {}\r\n\r\n{}",
                                             EmbeddedServer::kHost, hostile.size(), hostile)),
              StartsWith("HTTP/1.1 403"));
  const std::pair<std::string, std::string> refused[] = {
      {"/backend/7E2A/write", R"({"id": "player-other", "records": {"Coins": "1"}})"},
      {"/backend/7E2A/read", R"({"id": "player-other"})"},
      {"/backend/7E2A/write", R"({"id": "../player-tester", "records": {"Coins": "1"}})"},
      {"/backend/7E2A/write", R"({"id": "player-tester/../../prefs", "records": {"Coins": "1"}})"},
      {"/backend/7E2A/write", R"({"id": ["player-tester"], "records": {"Coins": "1"}})"},
      {"/backend/7E2A/write", R"({"records": {"Coins": "1"}})"},
      {"/backend/OTHER/write", R"({"id": "player-tester", "records": {"Coins": "1"}})"},
      {"/backend/7E2A/write", R"({"id": "player-tester", "records": {"Coins": 1}})"},
      {"/backend/7E2A/write", R"({"id": "player-tester", "records": {"Coins": {"deep": "1"}}})"},
      {"/backend/7E2A/write", R"({"id": "player-tester", "records": ["Coins"]})"},
      {"/backend/7E2A/write", std::string(200'000, '[')},
      {"/backend/7E2A/sign-in", R"({"id": "someone"})"},
      {"/social/sign-in", R"({"id": "someone"})"},
  };
  for (const auto& [path, body] : refused) {
    const auto answer = Finished(Post(path, body));
    EXPECT_THAT(answer.Status(), testing::AllOf(testing::Ge(400), testing::Lt(500)))
        << path << " " << body.substr(0, 80);
  }
  EXPECT_THAT(Finished(Post("/backend/7E2A/write", std::string(200'000, '['))).Body(),
              HasSubstr("more than 64 deep"));
  EXPECT_EQ(Written(), std::vector<std::string>{});

  EXPECT_TRUE(Finished(Post("/backend/7E2A/write", hostile)).Succeeded());
  EXPECT_EQ(Written(), std::vector<std::string>{"player-tester.json"});
  EXPECT_THAT(Finished(Post("/backend/7E2A/read", R"({"id": "player-tester"})")).Body(),
              HasSubstr(R"("Coins":"1")"));
}

// The data folder is the main thread's, and so is the log: a route that wrote there from the server's thread
// made the folder again, and said so, from that thread.
TEST_F(OwnServer, TheAccountRoutesLeaveTheDataFolderAndTheLogToTheMainThread) {
  std::mutex mutex;
  std::vector<std::string> off_thread;
  const Log::Hook hook([&, main = std::this_thread::get_id()](Log::Level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (std::this_thread::get_id() != main) off_thread.emplace_back(line);
  });
  const std::string write = R"({"id": "player-tester", "records": {"Coins": "1"}})";
  std::filesystem::remove_all(Records());
  std::ignore = Files::Write(Records(), "a file where the folder would be");
  const auto refused = Finished(Post("/backend/7E2A/write", write));
  std::string warned;
  const Log::Hook heard([&](Log::Level, std::string_view line) { warned = line; });
  Later::Run(0);
  EXPECT_EQ(refused.Status(), 500);
  EXPECT_THAT(warned, HasSubstr("the backend's records cannot be written"));

  std::filesystem::remove_all(Platform::DataFolder());
  EXPECT_TRUE(Finished(Post("/backend/7E2A/write", write)).Succeeded());
  EXPECT_EQ(Written(), std::vector<std::string>{"player-tester.json"});
  const std::scoped_lock lock(mutex);
  EXPECT_EQ(off_thread, std::vector<std::string>{});
}

TEST_F(OwnServer, NoOtherServerIsShownTheSecret) {
  const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
  listen(listening, 1);
  getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
  std::string heard;
  std::thread other([&] {
    const int connection = accept(listening, nullptr, nullptr);
    char bytes[4096];
    const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
    heard.assign(bytes, std::max<ssize_t>(count, 0));
    constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    close(connection);
  });
  ASSERT_FALSE(Settings::Override(
      fmt::format(R"({{"content_server": "http://127.0.0.1:{}"}})", ntohs(address.sin_port))));
  EXPECT_TRUE(Finished(Http::Get(Url("/news.json"))).Succeeded());
  other.join();
  close(listening);
  EXPECT_THAT(heard, StartsWith("GET /news.json"));
  EXPECT_THAT(heard, testing::Not(HasSubstr("uthorization")));
}

/// Connections that take their time over a request, from another thread until it is destroyed.
class Trickle {
 public:
  Trickle(const std::string& path, int count) {
    for (int i = 0; i < count; ++i) clients_.push_back(std::make_unique<Client>(path));
    thread_ = std::thread([this] {
      constexpr std::string_view kRequest = "GET / HTTP/1.1\r\nHost: nestwell.invalid\r\nX-Slow: ";
      for (std::size_t i = 0; !stop_; ++i) {
        for (const auto& client : clients_)
          client->Send(kRequest.substr(std::min(i, kRequest.size() - 1), 1));
        std::this_thread::sleep_for(50ms);
      }
    });
  }
  ~Trickle() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::vector<std::unique_ptr<Client>> clients_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

TEST_F(OwnServer, SlowConnectionsDoNotHoldUpTheGame) {
  const Trickle trickle(Socket(), 2);
  std::this_thread::sleep_for(200ms);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Http::GetBlocking(Url(), {.seconds = 1}).Succeeded()) << i;
}

// Every local process could reach a port, and a few hundred new connections a second pushed the game's own
// out. The socket is the player's alone, and the player's other processes cannot push out the game's.
TEST_F(OwnServer, AFloodOfLocalConnectionsLeavesTheGamesRequestsAnswered) {
  EXPECT_EQ(ListeningPorts(), std::vector<int>{});
  const Flood flood(Socket());
  std::this_thread::sleep_for(300ms);
  int answered = 0;
  constexpr int kRequests = 90;
  for (int i = 0; i < kRequests; ++i) answered += Http::GetBlocking(Url(), {.seconds = 1}).Succeeded();
  EXPECT_EQ(answered, kRequests);
}

int OpenFiles() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST_F(OwnServer, TwoThousandIdleConnectionsLeaveTheStoreOpening) {
  const int before = OpenFiles();
  const FileLimit limit(before + 200);
  const Crowd crowd(Socket(), 2000);
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(OpenFiles(), before + 100);
  EXPECT_TRUE(Http::GetBlocking(Url(), {.seconds = 1}).Succeeded());
  Overlay("Store");
  EXPECT_TRUE(Scenes::IsLoaded("Store"));
}

// The listener had stopped without a word, and each request waited for its whole time.
TEST_F(OwnServer, WhenTheListenerStopsRequestsFailAtOnceAndThePlayerIsTold) {
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<Client>(Socket()));
  std::this_thread::sleep_for(100ms);
  {
    const FileLimit few(8);   // fewer than the connections that it waits on
    idle.front()->Send("G");  // wakes it
    std::this_thread::sleep_for(300ms);
  }
  const auto request = Http::GetBlocking(Url(), {.seconds = 3});
  EXPECT_EQ(request.Error(), "the game's own server is not running");
  std::string warned;
  const Log::Hook heard([&](Log::Level, std::string_view line) { warned = line; });
  Later::Run(0);
  EXPECT_THAT(warned, HasSubstr("the content server inside the game has stopped"));
}

}  // namespace
}  // namespace nestwell
