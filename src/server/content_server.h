#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Where the game's downloads come from: the setting "content_server", or else a server inside the game,
/// which starts on a socket that only the player can reach when first needed. That one serves `content/`
/// beside the program, a root page that carries the connectivity marker, and the routes added here; every
/// answer is dated by `Clock::ServerUtcNow` and never cached.
namespace nestwell::ContentServer {

/// The address of a path such as "/news/today.json"; without one, of the root page.
std::string Url(std::string_view path = "");

/// The address that a setting holds or, while it is empty, `Url(path)`.
std::string UrlFromSetting(std::string_view key, std::string_view path = "");

/// Loads the library of the server inside the game now, rather than when it first starts: while the window
/// opens, loading it would wait for the graphics driver's.
void LoadAhead();

/// Starts the server inside the game now, even where the downloads come from another: it is also how a
/// second start on the same data folder finds this game.
void Serve();

struct Call {
  std::string method;
  std::string path;  ///< decoded, with runs of slashes made one
  std::map<std::string, std::string> query;
  std::string body;
};

struct Reply {
  std::string body;
  std::string contentType = "text/plain";
  int status = 200;
  std::map<std::string, std::string> headers;
};

/// Handlers run one at a time, but on the server's threads: they may use `Clock`, `Settings` and `Files`, and
/// must leave the game, the preferences and the log alone. One that throws answers 500.
using Handler = std::function<Reply(const Call&)>;

/// Answers GET and POST for a path in which `*` stands for any one segment, or a part of one. Routes come
/// before files, and a later route before an earlier one.
void AddRoute(std::string pattern, Handler handler);

}  // namespace nestwell::ContentServer
