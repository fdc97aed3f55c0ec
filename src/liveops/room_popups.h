#pragma once

/// The screens that open by themselves in a room: the reward for updating, the calendar, the returning
/// player's gift, the news of quests, a furniture gift, the piggy bank, the seasonal track and the request
/// for a rating. Each waits while another is up, so that they come one after another.
namespace nestwell::RoomPopups {

/// How often one that is waiting looks again.
constexpr double kPollSeconds = 0.2;

bool IsAnyShowing();

}  // namespace nestwell::RoomPopups
