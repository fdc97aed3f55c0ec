/*
 * Draws the scenes into a fresh list and makes a bitmap of it.
 */
#include "engine/view/screen.h"

#include "engine/graphics/snapshot.h"
#include "engine/view/view.h"

namespace nestwell {

Bitmap Screen::Capture() {
  DrawList list;
  View::Draw(list);
  return Snapshot(list, Width(), Height());
}

}  // namespace nestwell
