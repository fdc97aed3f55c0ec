/*
 * Builds download addresses and passes the rest on to the one embedded server.
 */
#include "server/content_server.h"

#include "platform/settings.h"
#include "server/embedded_server.h"

namespace nestwell::ContentServer {

std::string Url(std::string_view path) {
  std::string url = Settings::GetString("content_server");
  // Asking for the origin may start the server, so a filled setting avoids that here.
  if (url.empty()) url = EmbeddedServer::Instance().Origin();
  if (url.ends_with('/')) url.pop_back();
  // Leaves one slash at the join, whether the path is "a.json" or "/a.json".
  if (!path.starts_with('/')) url += '/';
  return url.append(path);
}

std::string UrlFromSetting(std::string_view key, std::string_view path) {
  std::string url = Settings::GetString(key);
  return url.empty() ? Url(path) : url;
}

void LoadAhead() { EmbeddedServer::Instance().LoadAhead(); }

// Called only for its side effect, the start.
void Serve() { std::ignore = EmbeddedServer::Instance().Origin(); }

void AddRoute(std::string pattern, Handler handler) {
  EmbeddedServer::Instance().AddRoute(std::move(pattern), std::move(handler));
}

}  // namespace nestwell::ContentServer
