#pragma once

/// The screens that open by themselves in a room. Each waits while another is up, so that they come one after
/// another.
namespace nestwell::RoomPopups {

/// The reward for updating, the calendar, the returning player's gift, the news of quests, or a furniture
/// gift.
bool IsAnyShowing();

}  // namespace nestwell::RoomPopups
