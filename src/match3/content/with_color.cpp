/*
 * Repaints content, and asks the current session for a random colour only if the given one is not
 * physical; only then is a session needed.
 */
#include "match3/content/with_color.h"

#include "match3/design/slot_settings.h"
#include "match3/session/session_info.h"

namespace nestwell {

void PaintOrDraw(ISlotContent& content, ItemColor color) {
  ISlotContent::Repaint(content,
                        ItemColorUtils::IsPhysicalColor(color) ? color : SessionInfo::current->RandomColor());
}

ItemColor ColorFrom(const SlotContent& info) { return info["color"].ItemColor; }

}  // namespace nestwell
