#include "platform/net/http_transfer.h"

#include <algorithm>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace nestwell::Http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitMilliseconds = 50;

std::string PartOf(CURLU* address, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(address, part, &text, 0) != CURLUE_OK) return "";
  std::string lower = Strings::ToLower(text);
  curl_free(text);
  return lower;
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(std::string url, std::optional<std::string> json, Limits limits)
    : address_(curl_url()), json_(std::move(json)), limits_(limits) {
  if (url.find('\0') != std::string::npos || curl_url_set(address_.get(), CURLUPART_URL, url.c_str(), 0)) {
    refusal_ = "the address is malformed";
    return;
  }
  const std::string scheme = PartOf(address_.get(), CURLUPART_SCHEME);
  loopback_ = IsLoopbackHost(PartOf(address_.get(), CURLUPART_HOST));
  if (scheme != "https" && !(scheme == "http" && loopback_)) refusal_ = "the address must use HTTPS";
}

Transfer::~Transfer() { Release(); }

void Transfer::Step() {
  if (refusal_) Fail(*refusal_);
  if (!Device::IsOnline()) Fail("the device is offline");
  if (!done && !easy_) Start();
  if (done) return;

  int count = 0;
  if (const CURLMcode code = curl_multi_perform(multi_, &count)) return Fail(curl_multi_strerror(code));
  if (const CURLMsg* ended = curl_multi_info_read(multi_, &count)) Finish(ended->data.result);
}

void Transfer::RunToEnd() {
  for (Step(); !done; Step()) curl_multi_poll(multi_, nullptr, 0, kWaitMilliseconds, nullptr);
}

void Transfer::Fail(std::string reason) {
  if (done) return;
  error = std::move(reason);
  body.clear();
  Release();
}

std::size_t Transfer::Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (transfer.body.size() + count > transfer.limits_.bytes) return 0;
  transfer.body.append(bytes, count);

  curl_off_t total = 0;
  curl_easy_getinfo(transfer.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  if (total > 0) transfer.progress = static_cast<float>(transfer.body.size()) / static_cast<float>(total);
  return count;
}

void Transfer::Start() {
  easy_ = curl_easy_init();
  multi_ = curl_multi_init();
  if (!easy_ || !multi_) return Fail("the HTTP client cannot start");
  Configure();
  curl_multi_add_handle(multi_, easy_);
}

void Transfer::Configure() {
  curl_easy_setopt(easy_, CURLOPT_CURLU, address_.get());
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits_.seconds * 1000)));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a slow name lookup
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (loopback_) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  if (!json_) return;
  sent_headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, sent_headers_.get());
  curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, json_->c_str());
}

void Transfer::Finish(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
  if (result == CURLE_UNSUPPORTED_PROTOCOL) return Fail("a redirect must lead to HTTPS");
  if (result != CURLE_OK) return Fail(curl_easy_strerror(result));

  long code = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
  status = static_cast<int>(code);
  if (status / 100 != 2) error = fmt::format("the server answered {}", status);
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
    headers[Strings::ToLower(header->name)] = header->value;
  }
  Release();
}

void Transfer::Release() {
  if (multi_) curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(std::exchange(easy_, nullptr));
  if (multi_) curl_multi_cleanup(std::exchange(multi_, nullptr));
  done = true;
}

}  // namespace nestwell::Http
