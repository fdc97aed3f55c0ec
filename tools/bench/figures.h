#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// The measurements of `nestwell-bench`, at 1280x720. Each wants a process of its own, with the game started
/// on an empty save, and throws when it cannot be taken.
namespace nestwell::Bench {

inline double Percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.at(values.size() * percent / 100);
}

// Without a window, by this thread's computing time, which a busy machine hardly changes.

/// Milliseconds to update and fill the draw list, during the largest cascades.
double FrameCpuP99();
/// Milliseconds from the menu to the pre-level panel, the first time in a run.
double LevelOpen(int level);
double LastLevelOpen();
/// Game seconds to a second, with the bot playing.
double HeadlessSpeedup();

// In a window, by the wall clock.

/// Milliseconds to a whole frame, shown, on a tour of room, store and level with the loads between them.
double FrameP99();
/// Megabytes at the peak of that tour, above those of an empty window.
double RssOverWindow();
/// Megabytes gained over 200 trips between room and level.
double RssGrowth();
/// The first frame that changes the whole of a still room after half a minute, against the middle one of
/// such frames before it.
double AfterStill();
/// Megabytes gained at the peak over a hundred resizes through fifty sizes, no larger than the first.
double RssAfterResizes();
/// Megabytes gained over dragging the window past the display, to twice its size and more, and back.
double RssAfterOversize();
/// From the start of the process to its first frame, against the same for an empty window.
double FirstFrameRatio();

// In a window, by the computing time of the whole process, drivers' threads included, against the wall clock.

/// Cores kept busy with nothing moving, on the busiest of a furnished room, the pre-level panel and a board
/// that waits for a move, once its hint shows.
double StillCpuCores();
/// Cores kept busy by the main menu, with nothing but its own motion.
double MenuCpuCores();

// By the computing time of the sound device's thread, against the wall clock.

/// Cores kept busy by the sound of a still screen: the room's music, with no effect over it.
double MusicCpuCores();

/// The flag with which the bench runs itself as the game, for `FirstFrameRatio`.
constexpr std::string_view kFirstFrameFlag = "--first-frame";
/// Starts the game as its own `main` does, and stops the process once the first frame is shown.
bool ShowFirstFrame(std::string_view data_folder);

}  // namespace nestwell::Bench
