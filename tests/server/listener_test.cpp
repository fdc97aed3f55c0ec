#include "server/listener.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/loaded_library.h"
#include "platform/resources.h"
#include "platform/temporary_folder.h"
#include "server/local_client.h"

namespace nestwell {
namespace {

using namespace std::chrono_literals;
using ContentServer::Call;
using ContentServer::Reply;
using testing::HasSubstr;
using testing::StartsWith;

/// The listener alone, on a socket in a folder of the test's, with a secret of its own, counting the calls
/// that reach the game.
class Gate : public testing::Test {
 protected:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
  static constexpr const char* kHost = "nestwell.invalid";

  void SetUp() override { Start(geteuid()); }

  void Start(uid_t owner) {
    LoadedLibrary library((Resources::ProgramFolder() / ContentServer::kListenerLibrary).string());
    ContentServer::MakeListener make = nullptr;
    ASSERT_TRUE(library.Find(make, ContentServer::kMakeListener)) << library.Error();
    listener_.reset();
    listener_.reset(make(
        [this](const Call& call) {
          ++calls_;
          return Reply{call.method + " " + call.path + " " + call.body};
        },
        [this](const std::string& reason) {
          const std::scoped_lock lock(mutex_);
          stopped_ = reason;
        }));
    const ContentServer::Opening opening{
        .socket = socket_, .host = kHost, .secret = kSecret, .openPath = "/open", .owner = owner};
    ASSERT_EQ(listener_->Listen(opening), std::nullopt);
  }

  static std::string Request(std::string_view start, std::string_view headers, std::string_view body = "") {
    return fmt::format("{}\r\nHost: {}\r\n{}Content-Length: {}\r\n\r\n{}", start, kHost, headers, body.size(),
                       body);
  }

  std::string Stopped() {
    const std::scoped_lock lock(mutex_);
    return stopped_;
  }

  TemporaryFolder folder_;
  const std::string socket_ = (folder_.Path() / "gate.sock").string();
  std::atomic<int> calls_ = 0;
  std::mutex mutex_;
  std::string stopped_;
  std::unique_ptr<ContentServer::Listener> listener_;
};

TEST_F(Gate, AnswersOnlyWhatTheGameSends) {
  const std::string key = fmt::format("Authorization: Bearer {}\r\n", kSecret);
  const std::string json = key + "Content-Type: application/json\r\n";
  const std::pair<std::string, const char*> cases[] = {
      {Request("GET /a%2Fb?x=1 HTTP/1.1", key), "HTTP/1.1 200 OK"},
      {Request("POST /r HTTP/1.1", json, "{}"), "HTTP/1.1 200 OK"},
      {Request("GET /open HTTP/1.1", ""), "HTTP/1.1 200 OK"},
      {Request("GET /open?x=1 HTTP/1.1", ""), "HTTP/1.1 403"},
      {Request("GET /open/more HTTP/1.1", ""), "HTTP/1.1 403"},
      {Request("POST /open HTTP/1.1", "Content-Type: application/json\r\n", "{}"), "HTTP/1.1 403"},
      {Request("GET /open HTTP/1.1", "Origin: http://page.example\r\n"), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", ""), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", "Authorization: Bearer 0123456789abcdef0123456789abcdeF\r\n"),
       "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", fmt::format("Authorization: Basic {}\r\n", kSecret)), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", key + "Origin: http://page.example\r\n"), "HTTP/1.1 403"},
      {Request("GET / HTTP/1.1", key + "Origin: null\r\n"), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\nHost: rebound.example\r\n{}\r\n", key), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1:80\r\n{}\r\n", key), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\n{}\r\n", key), "HTTP/1.1 403"},
      {fmt::format("GET / HTTP/1.1\r\nHost: {}\r\nHost: {}\r\n{}\r\n", kHost, kHost, key), "HTTP/1.1 400"},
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
      {Request("GET http://nestwell.invalid/ HTTP/1.1", key), "HTTP/1.1 400"},
      {Request("GET / HTTP/2.0", key), "HTTP/1.1 505"},
      {fmt::format("POST /r HTTP/1.1\r\nHost: {}\r\n{}Content-Length: 99999999999999999999\r\n\r\n", kHost,
                   json),
       "HTTP/1.1 413"},
      {Request("POST /r HTTP/1.1", json, std::string(5 << 20, ' ')), "HTTP/1.1 413"},
      {"GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 414"},
      {Request("GET / HTTP/1.1", key + "X: " + std::string(1 << 20, 'a') + "\r\n"), "HTTP/1.1 431"},
      {"\r\n\r\n", "HTTP/1.1 400"},
  };
  int answered = 0;
  for (const auto& [request, status] : cases) {
    EXPECT_THAT(Exchange(socket_, request), StartsWith(status)) << request.substr(0, 200);
    answered += std::string_view(status).ends_with("200 OK");
  }
  EXPECT_EQ(calls_, answered);
  EXPECT_THAT(Exchange(socket_, Request("GET /a%2Fb?x=1&y=a+b HTTP/1.1", key)), HasSubstr("GET /a/b "));
}

TEST_F(Gate, ARequestThatNeverEndsIsClosed) {
  const Client silent(socket_);
  const Client slow(socket_);
  slow.Send("GET / HTTP/1.1\r\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(silent.Receive(), "");
  EXPECT_EQ(slow.Receive(), "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

/// A socket as a run that was killed leaves it: the file stays, and nothing answers there.
void LeaveSocket(const std::string& path) {
  const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(handle);
}

TEST_F(Gate, TheSocketIsTheOwnersAloneAndOneLeftByAKilledRunIsReplaced) {
  struct stat status{};
  ASSERT_EQ(stat(socket_.c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600);

  LoadedLibrary library((Resources::ProgramFolder() / ContentServer::kListenerLibrary).string());
  ContentServer::MakeListener make = nullptr;
  ASSERT_TRUE(library.Find(make, ContentServer::kMakeListener));
  const std::unique_ptr<ContentServer::Listener> second(make([](const Call&) { return Reply{}; }, nullptr));
  EXPECT_THAT(second->Listen({.socket = socket_, .host = kHost, .owner = geteuid()}).value_or(""),
              HasSubstr("another server already answers"));

  listener_.reset();
  EXPECT_NE(stat(socket_.c_str(), &status), 0) << "removed as the listener ends";
  LeaveSocket(socket_);
  Start(geteuid());
  EXPECT_THAT(Exchange(socket_, Request("GET /open HTTP/1.1", "")), StartsWith("HTTP/1.1 200 OK"));
}

// The folder keeps other users out; where it was opened to them, the system's word on who connected does.
TEST_F(Gate, AnotherUsersProcessIsNotAnswered) {
  Start(geteuid() + 1);
  const Client stranger(socket_, 1);
  ASSERT_TRUE(stranger.IsConnected());
  stranger.Send(Request("GET /open HTTP/1.1", ""));
  EXPECT_EQ(stranger.Receive(), "");
  EXPECT_EQ(calls_, 0);

  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can be another user";
  Start(geteuid());
  constexpr uid_t kNobody = 65534;
  const auto connects_as_nobody = [&](bool opened) {
    if (opened) chmod(folder_.Path().c_str(), 0777), chmod(socket_.c_str(), 0777);
    const pid_t child = fork();
    if (child == 0) {
      if (setuid(kNobody) != 0) _exit(2);
      const Client other(socket_, 1);
      if (!other.IsConnected()) _exit(0);
      other.Send(Request("GET /open HTTP/1.1", ""));
      _exit(other.Receive().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(connects_as_nobody(false), 0) << "through the folder";
  EXPECT_EQ(connects_as_nobody(true), 0) << "with the folder open to all";
  EXPECT_EQ(calls_, 0);
}

TEST_F(Gate, WhereTheSystemRefusesToWaitItClosesEverythingAndSaysWhy) {
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<Client>(socket_, 2));
  std::this_thread::sleep_for(100ms);
  {
    const FileLimit few(8);   // fewer than the connections that it waits on
    idle.front()->Send("G");  // wakes it
    for (int i = 0; i < 100 && Stopped().empty(); ++i) std::this_thread::sleep_for(10ms);
  }
  EXPECT_THAT(Stopped(), HasSubstr("the system refuses to wait on its connections"));
  for (const auto& client : idle) EXPECT_TRUE(client->IsClosed());
  EXPECT_FALSE(Client(socket_, 1).IsConnected());
}

TEST_F(Gate, OutOfFilesItTakesConnectionsAgainAfterAShortPause) {
  const Client client(socket_, 2, false);  // its descriptor before the limit, its connection within it
  std::this_thread::sleep_for(100ms);      // for the listener's threads to start, which the sanitizers watch
  {
    const FileLimit none_left(FileLimit::NextFile());
    ASSERT_TRUE(client.Connect());  // the listener has no file to take it with
    std::this_thread::sleep_for(50ms);
  }
  client.Send(Request("GET /open HTTP/1.1", ""));
  EXPECT_THAT(client.Receive(), StartsWith("HTTP/1.1 200 OK"));
}

}  // namespace
}  // namespace nestwell
