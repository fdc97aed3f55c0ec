// The world around the game: its settings, its server and its disk.

#include <csignal>
#include <filesystem>

#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/core/random.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "play/faulty_server.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

void Override(std::string_view key, std::string json) {
  const auto names = Strings::Split(key, '.');
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    json = fmt::format(R"({{"{}":{}}})", *name, json);
  if (const Failure failure = Settings::Override(json)) throw Player::Stuck(*failure);
}

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

void SetSetting(const Step& step) {
  const std::string& value = step.Text(1);
  Override(step.Text(0), step.arguments[1].quoted ? Quoted(value) : value);
}

void SetServer(const Step& step) {
  using enum FaultyServer::Fault;
  constexpr std::pair<std::string_view, FaultyServer::Fault> kFaults[] = {
      {"well", None}, {"slow", None}, {"down", Down}, {"truncating", Truncating}, {"lying", Lying}};
  for (const auto& [name, fault] : kFaults) {
    if (name != step.Text(0)) continue;
    Http::SetLockstepDelay(name == "slow" ? step.Number(1) : 0);
    return Override("content_server", Quoted(FaultyServer::Serve(fault, Random::Cosmetic().Next())));
  }
  throw Player::Stuck("a server cannot be " + step.Text(0));
}

/// Unlike a folder's permissions, the limit on the size of files binds the superuser too. A lock that is
/// gone is what the game finds when a second copy of it may have taken its folder.
void SetDisk(const Step& step) {
  if (step.Text(0) == "taken") {
    std::error_code error;
    if (!std::filesystem::remove(Platform::DataFolder() / "prefs.db.lock", error))
      throw Player::Stuck("the saves hold no lock to take");
    return;
  }
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = step.Text(0) == "full" ? 0 : limit.rlim_max;
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
}

constexpr Command kCommands[] = {
    {"setting", "KEY 5|true|\"text\"|{JSON}", "overrides a setting, for later launches too", SetSetting,
     true},
    {"server", "well|down|truncating|lying|slow SECONDS", "spoils every answer, for later launches too",
     SetServer, true},
    {"disk", "full|free|taken",
     "refuses every write to a file but a shot's, until the next launch; or takes the saves' lock away",
     SetDisk},
};

}  // namespace

std::span<const Command> SettingCommands() { return kCommands; }

}  // namespace nestwell::Play
