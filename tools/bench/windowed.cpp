#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "bench/figures.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/window.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "engine/window_loop.h"
#include "platform/temporary_folder.h"
#include "play/player.h"
#include "play/script.h"

namespace nestwell::Bench {
namespace {

using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kKilobytesPerMegabyte = 1024;
constexpr const char* kThisProgram = "/proc/self/exe";
constexpr std::chrono::milliseconds kQuietBeforeOpening{200};

constexpr std::string_view kArrival = R"(
set termsOfService 1
set TutorialComplete 1
set TutorialPlayMatch3Complete 1
set TutorialBluePrintComplete 1
set dirtCleaned 1
set letterPurchased 1
set wallDemolished 1
set Level 9
set Coins 5000
open Story1
)";

constexpr std::string_view kTour = R"(
wait 1
buy FloorLamp
buy Couch 2
wait 1
tap OpenStore
until Store
wait 1
drag 1000 400 300 400
wait 2
back
gone Store
tap PlayLevel
until LevelSelectedPopup
autoplay
tap ExitToRoom
until Story1
wait 3
)";

constexpr std::string_view kTrip = R"(
tap PlayLevel
until LevelSelectedPopup
tap ExitBeforeStarting
until Story1
)";

/// To the pre-level panel, and then to the board. Each ends on a screen that has settled, or goes on as it
/// would for ever.
constexpr std::string_view kToPanel = R"(
tap PlayLevel
until LevelSelectedPopup
wait 2
)";

/// The board's hint starts ten seconds after it settles, and goes on until a move: a player who leaves the
/// board alone sees it, and so the board is measured with it.
constexpr std::string_view kToBoard = R"(
start
wait 12
)";

constexpr std::string_view kToMenu = R"(
set termsOfService 1
open Menu
until PlayButton
wait 3
)";

/// Long enough for what the game does now and then, such as a hint, to show.
constexpr double kStillSeconds = 10;
/// Longer than the caches keep what has gone out of sight.
constexpr double kLongStillSeconds = 30;
constexpr int kChangedFrames = 31;

void Run(std::string_view script) {
  for (const Play::Step& step : Play::ParseScript(script)) Play::Run(step);
}

/// Of all threads, the driver's too.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game's window and sound, for scripts to play in.
class Stage {
 public:
  void RunShownFrame() { RunFrameIn(window_, Player::kFrameSeconds); }

  /// Milliseconds to a frame in which every part of the screen has changed, under a faint veil that is
  /// now a little lighter, now a little darker: it is painted anew from every picture on it.
  double TimeChangedFrame() {
    constexpr float kVeils[] = {0.02f, 0.03f};
    const auto began = Steady::now();
    window_.PollEvents();
    Engine::RunFrame(Player::kFrameSeconds, [&] {
      DrawList list;
      View::Draw(list);
      list.AddQuad({}, {}, {{}, Screen::Size()}, kWhite.WithAlpha(kVeils[++veils_ % 2]));
      window_.Present(list);
    });
    return Milliseconds(Steady::now() - began).count();
  }

  /// Runs frames until the window has taken the size, in the display's points.
  void Resize(int width, int height) {
    constexpr int kMostFrames = 60;
    const float zoom = window_.Zoom();
    window_.Resize(width, height);
    for (int frame = 0; frame < kMostFrames && window_.Zoom() == zoom; ++frame) {
      RunShownFrame();
      std::this_thread::sleep_for(std::chrono::duration<double>(Player::kFrameSeconds));
    }
    RunShownFrame();
  }

  /// As the game runs when it is left alone: at its own pace, by the real clock. Gives the cores it kept
  /// busy.
  double CoresWhileLeft(double seconds) {
    const double cpu = ProcessCpuSeconds();
    const auto began = Steady::now();
    RunInWindow(window_, seconds);
    return (ProcessCpuSeconds() - cpu) / std::chrono::duration<double>(Steady::now() - began).count();
  }

 private:
  Window window_{"Nestwell", Screen::Width(), Screen::Height()};
  int veils_ = 0;
  Mixer::Device sound_;
};

/// At the game's own pace, since what it caches ages by the clock. Gives the time that each frame took.
std::vector<double> TakeTour() {
  Stage stage;
  std::vector<double> frames;
  const Player::FrameRunner runner([&] {
    const auto began = Steady::now();
    stage.RunShownFrame();
    frames.push_back(Milliseconds(Steady::now() - began).count());
    std::this_thread::sleep_until(began + std::chrono::duration<double>(Player::kFrameSeconds));
  });
  Run(kArrival);
  frames.clear();
  Run(kTour);
  return frames;
}

/// `field` is "VmRSS:" for now, and "VmHWM:" for the peak.
double ResidentMegabytes(std::string_view field, const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kilobytes) return kilobytes / kKilobytesPerMegabyte;
  }
  throw std::runtime_error("the system does not tell how much memory is used");
}

struct Opening {
  double milliseconds;
  double megabytes;
};

/// Runs a program that stops itself once its first frame is shown. It starts on a quiet machine, as the
/// display server is still letting go of a program that has just ended, and would slow the next one.
Opening Open(std::vector<std::string> command) {
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  std::this_thread::sleep_for(kQuietBeforeOpening);

  const auto began = Steady::now();
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, words[0], nullptr, nullptr, words.data(), environ) != 0 ||
      waitpid(child, &status, WUNTRACED) < 0 || !WIFSTOPPED(status)) {
    throw std::runtime_error(command[0] + " showed no frame");
  }
  const Opening opening{Milliseconds(Steady::now() - began).count(),
                        ResidentMegabytes("VmHWM:", std::to_string(child))};
  kill(child, SIGCONT);
  waitpid(child, nullptr, 0);
  return opening;
}

Opening OpenEmptyWindow() {
  return Open({std::filesystem::read_symlink(kThisProgram).replace_filename("nestwell-empty-window")});
}

}  // namespace

double FrameP99() { return Percentile(TakeTour(), 99); }

double RssOverWindow() {
  TakeTour();
  return ResidentMegabytes("VmHWM:") - OpenEmptyWindow().megabytes;
}

double RssGrowth() {
  constexpr int kTrips = 200;
  constexpr int kFramesPerShown = 20;  // showing them all would take a quarter of an hour

  Stage stage;
  int frame = 0;
  const Player::FrameRunner runner([&] {
    ++frame % kFramesPerShown == 0 ? stage.RunShownFrame() : Engine::RunFrame(Player::kFrameSeconds);
  });
  const auto after_trips = [](int trips) {
    for (int trip = 0; trip < trips; ++trip) Run(kTrip);
    Player::RunSeconds(2);
    return ResidentMegabytes("VmRSS:");
  };
  Run(kArrival);
  // The pictures of the start-up must have aged away, or their going would hide a leak.
  for (const auto warm = Steady::now() + 2 * Picture::kKeptFor; Steady::now() < warm;) Run(kTrip);
  const double before = after_trips(1);
  return after_trips(kTrips) - before;
}

double StillCpuCores() {
  Stage stage;
  const Player::FrameRunner runner([&] { stage.RunShownFrame(); });
  Run(kArrival);
  Player::RunSeconds(2);
  double most = stage.CoresWhileLeft(kStillSeconds);
  for (const std::string_view script : {kToPanel, kToBoard}) {
    Run(script);
    most = std::max(most, stage.CoresWhileLeft(kStillSeconds));
  }
  return most;
}

double AfterStill() {
  Stage stage;
  const Player::FrameRunner runner([&] { stage.RunShownFrame(); });
  Run(kArrival);
  Player::RunSeconds(2);
  std::vector<double> frames;
  for (int frame = 0; frame < kChangedFrames; ++frame) frames.push_back(stage.TimeChangedFrame());
  stage.CoresWhileLeft(kLongStillSeconds);
  return stage.TimeChangedFrame() / Percentile(frames, 50);
}

double RssAfterResizes() {
  constexpr int kSizes = 50;
  constexpr int kResizes = 100;
  constexpr glm::ivec2 kSmallest{640, 360};
  Stage stage;
  const Player::FrameRunner runner([&] { stage.RunShownFrame(); });
  Run(kArrival);
  Player::RunSeconds(2);
  const double before = ResidentMegabytes("VmHWM:");
  const glm::ivec2 largest(Screen::Width(), Screen::Height());
  for (int resize = 0; resize < kResizes; ++resize) {
    const glm::ivec2 size = largest - (largest - kSmallest) * (resize % kSizes) / (kSizes - 1);
    stage.Resize(size.x, size.y);
  }
  stage.Resize(largest.x, largest.y);
  Player::RunSeconds(1);
  return ResidentMegabytes("VmHWM:") - before;
}

double RssAfterOversize() {
  // Past a display of 1280x720, as a corner dragged beyond it or a second, larger display gives them.
  constexpr glm::ivec2 kSizes[] = {{1600, 900}, {2400, 1350}, {3200, 1800}, {4000, 2250}, {1600, 900}};
  Stage stage;
  const Player::FrameRunner runner([&] { stage.RunShownFrame(); });
  Run(kArrival);
  Player::RunSeconds(2);
  const double before = ResidentMegabytes("VmRSS:");
  for (const glm::ivec2 size : kSizes) {
    stage.Resize(size.x, size.y);
    Player::RunSeconds(1);
  }
  stage.Resize(Screen::Width(), Screen::Height());
  Player::RunSeconds(2);
  return ResidentMegabytes("VmRSS:") - before;
}

double MenuCpuCores() {
  Stage stage;
  const Player::FrameRunner runner([&] { stage.RunShownFrame(); });
  Run(kToMenu);
  return stage.CoresWhileLeft(kStillSeconds);
}

double FirstFrameRatio() {
  const TemporaryFolder data;
  const double empty = OpenEmptyWindow().milliseconds;
  const auto self = std::filesystem::read_symlink(kThisProgram);
  return Open({self, std::string(kFirstFrameFlag), data.Path()}).milliseconds / empty;
}

bool ShowFirstFrame(std::string_view data_folder) {
  // As large as the empty window that it is compared with.
  const App::Options options{.platform = {.dataFolder = data_folder}, .sizeGiven = true};
  if (App::Start(options)) return false;
  const Failure failure = App::PlayInWindow(options, [] {
    raise(SIGSTOP);
    Engine::Quit();
  });
  App::Stop();
  return !failure;
}

}  // namespace nestwell::Bench
