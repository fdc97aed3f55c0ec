#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

// curl's type checks are macros named as its functions, which the calls through the loaded library would
// meet.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/net/http.h"

namespace nestwell::Http {

/// One exchange with a server, through curl. It checks its peer before it sends anything. curl is loaded by
/// the first exchange: linked to the program, it and the two dozen libraries that it needs would be loaded
/// before anything else could start, and slow the first picture.
class Transfer {
 public:
  Transfer(std::string url, std::optional<std::string> json, Limits limits);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Does what can be done without waiting, starting the exchange if need be.
  void Step();
  void RunToEnd();

  /// Ends it, unless it has ended already.
  void Fail(std::string reason);

  /// Reading the address loads curl.
  bool IsLoopback();

  /// For every later exchange.
  static void ReachOwnServer(OwnServer server);

  bool done = false;
  Failure error;
  int status = 0;
  float progress = 0;
  std::map<std::string, std::string> headers;  ///< by lower-case name
  std::string body;

 private:
  struct Cleanup {
    void operator()(CURLU* address) const;
    void operator()(curl_slist* list) const;
  };

  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

  /// Reads and checks the address, once.
  void Parse();
  /// Where the address is the own server's, takes its socket and secret.
  void TakeOwnServer(const std::string& origin);
  void Start();
  void Configure();
  void Finish(CURLcode result);
  void Release();

  std::string url_;
  bool parsed_ = false;
  std::unique_ptr<CURLU, Cleanup> address_;
  std::unique_ptr<curl_slist, Cleanup> sent_headers_;
  std::optional<std::string> json_;
  Limits limits_;
  bool loopback_ = false;
  /// The socket and the secret of the game's own server, where the address is that server's.
  std::string socket_;
  std::string secret_;
  Failure refusal_;
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;
};

}  // namespace nestwell::Http
