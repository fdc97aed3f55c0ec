/*
 * Writes the drawn screen to a PNG file on a key press or a call, and reads it back as a sprite on
 * request.
 */
#include "shell/sharing/screenshot_now.h"

#include "engine/input/input.h"
#include "engine/view/screen.h"
#include "liveops/track/event_reward_system.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace nestwell {
namespace {

std::filesystem::path CaptureFile() { return Platform::DataFolder() / "screenshot_no_0.png"; }

}  // namespace

void ScreenshotNow::OnUpdate() {
  if (Input::WasKeyPressed("P")) CallTakeScreenShot_func();
}

Task ScreenshotNow::Capture() {
  co_await EndOfFrame();
  if (const Failure failure = Files::Write(CaptureFile(), Screen::Capture().ToPng()))
    Log::Warning("{}", *failure);
  // This runs after a failed write too, so the event track's canvas is not left hidden.
  if (const auto track = EventRewardSystem::instance) track->ShowHideCanvas(true);
}

Sprite ScreenshotNow::RetriveImage_func() {
  // A file that cannot be read or decoded gives an empty sprite.
  auto bitmap = Bitmap::FromPng(Files::Read(CaptureFile()).value_or(""));
  return bitmap ? Sprite::FromBitmap(std::move(*bitmap)) : Sprite();
}

}  // namespace nestwell
