#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/loaded_library.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "server/content_server.h"
#include "server/listener.h"
#include "support/shop_test.h"

namespace nestwell {
namespace {

using namespace std::chrono_literals;
using ContentServer::Call;
using ContentServer::Reply;
using ContentServer::Url;
using testing::HasSubstr;
using testing::StartsWith;

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

/// A connection to a port of this machine.
class Client {
 public:
  explicit Client(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const timeval wait{.tv_sec = 3, .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~Client() { close(socket_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  void Send(std::string_view bytes) const {
    std::ignore = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  /// All that comes until the server closes, or three seconds pass.
  std::string Receive() const {
    std::string received;
    char bytes[4096];
    for (ssize_t count; (count = recv(socket_, bytes, sizeof bytes, 0)) > 0;) received.append(bytes, count);
    return received;
  }

 private:
  int socket_;
};

std::string Exchange(int port, std::string_view request) {
  const Client client(port);
  client.Send(request);
  return client.Receive();
}

/// The listener alone, with a secret of the test's, counting the calls that reach the game.
class Gate : public testing::Test {
 protected:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

  void SetUp() override {
    LoadedLibrary library((Resources::ProgramFolder() / ContentServer::kListenerLibrary).string());
    ContentServer::MakeListener make = nullptr;
    ASSERT_TRUE(library.Find(make, ContentServer::kMakeListener)) << library.Error();
    listener_.reset(make([this](const Call& call) {
      ++calls_;
      return Reply{call.method + " " + call.path + " " + call.body};
    }));
    port_ = listener_->Listen("127.0.0.1", kSecret);
    ASSERT_GT(port_, 0);
  }

  std::string Request(std::string_view start, std::string_view headers, std::string_view body = "") const {
    return fmt::format("{}\r\nHost: 127.0.0.1:{}\r\n{}Content-Length: {}\r\n\r\n{}", start, port_, headers,
                       body.size(), body);
  }

  std::atomic<int> calls_ = 0;
  std::unique_ptr<ContentServer::Listener> listener_;
  int port_ = 0;
};

TEST_F(Gate, AnswersOnlyWhatTheGameSends) {
  const std::string key = fmt::format("Authorization: Bearer {}\r\n", kSecret);
  const std::string json = key + "Content-Type: application/json\r\n";
  const std::string host = fmt::format("127.0.0.1:{}", port_);
  const std::pair<std::string, const char*> cases[] = {
      {Request("GET /a%2Fb?x=1 HTTP/1.1", key), "HTTP/1.1 200 OK"},
      {Request("POST /r HTTP/1.1", json, "{}"), "HTTP/1.1 200 OK"},
      {Request("GET / HTTP/1.1", ""), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", "Authorization: Bearer 0123456789abcdef0123456789abcdeF\r\n"),
       "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", fmt::format("Authorization: Basic {}\r\n", kSecret)), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", key + "Origin: http://page.example\r\n"), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", key + "Origin: null\r\n"), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\nHost: rebound.example:{}\r\n{}\r\n", port_, key), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\n{}\r\n", key), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\nHost: {}\r\nHost: {}\r\n{}\r\n", host, host, key), "HTTP/1.1 400"},
      {Request("POST /r HTTP/1.1", key + "Content-Type: text/plain\r\n", "{}"), "HTTP/1.1 415"},
      {Request("POST /r HTTP/1.1", key, "{}"), "HTTP/1.1 415"},
      {Request("PUT /r HTTP/1.1", json, "{}"), "HTTP/1.1 405"},
      {Request("OPTIONS / HTTP/1.1", key), "HTTP/1.1 405"},
      {Request("GET / HTTP/1.1", key, "body"), "HTTP/1.1 400"},
      {Request("POST /r HTTP/1.1", json + "Transfer-Encoding: chunked\r\n", "2\r\n{}\r\n0\r\n\r\n"),
       "HTTP/1.1 411"},
      {Request("POST /r HTTP/1.1", json + "X: a\r\n folded\r\n", "{}"), "HTTP/1.1 400"},
      {Request("GET /%00 HTTP/1.1", key), "HTTP/1.1 400"},
      {Request("GET /%zz HTTP/1.1", key), "HTTP/1.1 400"},
      {Request("GET http://127.0.0.1/ HTTP/1.1", key), "HTTP/1.1 400"},
      {Request("GET / HTTP/2.0", key), "HTTP/1.1 505"},
      {fmt::format("POST /r HTTP/1.1\r\nHost: {}\r\n{}Content-Length: 99999999999999999999\r\n\r\n", host,
                   json),
       "HTTP/1.1 413"},
      {Request("POST /r HTTP/1.1", json, std::string(5 << 20, ' ')), "HTTP/1.1 413"},
      {"GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 414"},
      {Request("GET / HTTP/1.1", key + "X: " + std::string(1 << 20, 'a') + "\r\n"), "HTTP/1.1 431"},
      {"\r\n\r\n", "HTTP/1.1 400"},
  };
  int answered = 0;
  for (const auto& [request, status] : cases) {
    EXPECT_THAT(Exchange(port_, request), StartsWith(status)) << request.substr(0, 200);
    answered += std::string_view(status).ends_with("200 OK");
  }
  EXPECT_EQ(calls_, answered);
  EXPECT_THAT(Exchange(port_, Request("GET /a%2Fb?x=1&y=a+b HTTP/1.1", key)), HasSubstr("GET /a/b "));
}

TEST_F(Gate, ARequestThatNeverEndsIsClosed) {
  const Client silent(port_);
  const Client slow(port_);
  slow.Send("GET / HTTP/1.1\r\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(silent.Receive(), "");
  EXPECT_EQ(slow.Receive(), "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

/// The game's own server, with the account routes, over the game's own client.
class OwnServer : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Launch();
    Clock::UseReal();
    port_ = PortOf(Url());
  }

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

  int port_ = 0;
};

TEST_F(OwnServer, ServesOnlyItsOwnPlayerAndWritesNothingElse) {
  const std::string hostile = R"({"id": "player-tester", "records": {"Coins": "1"}})";
  EXPECT_THAT(
      Exchange(port_, fmt::format("POST /backend/7E2A/write HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: "
                                  "text/plain\r\nContent-Length: {}\r\n\r\n{}",
                                  port_, hostile.size(), hostile)),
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
  Trickle(int port, int count) {
    for (int i = 0; i < count; ++i) clients_.push_back(std::make_unique<Client>(port));
    thread_ = std::thread([this] {
      constexpr std::string_view kRequest = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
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
  const Trickle trickle(port_, 2);
  std::this_thread::sleep_for(200ms);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Http::GetBlocking(Url(), {.seconds = 1}).Succeeded()) << i;
}

int OpenFiles() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

/// A process of its own that holds so many idle connections, until it is destroyed.
class Crowd {
 public:
  Crowd(int port, int count) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    child_ = fork();
    if (child_ == 0) {
      // Only calls that are safe after a fork: the test's threads are gone here.
      rlimit limit{};
      getrlimit(RLIMIT_NOFILE, &limit);
      limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, count + 64);
      setrlimit(RLIMIT_NOFILE, &limit);
      sockaddr_in address{.sin_family = AF_INET,
                          .sin_port = htons(port),
                          .sin_addr = {htonl(INADDR_LOOPBACK)},
                          .sin_zero = {}};
      for (int i = 0; i < count; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      }
      std::ignore = write(ready[1], "!", 1);
      pause();
      _exit(0);
    }
    close(ready[1]);
    char done = 0;
    EXPECT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
  }
  ~Crowd() {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

 private:
  pid_t child_ = -1;
};

/// Lowers the soft limit on open files, as on a machine whose hard limit is low, until it is destroyed.
class FileLimit {
 public:
  explicit FileLimit(rlim_t files) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = files;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(OwnServer, TwoThousandIdleConnectionsLeaveTheStoreOpening) {
  const int before = OpenFiles();
  const FileLimit limit(before + 200);
  const Crowd crowd(port_, 2000);
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(OpenFiles(), before + 100);
  EXPECT_TRUE(Http::GetBlocking(Url(), {.seconds = 1}).Succeeded());
  Overlay("Store");
  EXPECT_TRUE(Scenes::IsLoaded("Store"));
}

}  // namespace
}  // namespace nestwell
