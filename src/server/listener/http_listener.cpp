/*
 * Runs the listener's threads: one loop that owns every connection, and workers that run the
 * handler. The loop polls the sockets, steps those that are ready, takes new ones and closes those
 * past their deadline. A whole request goes to the workers through work_, and its encoded answer
 * comes back through answered_, both under mutex_, with a byte in the wake_ pipe to end the loop's
 * poll. Connections are named by ids that are never reused, so the workers hold no reference into
 * the map. Listen must fill in the limits, gate and owner before it starts the threads, which read
 * them without a lock.
 */
#include "server/listener/http_listener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "server/listener/reply.h"

namespace nestwell::ContentServer {

using std::chrono::milliseconds;

HttpListener::HttpListener(Handler answer, Stopped stopped)
    : answer_(std::move(answer)), stopped_(std::move(stopped)) {}

// Waits for a handler that is still running, but drops requests that no worker has taken yet. The
// connections and the pipe are closed after the joins, since until then the loop uses the former
// and a worker may still write to the latter.
HttpListener::~HttpListener() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  Wake();
  if (loop_.joinable()) loop_.join();
  for (std::thread& worker : workers_) worker.join();
  for (const auto& [id, connection] : connections_) close(connection.socket);
  for (const int fd : wake_) {
    if (fd >= 0) close(fd);
  }
}

Failure HttpListener::Listen(const Opening& opening) {
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
    return std::string("cannot make the listener's pipe: ") + std::strerror(errno);
  if (Failure failure = listening_.Listen(opening.socket)) return failure;
  limits_ = opening.limits;
  gate_ = {.host = opening.host,
           .secret = opening.secret,
           .maxBody = limits_.maxBody,
           .openPath = opening.openPath};
  owner_ = opening.owner;
  own_process_ = getpid();
  loop_ = std::thread([this] { Loop(); });
  for (std::size_t i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { Work(); });
  return std::nullopt;
}

void HttpListener::Wake() const {
  // The pipe does not block. If it is full the write fails, which does no harm, as the bytes
  // already in it will wake the loop.
  if (wake_[1] >= 0) std::ignore = write(wake_[1], "", 1);
}

// An answer queued after this call but before poll is not missed: its byte is already in the pipe,
// so that poll returns at once.
bool HttpListener::TakeAnswers() {
  const std::scoped_lock lock(mutex_);
  if (stopping_) return false;
  for (auto& [id, answer] : answered_) {
    if (const auto found = connections_.find(id); found != connections_.end()) {
      found->second.answer = std::move(answer);
      found->second.stage = Connection::Stage::kSending;
      // There was no deadline while a worker had the request, so the time to send starts here.
      found->second.deadline = std::chrono::steady_clock::now() + limits_.sendIdleTime;
    }
  }
  answered_.clear();
  return true;
}

void HttpListener::Loop() {
  std::vector<pollfd> polled;
  std::vector<std::uint64_t> ids;
  Moment full_until;
  while (TakeAnswers()) {
    const Moment now = std::chrono::steady_clock::now();
    const bool full = now < full_until;
    // The first two places are fixed, so ids[i] belongs to polled[i + 2]. poll skips a negative
    // descriptor, which is how the queue of new connections is left alone during a pause.
    polled.assign({{wake_[0], POLLIN, 0}, {full ? -1 : listening_.Handle(), POLLIN, 0}});
    ids.clear();
    // A pause for want of files ends on time, however quiet the connections are.
    Moment soonest = full ? full_until : now + limits_.requestTime;
    for (const auto& [id, connection] : connections_) {
      // Not polled at all: a client that hangs up meanwhile would make poll return at once, over
      // and over, until the worker is done.
      if (connection.stage == Connection::Stage::kAnswering) continue;
      const short events = connection.stage == Connection::Stage::kSending ? POLLOUT : POLLIN;
      polled.push_back({connection.socket, events, 0});
      ids.push_back(id);
      soonest = std::min(soonest, connection.deadline);
    }
    // Rounded up, since 0.4 ms cut to 0 would have the loop spin until the deadline. A deadline
    // already past is raised to 0, because poll takes a negative wait as forever.
    const auto wait = std::chrono::ceil<milliseconds>(soonest - now).count();
    if (poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait, 0))) < 0) {
      if (errno == EINTR) continue;
      return Fail(std::string("the system refuses to wait on its connections: ") + std::strerror(errno));
    }

    if (polled[0].revents != 0) {
      char drained[64];
      // Empties the pipe, however many workers wrote to it, or the next poll would return at once.
      while (read(wake_[0], drained, sizeof drained) > 0) {
      }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (polled[i + 2].revents != 0) Step(ids[i]);
    }
    if (polled[1].revents != 0 && !Accept())
      full_until = std::chrono::steady_clock::now() + limits_.fullPause;
    // Comes after the steps, so that bytes which have just arrived renew a deadline before it is
    // judged.
    CloseExpired();
  }
}

// Runs on the loop's thread, and so does stopped_. That callback must not destroy the listener,
// whose destructor would then join the thread it runs on.
void HttpListener::Fail(const std::string& reason) {
  for (const auto& [id, connection] : connections_) close(connection.socket);
  connections_.clear();
  listening_.Close();
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    work_.clear();
  }
  work_ready_.notify_all();
  if (stopped_) stopped_(reason);
}

bool HttpListener::Accept() {
  for (int taken = 0; taken < limits_.acceptsAtOnce; ++taken) {
    const int fd = accept4(listening_.Handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // An empty queue, or a client that has already gone, counts as true. Only a lack of files or
    // memory is false: the connection stays in the queue, and without the pause poll would report
    // it again at once.
    if (fd < 0) return errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM;
    // The folder already keeps other users out; this holds where it was opened to them.
    const auto peer = PeerOf(fd);
    if (!IsOwnersPeer(peer, owner_) || !MakeRoomFor(peer->pid)) {
      close(fd);
      continue;
    }
    const Moment now = std::chrono::steady_clock::now();
    connections_.emplace(next_id_++, Connection{.socket = fd,
                                                .peer = peer->pid,
                                                .own = peer->pid == own_process_,
                                                .opened = now,
                                                .deadline = now + limits_.idleTime});
  }
  return true;
}

/// Where too many connections wait to pass the gate, in all or from this process, closes the oldest of them,
/// or is false where even that one has had too little time to send its head. Those that have passed it, and
/// those of the game's own process, are the game's, which makes few.
bool HttpListener::MakeRoomFor(pid_t peer) {
  if (peer == own_process_) return true;
  std::size_t waiting = 0;
  std::size_t from_peer = 0;
  auto oldest = connections_.end();
  auto oldest_of_peer = connections_.end();
  for (auto each = connections_.begin(); each != connections_.end(); ++each) {
    if (each->second.passed || each->second.own) continue;
    ++waiting;
    if (oldest == connections_.end()) oldest = each;  // ids grow with time
    if (each->second.peer != peer) continue;
    ++from_peer;
    if (oldest_of_peer == connections_.end()) oldest_of_peer = each;
  }
  // The process's own cap comes first, so one at its limit loses its own oldest connection and not
  // another's. With 32 waiting from one process, its 33rd replaces the first if that is at least
  // 250 ms old, and is itself refused if not.
  const auto evicted = from_peer >= limits_.maxWaitingPerPeer ? oldest_of_peer
                       : waiting >= limits_.maxWaiting        ? oldest
                                                              : connections_.end();
  if (evicted == connections_.end()) return true;
  if (std::chrono::steady_clock::now() - evicted->second.opened < limits_.grace) return false;
  Close(evicted);
  return true;
}

void HttpListener::Close(Connections::iterator connection) {
  close(connection->second.socket);
  connections_.erase(connection);
}

void HttpListener::CloseExpired() {
  const Moment now = std::chrono::steady_clock::now();
  std::erase_if(connections_, [now](const auto& entry) {
    const Connection& connection = entry.second;
    // A request with a worker has no time limit here; its old deadline is from the reading and
    // means nothing now.
    if (connection.stage == Connection::Stage::kAnswering || now < connection.deadline) return false;
    close(connection.socket);
    return true;
  });
}

void HttpListener::Work() {
  while (true) {
    std::pair<std::uint64_t, Call> job;
    {
      std::unique_lock lock(mutex_);
      work_ready_.wait(lock, [this] { return stopping_ || !work_.empty(); });
      // Checked before the queue is used, as work_ may be empty when the listener stops.
      if (stopping_) return;
      job = std::move(work_.front());
      work_.pop_front();
    }
    std::string answer;
    try {
      answer = Encode(answer_(job.second));
    } catch (...) {
      answer = Refused(500);
    }
    {
      const std::scoped_lock lock(mutex_);
      answered_.emplace_back(job.first, std::move(answer));
    }
    Wake();
  }
}

}  // namespace nestwell::ContentServer

// With C linkage the symbol is the plain name, which must stay equal to the string in
// kMakeListener. The caller owns the listener that it gets.
extern "C" nestwell::ContentServer::Listener* NestwellMakeListener(
    const nestwell::ContentServer::Handler& answer, const nestwell::ContentServer::Stopped& stopped) {
  return new nestwell::ContentServer::HttpListener(answer, stopped);
}

// Breaks the build if the entry and the type that callers cast it to drift apart; the name itself
// is not checked.
static_assert(std::is_same_v<decltype(&NestwellMakeListener), nestwell::ContentServer::MakeListener>);
