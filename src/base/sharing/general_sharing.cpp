/*
 * Holds small components and helpers around sharing. Both demonstration actions start the same
 * coroutine, which waits for the end of the frame, writes the picture to a file and opens the
 * share sheet; they differ in the subject they pass. The screenshot helpers only wait a frame and
 * then emit their signal if asked to.
 */
#include "base/sharing/general_sharing.h"

#include "base/analytics/glint_analytics.h"
#include "base/sharing/game_share.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "platform/device/sharing.h"
#include "platform/log.h"

namespace nestwell {

void GeneralSharing::OnShareTextWithImage() {
  Log::Info("Media Share");
  StartTask(Share("Media Sharing "));
}

void GeneralSharing::OnShareSimpleText() { StartTask(Share("Text Sharing ")); }

// Owns its subject, since the text is used after the wait. For "Text Sharing " the shared text
// reads "Text Sharing Android Demo".
Task GeneralSharing::Share(std::string subject) {
  co_await EndOfFrame();
  // The path is empty when the picture could not be written; the share sheet is opened all the
  // same.
  const std::filesystem::path picture = GameShare::WritePicture(MyImage);
  Log::Info("File exist : {}", !picture.empty());
  Sharing::Send(
      {.subject = subject, .text = subject + "Android Demo", .chooserTitle = subject, .picture = picture});
}

void GeneralSharing::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("MyImage", MyImage);
  schema.Action("OnShareTextWithImage", this, &GeneralSharing::OnShareTextWithImage);
  schema.Action("OnShareSimpleText", this, &GeneralSharing::OnShareSimpleText);
}

void ShareButton::OnCreate() {
  Get<Button>()->onClick.Connect(this, [] { GlintAnalytics::Event("Share Button Press"); });
}

// Neither name is used. With notify false the call has no effect beyond the wait.
Task ScreenshotHandler::Save(std::string /*file_name*/, std::string /*album_name*/, bool notify) {
  co_await NextFrame();
  if (notify) ScreenshotFinishedSaving.Emit();
}

Task ScreenshotHandler::SaveExisting(std::string file_path, bool notify) {
  co_await NextFrame();
  Log::Info("Save existing file to gallery {}", file_path);
  if (notify) ImageFinishedSaving.Emit();
}

}  // namespace nestwell
