#pragma once

#include <chrono>
#include <vector>

#include "platform/tunable.h"

/// The numbers that set how the window loop paces its frames and how the frame path paints them, in one
/// place, each with the reason for its value and a line for the developer's list. They were measured with
/// `nestwell-bench`; measure again before changing one.
namespace nestwell::FrameTunables {

using Seconds = std::chrono::duration<double>;

// The window loop.

/// Wakes a little early after a frame that the display paced, so that its next is never missed.
inline constexpr Tunable<Seconds> kPacingSlack{
    "loop.pacing_slack", Seconds{0.001}, "how early the loop wakes after a frame that the display paced"};
/// Frames in a row that nothing had said it would change, and that changed nothing, before the loop may
/// sleep: what changes the screen without telling of it is given that long to show that it goes on.
inline constexpr Tunable<int> kSettlingFrames{
    "loop.settling_frames", 10, "frames that change nothing, unannounced, before the loop may sleep"};
/// The longest that a still screen goes without looking, for what changes it that no clip, tween, task or
/// timer tells of. The looks fall on the wall clock's quarter seconds, so that a display of seconds ticks on
/// the second, and just past them, so that the second has turned for whoever reads the clock.
inline constexpr Tunable<Seconds> kStillPoll{"loop.still_poll", Seconds{0.25},
                                             "longest that a still screen goes without a look"};
inline constexpr Tunable<Seconds> kPastTheTick{"loop.past_the_tick", Seconds{0.002},
                                               "how long after the wall clock's quarter second a look falls"};
/// Timers and waits for time that come due within this of the first are run together in one frame, at the
/// last of them: those that were started a frame or two apart, such as a screen's once-a-second timers, would
/// otherwise wake the window for a frame each. A timer shown this much later is not seen to be late.
inline constexpr Tunable<Seconds> kGatheredDues{"loop.gathered_dues", Seconds{0.06},
                                                "timers due within this of the first run in one frame"};

// The frame path.

/// A frame whose strokes cover fewer real pixels than this, all layers counted, is painted by our own
/// painter, on the main thread alone, straight into the window's surface. It paints about 60 of these a
/// microsecond; the CPU driver costs 1.2 to 1.6 ms of processor time for the smallest of changes, waking all
/// its threads and handing back what they painted, and about as much as our own for this many.
inline constexpr Tunable<int> kMostPixelsPaintedByProcessor{
    "frame.most_pixels_painted_by_processor", 100'000,
    "a change smaller than this is painted by our own painter"};
/// Frames in a row that the driver failed to paint or to take a picture for, before the processor paints in
/// its place: one failure may pass, as a lost device does.
inline constexpr Tunable<int> kFailedFramesBeforeFallback{
    "frame.failed_frames_before_fallback", 3, "failed frames in a row before our own painter takes over"};
/// What was seen or made ready this lately may well belong to the screen that is coming.
inline constexpr Tunable<std::chrono::seconds> kGlimpse{
    "frame.glimpse", std::chrono::seconds{1}, "what was seen this lately is kept for the coming screen"};
/// How long texels and textures outlive their last use.
inline constexpr Tunable<std::chrono::seconds> kKeptFor{
    "frame.kept_for", std::chrono::seconds{10}, "how long texels and textures outlive their last use"};
/// Rows read back from the driver at once: it reads each band into a buffer of its own, which for the whole
/// frame would add to the peak of memory.
inline constexpr Tunable<int> kRowsReadAtOnce{"frame.rows_read_at_once", 64,
                                              "rows read back from the driver at once"};
/// Threads that convert a whole frame for the window's surface; more cost more to start than they save.
inline constexpr Tunable<int> kMostCopiers{"frame.most_copiers", 8,
                                           "threads that convert a whole frame for the window's surface"};
/// Threads for our own painter on a whole frame; past this many, threads cost more to start than they save.
inline constexpr Tunable<int> kMostPainters{"frame.most_painters", 8,
                                            "threads for our own painter on a whole frame"};

/// Every one of them, in the order above.
inline std::vector<TunableEntry> Entries() {
  return EntriesOf(kPacingSlack, kSettlingFrames, kStillPoll, kPastTheTick, kGatheredDues,
                   kMostPixelsPaintedByProcessor, kFailedFramesBeforeFallback, kGlimpse, kKeptFor,
                   kRowsReadAtOnce, kMostCopiers, kMostPainters);
}

}  // namespace nestwell::FrameTunables
