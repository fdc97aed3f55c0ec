#pragma once

#include <chrono>

/// The numbers that set how the window loop paces its frames and how the frame path paints them, in one
/// place, each with the reason for its value. They were measured with `nestwell-bench`; measure again before
/// changing one.
namespace nestwell::FrameTunables {

using Seconds = std::chrono::duration<double>;

// The window loop.

/// Wakes a little early after a frame that the display paced, so that its next is never missed.
inline constexpr Seconds kPacingSlack{0.001};
/// Frames in a row that nothing had said it would change, and that changed nothing, before the loop may
/// sleep: what changes the screen without telling of it is given that long to show that it goes on.
inline constexpr int kSettlingFrames = 10;
/// The longest that a still screen goes without looking, for what changes it that no clip, tween, task or
/// timer tells of. The looks fall on the wall clock's quarter seconds, so that a display of seconds ticks on
/// the second, and just past them, so that the second has turned for whoever reads the clock.
inline constexpr Seconds kStillPoll{0.25};
inline constexpr Seconds kPastTheTick{0.002};
/// Timers and waits for time that come due within this of the first are run together in one frame, at the
/// last of them: those that were started a frame or two apart, such as a screen's once-a-second timers, would
/// otherwise wake the window for a frame each. A timer shown this much later is not seen to be late.
inline constexpr Seconds kGatheredDues{0.06};

// The frame path.

/// A frame whose strokes cover fewer real pixels than this, all layers counted, is painted by our own
/// painter, on the main thread alone, straight into the window's surface. It paints about 60 of these a
/// microsecond; the CPU driver costs 1.2 to 1.6 ms of processor time for the smallest of changes, waking all
/// its threads and handing back what they painted, and about as much as our own for this many.
inline constexpr int kMostPixelsPaintedByProcessor = 100'000;
/// Frames in a row that the driver failed to paint or to take a picture for, before the processor paints in
/// its place: one failure may pass, as a lost device does.
inline constexpr int kFailedFramesBeforeFallback = 3;
/// What was seen or made ready this lately may well belong to the screen that is coming.
inline constexpr std::chrono::seconds kGlimpse{1};
/// How long texels and textures outlive their last use.
inline constexpr std::chrono::seconds kKeptFor{10};
/// Rows read back from the driver at once: it reads each band into a buffer of its own, which for the whole
/// frame would add to the peak of memory.
inline constexpr int kRowsReadAtOnce = 64;
/// Threads that convert a whole frame for the window's surface; more cost more to start than they save.
inline constexpr int kMostCopiers = 8;
/// Threads for our own painter on a whole frame; past this many, threads cost more to start than they save.
inline constexpr int kMostPainters = 8;

}  // namespace nestwell::FrameTunables
