/*
 * Polls the state of the saves at each update and turns it into a banner with a translated reason.
 */
#include "shell/saves_notice.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "platform/saves/prefs.h"

namespace nestwell {
namespace {

const char* TermOf(Prefs::Refusal refusal) {
  switch (refusal) {
    case Prefs::Refusal::DiskFull: return "Saves/diskFull";
    case Prefs::Refusal::CannotWrite: return "Saves/cannotWrite";
    case Prefs::Refusal::FolderTaken: return "Saves/folderTaken";
    case Prefs::Refusal::None: break;
  }
  return nullptr;
}

}  // namespace

void SavesNotice::OnUpdate() {
  const Prefs::Refusal refusal = Prefs::Refused();
  // Text and banner are touched only on a change, such as from DiskFull to CannotWrite.
  if (refusal == shown_) return;
  shown_ = refusal;
  // None has no term, so the old text stays while the banner is hidden.
  if (const char* term = TermOf(refusal)) message->SetTerm(term);
  banner->SetActive(refusal != Prefs::Refusal::None);
}

void SavesNotice::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("banner", banner);
  schema.Field("message", message);
}

}  // namespace nestwell
