/*
 * Starts the platform on settings files, good and bad, and checks the values or the one message
 * that result.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/temporary_folder.h"

namespace nestwell {
namespace {

// Saves stay in memory, so these starts leave no save on the disk.
Failure StartWith(const std::filesystem::path& file) {
  return Platform::Start({.settingsFile = file, .savesInMemory = true});
}

TEST(Settings, AFileChangesOnlyTheKeysThatItNames) {
  const TemporaryFolder folder;
  ASSERT_FALSE(Files::Write(folder.Path() / "s.json", R"({"device": {"memory_mb": 1000}})"));
  ASSERT_FALSE(StartWith(folder.Path() / "s.json"));
  EXPECT_EQ(Settings::GetInt("device.memory_mb"), 1000);
  // The file names another key of the same group, so this one must keep its default.
  EXPECT_TRUE(Settings::GetBool("device.online"));
}

TEST(Settings, ABadFileGivesOneMessageAndChangesNothing) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "s.json";
  // The file has not been written yet, so this is the case of a missing one.
  EXPECT_EQ(StartWith(file), file + ": the file cannot be read");

  // 100,000 open brackets would exhaust the stack of a parser that recursed without a limit; the
  // depth is refused past 64.
  const std::string deep =
      R"({"remote_settings": {"overrides": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}";
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1 is not valid JSON"},
      {"{\n\"device\": {\n,}}", "line 3 is not valid JSON"},
      {"[]", "the settings must be a JSON object"},
      {R"({"device": {"id": "x", "ram": 1}})", R"(there is no setting "device.ram")"},
      {R"({"device": {"id": "x", "online": "no"}})", R"("device.online" must be true or false)"},
      {R"({"device": {"memory_mb": 1.5}})", R"("device.memory_mb" must be a whole number)"},
      {R"({"device": {"memory_mb": 4294967296}})", R"("device.memory_mb" must be a whole number)"},
      {R"({"device": {"memory_mb": 1e999}})", "a number is too large"},
      {R"({"device": null})", R"("device" must be a group of settings)"},
      {R"({"links": {"allowed_schemes": [1]}})", R"("links.allowed_schemes" must be a list of texts)"},
      {deep, "line 1 nests values more than 64 deep"},
  };
  for (const auto& [json, message] : cases) {
    ASSERT_FALSE(Files::Write(file, json));
    EXPECT_EQ(StartWith(file), file + ": " + message);
    // Several cases give a valid id of "x" before the bad key, so an id still empty shows that
    // nothing was applied before the fault was found.
    EXPECT_EQ(Settings::GetString("device.id"), "");
  }
}

}  // namespace
}  // namespace nestwell
