/*
 * Acts out sharing by a journal entry and a visit to another app, and stores pictures as numbered
 * files in an album folder. The two parts share no state; saving a picture neither writes to the
 * journal nor causes a visit.
 */
#include "platform/device/sharing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/core.h>
#include <glib.h>

#include "platform/device/other_apps.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/journal.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

// Takes over the open file and closes it on every path. What could not be written whole is
// removed, so no damaged picture is left in the album.
Failure Fill(std::FILE* file, const fs::path& path, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the test so that it runs even after a short write. Its result matters,
  // as buffered bytes may reach the disk only then.
  if (std::fclose(file) == 0 && written) return std::nullopt;
  std::error_code ignored;
  fs::remove(path, ignored);
  return fmt::format("{} cannot be written in full", path.string());
}

}  // namespace

void Sharing::Send(const Message& message) {
  Journal::Append("shares", {{"type", message.picture.empty() ? std::string_view("text/plain") : "image/*"},
                             {"subject", message.subject},
                             {"text", message.text},
                             {"chooser", message.chooserTitle},
                             {"picture", message.picture.native()}});
  OtherApps::Visit();
}

fs::path Gallery::Folder() {
  const Platform::Options& options = Platform::StartOptions();
  // The user's real pictures folder is used only in an ordinary run: links are opened and no data
  // folder was named.
  const bool is_users_own = options.openLinks && options.dataFolder.empty();
  if (!is_users_own) return Platform::DataFolder() / "Pictures";
  // GLib gives null where no such folder is configured.
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return pictures ? pictures : fs::path(g_get_home_dir()) / "Pictures";
}

Failure Gallery::Save(std::string_view png, std::string_view album, std::string_view name) {
  constexpr std::string_view kNumberMark = "{0}";
  // Without the mark every number would give the same path, and the loop below would never get
  // past an existing file.
  if (!Files::IsPlainSegment(album) || !Files::IsPlainSegment(name) ||
      !Strings::Contains(name, kNumberMark)) {
    return "the picture's name is not a plain one with a place for its number";
  }
  const fs::path folder = Folder() / album;
  std::error_code ignored;  // opening the file reports it
  fs::create_directories(folder, ignored);
  for (int number = 1;; ++number) {
    const fs::path path = folder / Strings::Replace(name, kNumberMark, std::to_string(number));
    // The "x" makes fopen fail if the file exists, so testing and claiming a name are one step.
    // For "shot{0}.png" with numbers 1 and 2 taken, the third round creates shot3.png.
    if (std::FILE* file = std::fopen(path.c_str(), "wbx")) return Fill(file, path, png);
    // Only a taken name leads to the next number; any other error would repeat for every number.
    if (errno != EEXIST) return fmt::format("{} cannot be written: {}", path.string(), std::strerror(errno));
  }
}

}  // namespace nestwell
