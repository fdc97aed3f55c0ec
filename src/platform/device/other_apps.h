#pragma once

/// On a phone a link or the share sheet brings another app to the front, and screens wait for the player to
/// come back. The desktop may show nothing at all, so it acts out a short visit.
namespace nestwell::OtherApps {

/// The game loses the focus on its next frame, and regains it on the one after.
void Visit();

/// For the frame loop: whether a visit has been asked for since the last call.
bool TakeVisit();

}  // namespace nestwell::OtherApps
