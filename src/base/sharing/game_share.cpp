/*
 * Builds the game's recommendation and hands it to the share sheet, with or without a picture.
 * Pictures pass through one fixed file in the data folder, so each new one replaces the last. An
 * empty path stands for failure between the helpers.
 */
#include "base/sharing/game_share.h"

#include "platform/device/sharing.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/product.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace nestwell::GameShare {
namespace {

void Send(std::filesystem::path picture) {
  Sharing::Send(
      {.subject = std::string(Product::kName),
       .text = "Check out this Nestwell game! You'll love it! - " + Settings::GetString("links.game_link"),
       .chooserTitle = "Share via...",
       .picture = std::move(picture)});
}

std::filesystem::path WritePng(std::string_view png) {
  const std::filesystem::path file = Platform::DataFolder() / "MyImage.png";
  // Empty data is refused before the write, so the picture written earlier stays as it was.
  const Failure failure = png.empty() ? "there is no picture to share" : Files::Write(file, png);
  if (failure) Log::Warning("{}", *failure);
  return failure ? "" : file;
}

// A picture that cannot be read comes back as empty data, which WritePng then reports.
std::string PngOf(const Sprite& picture) {
  return Resources::Read("art/" + picture.Name() + ".png").value_or("");
}

}  // namespace

void ShareText() { Send({}); }

void SharePng(std::string_view png) {
  if (auto file = WritePng(png); !file.empty()) Send(std::move(file));
}

// The sprite is taken by value because the coroutine still needs it after the wait, when the
// caller's own may be gone.
Task SaveAndShare(Sprite picture) {
  co_await EndOfFrame();
  SharePng(PngOf(picture));
}

std::filesystem::path WritePicture(const Sprite& picture) { return WritePng(PngOf(picture)); }

}  // namespace nestwell::GameShare
