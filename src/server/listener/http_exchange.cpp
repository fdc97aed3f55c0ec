// Reading a request and sending its answer, on the listener's loop.
#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

#include "server/listener/http_listener.h"
#include "server/listener/reply.h"

namespace nestwell::ContentServer {

using Stage = Connection::Stage;

// Does at most one recv or send for each wait, so a busy connection cannot hold up the others. The
// lookup needs no check: between the listing of the ids and this call nothing is erased but what
// an earlier step closed, and that was its own entry.
void HttpListener::Step(std::uint64_t id) {
  const auto found = connections_.find(id);
  Connection& connection = found->second;
  if (connection.stage == Stage::kSending) {
    if (!Send(connection)) Close(found);
    return;
  }
  char bytes[16 << 10];
  const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (count <= 0) return Close(found);
  // Dropped before the deadline is renewed below, so a client that keeps sending is still cut off
  // when lingerTime ends.
  if (connection.stage == Stage::kLingering) return;
  connection.received.append(bytes, static_cast<std::size_t>(count));
  const Moment now = std::chrono::steady_clock::now();
  // Each byte buys another pause, but never beyond the total: with 2000 ms idle and 5000 ms in
  // all, bytes at 4000 ms leave until 5000, not 6000.
  connection.deadline = std::min(now + limits_.idleTime, connection.opened + limits_.requestTime);
  if (connection.stage == Stage::kHead) ReadHead(connection);
  if (connection.stage == Stage::kBody &&
      connection.received.size() >= connection.head_bytes + connection.body_bytes)
    Hand(id, connection);
}

void HttpListener::ReadHead(Connection& connection) {
  const std::size_t end = connection.received.find("\r\n\r\n");
  if (end == std::string::npos) {
    if (connection.received.size() <= limits_.maxHead) return;
    // Without even one line break the request line alone has filled the limit, hence 414;
    // otherwise the headers are to blame.
    return Answer(connection, Refused(connection.received.find("\r\n") == std::string::npos ? 414 : 431));
  }
  // One recv can bring the end of the head along with bytes past the limit, so the size is checked
  // again here.
  if (end > limits_.maxHead) return Answer(connection, Refused(431));
  RequestHead head;
  const std::string_view text = std::string_view(connection.received).substr(0, end);
  if (const int status = ContentServer::ReadHead(text, head, limits_.maxHeaders))
    return Answer(connection, Refused(status));
  if (const int status = Refusal(head, gate_, connection.body_bytes))
    return Answer(connection, Refused(status));
  if (!DecodeTarget(head.target, connection.call.path, connection.call.query))
    return Answer(connection, Refused(400));
  // From here MakeRoomFor no longer counts this connection or closes it for a newer one.
  connection.passed = true;
  connection.call.method = head.method;
  // The 4 is the blank line's "\r\n\r\n": a head of 200 bytes puts the body at 204.
  connection.head_bytes = end + 4;
  connection.stage = Stage::kBody;
  if (const auto expect = head.headers.find("expect"); expect != head.headers.end()) {
    if (expect->second != "100-continue") return Answer(connection, Refused(417));
    constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
    std::ignore = send(connection.socket, kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL);
  }
}

void HttpListener::Hand(std::uint64_t id, Connection& connection) {
  connection.call.body = connection.received.substr(connection.head_bytes, connection.body_bytes);
  connection.received.clear();
  // The worker gets the id and the call, never the connection, which stays the loop's and is not
  // polled until TakeAnswers brings the answer.
  connection.stage = Stage::kAnswering;
  {
    const std::scoped_lock lock(mutex_);
    work_.emplace_back(id, std::move(connection.call));
  }
  work_ready_.notify_one();
}

void HttpListener::Answer(Connection& connection, std::string answer) const {
  connection.received.clear();
  connection.answer = std::move(answer);
  connection.stage = Stage::kSending;
  connection.deadline = std::chrono::steady_clock::now() + limits_.sendIdleTime;
}

bool HttpListener::Send(Connection& connection) const {
  const ssize_t count = send(connection.socket, connection.answer.data() + connection.sent,
                             connection.answer.size() - connection.sent, MSG_NOSIGNAL);
  if (count < 0) return errno == EAGAIN || errno == EINTR;
  connection.sent += static_cast<std::size_t>(count);
  connection.deadline = std::chrono::steady_clock::now() + limits_.sendIdleTime;
  if (connection.sent < connection.answer.size()) return true;
  // Tells the client that the answer is complete while its own bytes can still be read.
  shutdown(connection.socket, SHUT_WR);
  connection.answer.clear();
  connection.stage = Stage::kLingering;
  connection.deadline = std::chrono::steady_clock::now() + limits_.lingerTime;
  return true;
}

}  // namespace nestwell::ContentServer
