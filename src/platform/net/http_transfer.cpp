/*
 * Carries out one HTTP exchange through libcurl, which is loaded at run time. `Step` has the
 * address parsed and checked once, sets curl up when needed, then lets it do what it can without
 * waiting, while `Receive` gathers the body. `Finish` or `Fail` records the outcome and calls
 * `Release`, which frees the handles and sets `done`; after that a further `Step` changes nothing.
 * The settings of the game's own server are shared behind a mutex, and a transfer to that server
 * copies them in `Parse`.
 */
#include "platform/net/http_transfer.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "platform/device/device.h"
#include "platform/loaded_library.h"
#include "platform/text/strings.h"

namespace nestwell::Http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitMilliseconds = 50;

// clang-format off
// Each function of curl that an exchange uses.
#define NESTWELL_CURL_FUNCTIONS(X) \
  X(curl_url)                      \
  X(curl_url_set)                  \
  X(curl_url_get)                  \
  X(curl_url_cleanup)              \
  X(curl_free)                     \
  X(curl_slist_append)             \
  X(curl_slist_free_all)           \
  X(curl_easy_init)                \
  X(curl_easy_setopt)              \
  X(curl_easy_getinfo)             \
  X(curl_easy_nextheader)          \
  X(curl_easy_strerror)            \
  X(curl_easy_cleanup)             \
  X(curl_multi_init)               \
  X(curl_multi_add_handle)         \
  X(curl_multi_remove_handle)      \
  X(curl_multi_perform)            \
  X(curl_multi_info_read)          \
  X(curl_multi_poll)               \
  X(curl_multi_strerror)           \
  X(curl_multi_cleanup)
// clang-format on

/// Each member has the name and the type of the function that it calls.
struct Curl {
  NESTWELL_CURL_FUNCTIONS(NESTWELL_LIBRARY_MEMBER)
};

constexpr const char* kCurlFile = "libcurl.so.4";

/// None where the library is missing or lacks a function.
std::optional<Curl> OpenCurl() {
  LoadedLibrary library(kCurlFile);
  Curl curl{};
  bool complete = library.IsLoaded();
#define NESTWELL_CURL_FIND(name) complete = complete && library.Find(curl.name, #name);
  NESTWELL_CURL_FUNCTIONS(NESTWELL_CURL_FIND)
#undef NESTWELL_CURL_FIND
  return complete ? std::optional(curl) : std::nullopt;
}

/// Null where curl cannot be loaded.
const Curl* FindCurl() {
  // Tried once per process: a failure is remembered too.
  static const std::optional<Curl> curl = OpenCurl();
  return curl ? &*curl : nullptr;
}

/// For what exists only once curl is loaded.
const Curl& Loaded() { return *FindCurl(); }

std::string PartOf(CURLU* address, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (Loaded().curl_url_get(address, part, &text, flags) != CURLUE_OK) return "";
  std::string lower = Strings::ToLower(text);
  Loaded().curl_free(text);
  return lower;
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  // Any address whose first byte is 127 counts. A name such as "127.example" does not parse and
  // falls through to the names below.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

/// "scheme://host:port", with the scheme's port where the address names none.
std::string OriginOf(CURLU* address) {
  return fmt::format("{}://{}:{}", PartOf(address, CURLUPART_SCHEME), PartOf(address, CURLUPART_HOST),
                     PartOf(address, CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

struct Own {
  std::mutex mutex;
  OwnServer server;
  /// `server.origin` as `OriginOf` gives it, once curl is loaded to read it.
  std::string origin;
};

Own& OwnOne() {
  static Own own;
  return own;
}

}  // namespace

void Transfer::ReachOwnServer(OwnServer server) {
  Own& own = OwnOne();
  const std::scoped_lock lock(own.mutex);
  own.server = std::move(server);
  // Emptied so that `TakeOwnServer` works it out anew; here curl may not be loaded yet.
  own.origin.clear();
}

void Transfer::Cleanup::operator()(CURLU* address) const { Loaded().curl_url_cleanup(address); }

void Transfer::Cleanup::operator()(curl_slist* list) const { Loaded().curl_slist_free_all(list); }

Transfer::Transfer(std::string url, std::optional<std::string> json, Limits limits)
    : url_(std::move(url)), json_(std::move(json)), limits_(limits) {}

// Runs before the members are destroyed, so the curl handle is gone before the address, headers
// and JSON it points to.
Transfer::~Transfer() { Release(); }

bool Transfer::IsLoopback() {
  Parse();
  return loopback_;
}

void Transfer::Parse() {
  // Set first, so a refused address is not parsed again, and a later `ReachOwnServer` does not
  // touch this transfer.
  if (std::exchange(parsed_, true)) return;
  if (url_.empty() || url_.find('\0') != std::string::npos) {
    refusal_ = "the address is malformed";
    return;
  }
  const Curl* const curl = FindCurl();
  if (curl == nullptr) {
    refusal_ = fmt::format("the HTTP client {} cannot be loaded", kCurlFile);
    return;
  }
  address_.reset(curl->curl_url());
  if (!address_ || curl->curl_url_set(address_.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK) {
    refusal_ = "the address is malformed";
    return;
  }
  const std::string scheme = PartOf(address_.get(), CURLUPART_SCHEME);
  loopback_ = IsLoopbackHost(PartOf(address_.get(), CURLUPART_HOST));
  // Must come before the scheme check: a match sets `loopback_`, which lets plain HTTP through to
  // a host name that is no loopback address.
  TakeOwnServer(OriginOf(address_.get()));
  if (scheme != "https" && !(scheme == "http" && loopback_)) refusal_ = "the address must use HTTPS";
}

void Transfer::TakeOwnServer(const std::string& origin) {
  Own& own = OwnOne();
  const std::scoped_lock lock(own.mutex);
  if (own.server.origin.empty()) return;
  if (own.origin.empty()) {
    const std::unique_ptr<CURLU, Cleanup> address(Loaded().curl_url());
    if (!address || Loaded().curl_url_set(address.get(), CURLUPART_URL, own.server.origin.c_str(), 0)) return;
    // Parsed like the request's address, so case or a port left out makes no difference to the
    // comparison.
    own.origin = OriginOf(address.get());
  }
  if (origin != own.origin) return;
  loopback_ = true;
  socket_ = own.server.socket;
  secret_ = own.server.secret;
  if (socket_.empty()) refusal_ = "the game's own server is not running";
}

void Transfer::Step() {
  if (!done) Parse();
  // `Fail` keeps the first reason, so these checks can follow one another. A refusal is reported
  // here and not on creation, and the offline check also ends an exchange under way.
  if (refusal_) Fail(*refusal_);
  if (!Device::IsOnline()) Fail("the device is offline");
  if (!done && !easy_) Start();
  // Past this point curl is loaded and `multi_` exists, since a failure of either has set `done`.
  if (done) return;

  int count = 0;
  if (const CURLMcode code = Loaded().curl_multi_perform(multi_, &count))
    return Fail(Loaded().curl_multi_strerror(code));
  if (const CURLMsg* ended = Loaded().curl_multi_info_read(multi_, &count)) Finish(ended->data.result);
}

void Transfer::RunToEnd() {
  // `Step` comes first because it makes the `multi_` that is waited on. The wait ends early on
  // activity, and curl's timeout bounds the loop.
  for (Step(); !done; Step()) Loaded().curl_multi_poll(multi_, nullptr, 0, kWaitMilliseconds, nullptr);
}

void Transfer::Fail(std::string reason) {
  if (done) return;
  error = std::move(reason);
  body.clear();
  Release();
}

std::size_t Transfer::Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  // Returning fewer bytes than were offered makes curl stop with a write error, which `Finish`
  // reports as too large. With a limit of 100 and 90 received, a piece of 10 is taken and one of
  // 11 is refused.
  if (transfer.body.size() + count > transfer.limits_.bytes) return 0;
  transfer.body.append(bytes, count);

  curl_off_t total = 0;
  Loaded().curl_easy_getinfo(transfer.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The total is -1 when the server has not named a length; progress then stays as it was.
  if (total > 0) transfer.progress = static_cast<float>(transfer.body.size()) / static_cast<float>(total);
  return count;
}

void Transfer::Start() {
  easy_ = Loaded().curl_easy_init();
  multi_ = Loaded().curl_multi_init();
  if (!easy_ || !multi_) return Fail("the HTTP client cannot start");
  Configure();
  Loaded().curl_multi_add_handle(multi_, easy_);
}

void Transfer::Configure() {
  Loaded().curl_easy_setopt(easy_, CURLOPT_CURLU, address_.get());
  Loaded().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  Loaded().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  Loaded().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  Loaded().curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  Loaded().curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // To curl 0 means no limit, so a tiny limit that truncates to 0, such as 0.0005 seconds, becomes
  // 1 millisecond.
  Loaded().curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                            std::max(1L, static_cast<long>(limits_.seconds * 1000)));
  Loaded().curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  Loaded().curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a slow name lookup
  Loaded().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
  Loaded().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (loopback_) Loaded().curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  if (!socket_.empty()) Loaded().curl_easy_setopt(easy_, CURLOPT_UNIX_SOCKET_PATH, socket_.c_str());
  if (!secret_.empty()) {
    // curl's own bearer token rather than a header of ours: it is never sent on to another host or port that
    // a redirect names.
    Loaded().curl_easy_setopt(easy_, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BEARER));
    Loaded().curl_easy_setopt(easy_, CURLOPT_XOAUTH2_BEARER, secret_.c_str());
  }
  if (!json_) return;
  // curl copies neither the list nor the JSON, so both are kept in members. Setting the fields
  // also turns the request into a POST.
  sent_headers_.reset(Loaded().curl_slist_append(nullptr, "Content-Type: application/json"));
  Loaded().curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, sent_headers_.get());
  Loaded().curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, json_->c_str());
}

void Transfer::Finish(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
  if (result == CURLE_UNSUPPORTED_PROTOCOL) return Fail("a redirect must lead to HTTPS");
  if (result != CURLE_OK) return Fail(Loaded().curl_easy_strerror(result));

  long code = 0;
  Loaded().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
  status = static_cast<int>(code);
  // Set directly and not through `Fail`, which would clear the body: 404 / 100 is 4, so there is
  // an error, but the server's text can still be read.
  if (status / 100 != 2) error = fmt::format("the server answered {}", status);
  // -1 picks the headers of the last response in a chain of redirects. They belong to the handle
  // and are copied before `Release`; of a repeated name the last value stays.
  for (curl_header* header = nullptr;
       (header = Loaded().curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
    headers[Strings::ToLower(header->name)] = header->value;
  }
  Release();
}

void Transfer::Release() {
  done = true;
  // Nothing to free on a second call, or when curl was never loaded and `Loaded` could not be
  // used.
  if (!easy_ && !multi_) return;
  // curl wants the easy handle taken out of the multi handle before either is freed.
  if (multi_) Loaded().curl_multi_remove_handle(multi_, easy_);
  Loaded().curl_easy_cleanup(std::exchange(easy_, nullptr));
  if (multi_) Loaded().curl_multi_cleanup(std::exchange(multi_, nullptr));
}

}  // namespace nestwell::Http
