// nestwell-fuzz SUBJECT [libFuzzer's flags or files], in the sanitizer build:
//
//     build/sanitize/nestwell-fuzz profile -max_total_time=300

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "app/app.h"
#include "app/command_line.h"
#include "fuzz/subjects.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/product.h"

namespace nestwell::Fuzz {
namespace {

const Subject* chosen = nullptr;

/// The rest of the command line is libFuzzer's, so only the first word follows the convention of the other
/// programs' command lines.
const Subject& SubjectNamed(std::string_view name) {
  for (const Subject& subject : Subjects()) {
    if (subject.name == name) return subject;
  }
  std::string names;
  for (const Subject& subject : Subjects()) names += " " + std::string(subject.name);
  if (name == "--help" || name == "-h") {
    fmt::print("Usage: nestwell-fuzz SUBJECT [libFuzzer's flags or files]\nSubjects:{}\n", names);
    std::exit(EXIT_SUCCESS);
  }
  if (name == "--version") {
    fmt::print("nestwell-fuzz {}\n", Product::Version());
    std::exit(EXIT_SUCCESS);
  }
  const std::string given = name.empty() ? "no subject" : fmt::format("no subject \"{}\"", name);
  Log::PrintLine(stderr, "nestwell-fuzz: {}: name one of{} (see --help)", given, names);
  std::exit(App::kUsageError);
}

/// Gives the folder that it fills.
std::string WriteCorpus(const std::vector<std::string>& samples) {
  const auto folder = Platform::DataFolder() / "corpus";
  for (std::size_t i = 0; i < samples.size(); ++i)
    std::ignore = Files::Write(folder / std::to_string(i), samples[i]);
  return folder;
}

}  // namespace
}  // namespace nestwell::Fuzz

// The subject's name gives way to its corpus, or to a flag that does nothing when files are to be replayed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace nestwell;
  const std::span arguments(*argv, *argc);
  Fuzz::chosen = &Fuzz::SubjectNamed(arguments.size() > 1 ? arguments[1] : "");
  Log::SetPrintedLevel(Log::Level::Error);
  if (App::Start({.platform = {.virtualClock = true, .savesInMemory = true}})) std::abort();

  static std::string first = Fuzz::WriteCorpus(Fuzz::chosen->prepare());
  if (std::any_of(arguments.begin() + 2, arguments.end(), [](const char* each) { return *each != '-'; }))
    first = "-runs=1";
  arguments[1] = first.data();
  std::atexit(Platform::Stop);  // not the whole game: by then some of its statics are gone
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nestwell::Fuzz::chosen->read({reinterpret_cast<const char*>(data), size});
  if (nestwell::Log::ErrorCount() > 0) std::abort();
  return 0;
}
