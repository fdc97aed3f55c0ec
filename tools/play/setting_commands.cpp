#include <fmt/core.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Play {
namespace {

/// One override a line.
std::filesystem::path KeptSettings() { return Platform::DataFolder() / "script_settings.jsonl"; }

void Override(const std::string& json) {
  if (const Failure failure = Settings::Override(json)) throw Player::Stuck(*failure);
}

void SetSetting(const Step& step) {
  std::string json = step.Text(1);
  if (step.arguments[1].quoted) json = '"' + json + '"';
  const auto names = Strings::Split(step.Text(0), '.');
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    json = fmt::format(R"({{"{}":{}}})", *name, json);
  Override(json);
  if (const Failure failure =
          Files::Write(KeptSettings(), Files::Read(KeptSettings()).value_or("") + json + '\n')) {
    throw Player::Stuck(*failure);
  }
}

constexpr Command kCommands[] = {
    {"setting", "KEY 5|true|\"text\"|{JSON}", "overrides a setting, for later launches too", SetSetting},
};

}  // namespace

std::span<const Command> SettingCommands() { return kCommands; }

void RestoreSettings() {
  for (const std::string& json : Strings::SplitTrimmed(Files::Read(KeptSettings()).value_or(""), '\n'))
    Override(json);
}

}  // namespace nestwell::Play
