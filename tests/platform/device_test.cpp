/*
 * Checks the language and id reported for the device, the links that may be opened, and the
 * journal on disk. An opened link is written to the "links" journal as a line of JSON, so reading
 * the journal back shows what was let through.
 */
#include "platform/device/device.h"

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/device/links.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/journal.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

TEST(Device, ReadsItsLanguageFromTheLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"C.UTF-8", "English"}, {"pt_PT.UTF-8", "Portuguese"},    {"de", "German"},
      {"zh_CN", "Chinese"},   {"zh_TW", "Chinese Traditional"}, {"kok_IN", "Unknown"},
  };
  for (const auto& [locale, language] : cases) {
    // The locale is read anew on each call, so changing the variable between cases is enough.
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(Device::SystemLanguage(), language) << locale;
  }
}

TEST(Device, KeepsItsIdInTheDataFolder) {
  const std::string id = Device::Id();
  EXPECT_EQ(Files::Read(Platform::DataFolder() / "device_id"), id);

  const std::string earlier(id.size(), 'a');
  ASSERT_FALSE(Files::Write(Platform::DataFolder() / "device_id", earlier));
  // The file decides, not a copy in memory: a replaced id is returned by the very next call.
  EXPECT_EQ(Device::Id(), earlier);
}

TEST(Links, OnlyAllowedSchemesAreOpened) {
  ASSERT_FALSE(Platform::Start({.virtualClock = true, .savesInMemory = true}));
  // The scheme must match as a whole, so "httpsx" fails, and a line break spoils even an https
  // address.
  for (const char* url : {"file:///etc/passwd", "--help", "httpsx://a.example", "https://a.example/\n"}) {
    EXPECT_FALSE(Links::Open(url)) << url;
  }
  // Letter case in the scheme does not matter. The stray byte \xff is not valid UTF-8 and is
  // journalled as a replacement character.
  EXPECT_TRUE(Links::Open("HTTPS://a.example/\"\xff"));
  EXPECT_THAT(Journal::Read("links"),
              testing::ElementsAre(R"({"time":"2027-01-04T09:00:00Z","url":"HTTPS://a.example/\"�"})"));
}

TEST(Journal, ALineThatTheDiskCannotTakeWholeIsDroppedWhole) {
  ASSERT_FALSE(Platform::Start({.virtualClock = true, .savesInMemory = true}));
  const Warnings warnings;
  Journal::Append("shares", {{"type", "first"}});
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // The file may grow by 20 more bytes, too few for a line of 200 characters, so the write breaks
  // off partway. The hard limit is kept, which allows the soft one to be raised again later.
  const rlimit nearly_full{std::filesystem::file_size(Platform::DataFolder() / "shares.jsonl") + 20,
                           room.rlim_max};
  // By default this signal ends the process when a write hits the limit; ignored, the write just
  // fails.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearly_full);
  Journal::Append("shares", {{"type", std::string(200, 'x')}});
  Journal::Append("shares", {{"type", std::string(200, 'y')}});
  setrlimit(RLIMIT_FSIZE, &room);
  Journal::Append("shares", {{"type", "last"}});
  const auto is_json = [](const std::string& line) { return nlohmann::json::accept(line); };
  EXPECT_THAT(Journal::Read("shares"),
              testing::ElementsAre(testing::HasSubstr("first"), testing::HasSubstr("last")));
  EXPECT_THAT(Journal::Read("shares"), testing::Each(testing::Truly(is_json)));
  // Two lines were lost but one warning is given.
  EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("lines are dropped")));
  Platform::Stop();
}

}  // namespace
}  // namespace nestwell
