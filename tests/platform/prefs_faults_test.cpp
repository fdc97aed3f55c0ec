#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/saves/prefs.h"
#include "platform/temporary_folder.h"
#include "platform/text/numbers.h"
#include "support/faulty_disk.h"
#include "support/save_state.h"

/// The save's whole life played on a disk that fails its Nth operation, for every N over that life, once and
/// from then on, as a dying disk and as a full one. After each run the save must reopen to a state that the
/// game held whole at one of its commits, never older than the last it said was saved, and all that the game
/// said (each commit's result, the notice, its log) must have been true of the disk when it said it.
namespace nestwell {
namespace {

namespace fs = std::filesystem;
using Mode = FaultyDisk::Mode;
using Kind = FaultyDisk::Kind;
using SaveState::Damage;
using SaveState::Describe;
using SaveState::Held;
using SaveState::OnDisk;
using SaveState::State;

const State kOld = {{"Coins", "i 100"}, {"Level", "i 3"}, {"Name", "s Poppy"}};

/// One run of the life; `Untrue` collects whatever the game said that was not so, and `Lost` whatever the
/// disk lost that the game had not said it lost.
class Life {
 public:
  Life(FaultyDisk& disk, Mode mode, Kind kind) : disk_(disk), mode_(mode), kind_(kind) {}

  /// The first operation after the save was deleted under the game.
  int RemadeAt() const { return remade_at_; }

  std::vector<std::string> Play(int nth) {
    MakeOld();
    disk_.FailAt(nth, mode_, kind_);
    FirstLaunch();
    if (kind_ == Kind::Full && disk_.Failed() > 0) disk_.Heal();
    Paused([&] { Damage(path_); });
    SecondLaunch();
    disk_.Heal();
    Paused([&] { Reopened(); });
    return untrue_;
  }

 private:
  void MakeOld() {
    disk_.FailAt(0, mode_, kind_);
    ASSERT_EQ(Prefs::Open(path_), std::nullopt);
    for (const auto& [key, value] : kOld) {
      value[0] == 'i' ? Prefs::SetInt(key, std::stoi(value.substr(2)))
                      : Prefs::SetString(key, value.substr(2));
    }
    Prefs::Close();
    acknowledged_ = kOld;
  }

  void FirstLaunch() {
    if (!Launched()) return;
    {
      const Prefs::Transaction frame;  // the first write: a pair that lands together or not at all
      Prefs::SetInt("Coins", 200);
      Prefs::SetInt("Level", 4);
    }
    Told(Prefs::Refused() == Prefs::Refusal::None, "the first frame");
    Told(Prefs::Commit(), "the commit");
    remade_at_ = disk_.Operations() + 1;
    Paused([&] { fs::remove(path_); });  // deleted under the game
    acknowledged_ = State{};
    attempted_.clear();
    Prefs::SetInt("Gems", 5);
    Told(Prefs::Refused() == Prefs::Refusal::None, "the write after the deletion");
    Told(Prefs::Commit(), "the commit after the deletion");
    Told(Prefs::Sync(), "the sync");
    if (kind_ == Kind::Full && disk_.Failed() > 0) disk_.Heal();  // room again; a dying disk stays so
    Quit("the first quit");
  }

  void SecondLaunch() {
    if (!Launched()) return;
    {
      const Prefs::Transaction frame;
      Prefs::SetInt("Coins", Prefs::GetInt("Coins") + 50);
      Prefs::SetString("Name", "Poppy Rose");
    }
    Told(Prefs::Refused() == Prefs::Refusal::None, "the second launch's frame");
    Quit("the second quit");
  }

  /// Whether the game started; one that refused must have left the save as it was.
  bool Launched() {
    Paused([&] { before_ = OnDisk(path_); });
    const Failure failure = Prefs::Open(path_);
    if (!failure) {
      attempted_.push_back(Held());
      if (Prefs::Refused() == Prefs::Refusal::None) Told(true, "the opening");
      return true;
    }
    Paused([&] {
      // A dying disk may keep the game from putting a save back from aside, which the game then names.
      const bool said_where = failure->find("it is kept as") != std::string::npos;
      if (OnDisk(path_) != before_ && !said_where) {
        Untrue(fmt::format("the game refused to start ({}), and left the save as {}", *failure,
                           Describe(OnDisk(path_).value_or(State{{"?", "unreadable"}}))));
      }
    });
    return false;
  }

  /// What the game says of a save: saved, with the notice down, or not, with the notice up.
  void Told(bool saved, std::string_view when) {
    const bool notice = Prefs::Refused() != Prefs::Refusal::None;
    if (saved == notice)
      Untrue(fmt::format("at {} it said {} with the notice {}", when, saved ? "saved" : "unsaved",
                         notice ? "up" : "down"));
    if (!saved) return attempted_.push_back(Held());
    Paused([&] {
      const auto disk = OnDisk(path_);
      if (disk != Held())
        Untrue(fmt::format("at {} it said saved, and the disk held {} of {}", when,
                           Describe(disk.value_or(State{})), Describe(Held())));
    });
    acknowledged_ = Held();
    attempted_.clear();
  }

  void Quit(std::string_view when) {
    const State last = Held();
    said_lost_ = false;
    Prefs::Close();
    Paused([&] {
      const auto disk = OnDisk(path_);
      if (!said_lost_ && disk != last) {
        Untrue(fmt::format("at {} it said nothing of a loss, and the disk held {} of {}", when,
                           Describe(disk.value_or(State{})), Describe(last)));
      }
      Whole(when);
    });
  }

  /// The disk holds a state that the game held whole, not older than the last it said was saved.
  void Whole(std::string_view when) {
    const auto disk = OnDisk(path_);
    if (disk == acknowledged_) return;
    for (const State& state : attempted_) {
      if (disk == state) return;
    }
    std::vector<std::string> allowed{Describe(acknowledged_)};
    for (const State& state : attempted_) allowed.push_back(Describe(state));
    Untrue(fmt::format("after {} the disk held {}, where it may hold {}", when,
                       disk ? Describe(*disk) : "nothing readable", fmt::join(allowed, " or ")));
  }

  /// The last start, on a disk that works.
  void Reopened() {
    const Failure failure = Prefs::Open(path_);
    if (failure) return Untrue("on a disk that works again the game refused to start: " + *failure);
    const State state = Held();
    Prefs::Close();
    if (state.contains("Coins") && !state.contains("Level")) Untrue("a pair was parted: " + Describe(state));
  }

  /// What the log says happened.
  void Heard(std::string_view line) {
    if (line.find("are lost") != std::string_view::npos) said_lost_ = true;
    if (const auto end = line.find(" values were rescued"); end != std::string_view::npos) {
      const std::size_t start = line.rfind(' ', end - 1) + 1;
      const std::size_t rescued = std::stoul(std::string(line.substr(start, end - start)));
      Paused([&] {
        if (OnDisk(path_).value_or(State{}).size() != rescued)
          Untrue(fmt::format("the log said \"{}\"", line));
      });
    }
    const bool again = line.find("written again") != std::string_view::npos;
    const bool anew = line.find("written anew") != std::string_view::npos;
    if (!again && !anew) return;
    Paused([&] {
      if (OnDisk(path_) != Held()) {
        Untrue(fmt::format("the log said \"{}\", and the disk held {} of {}", line,
                           Describe(OnDisk(path_).value_or(State{})), Describe(Held())));
      }
    });
  }

  template <class Look>
  void Paused(Look&& look) {
    const bool was = disk_.IsPaused();
    disk_.Pause(true);
    look();
    disk_.Pause(was);
  }

  void Untrue(std::string what) { untrue_.push_back(std::move(what)); }

  FaultyDisk& disk_;
  Mode mode_;
  Kind kind_;
  /// In memory where the system has such a folder, as the disk's own waits would take most of the time.
  TemporaryFolder folder_{fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path()};
  const std::string path_ = folder_.Path() / "prefs.db";
  State acknowledged_;
  std::vector<State> attempted_;
  std::optional<State> before_;
  bool said_lost_ = false;
  int remade_at_ = 0;
  std::vector<std::string> untrue_;
  Log::Hook hook_{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) Heard(line);
  }};
};

struct Row {
  int nth;
  Mode mode;
  Kind kind;
};

std::string NameOf(Mode mode, Kind kind) {
  return fmt::format("{} {}", mode == Mode::Once ? "once" : "from then on",
                     kind == Kind::Full ? "full" : "dying");
}

/// The life with no fault: how many operations it makes, and the first after the save was deleted.
std::pair<int, int> Control(FaultyDisk& disk) {
  Life control(disk, Mode::Once, Kind::Dying);
  EXPECT_THAT(control.Play(0), testing::IsEmpty()) << "with no fault";
  return {disk.Operations(), control.RemadeAt()};
}

/// Fails the test with what was untrue in each row, up to twenty of them.
void PlayRows(FaultyDisk& disk, const std::vector<Row>& rows) {
  int failing = 0;
  for (const Row& row : rows) {
    Life life(disk, row.mode, row.kind);
    const auto untrue = life.Play(row.nth);
    if (!untrue.empty() && ++failing <= 20) {
      ADD_FAILURE() << NameOf(row.mode, row.kind) << ", operation " << row.nth << " (" << disk.FirstFailed()
                    << "):\n  " << fmt::format("{}", fmt::join(untrue, "\n  "));
    }
  }
  EXPECT_EQ(failing, 0) << "rows of " << rows.size();
}

// The first row, a loss that this table was made to catch: the save deleted under the game while the disk is
// full, which then has room again.
TEST(SaveFaults, ASaveRemadeOnAFullDiskIsWholeOnceTheDiskHasRoomAgain) {
  FaultyDisk disk;
  const auto [operations, remade_at] = Control(disk);
  ASSERT_GT(remade_at, 0);
  PlayRows(disk, {{remade_at, Mode::Persistent, Kind::Full}});
}

class EveryOperation : public testing::TestWithParam<std::tuple<Mode, Kind>> {};

std::string TestName(const testing::TestParamInfo<EveryOperation::ParamType>& info) {
  const auto& [mode, kind] = info.param;
  return std::string(mode == Mode::Once ? "Once" : "FromThenOn") +
         (kind == Kind::Full ? "OnAFullDisk" : "OnADyingDisk");
}

TEST_P(EveryOperation, FailsInTurnAndTheGameAlwaysTellsTheTruth) {
  const auto [mode, kind] = GetParam();
  const auto started = std::chrono::steady_clock::now();
  FaultyDisk disk;
  const int operations = Control(disk).first;
  ASSERT_GT(operations, 50);
  std::vector<Row> rows;
  for (int nth = 1; nth <= operations; ++nth) rows.push_back({nth, mode, kind});
  PlayRows(disk, rows);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print("{}: {} rows, one for each operation of a save's life, in {:.1f} s\n", NameOf(mode, kind),
             rows.size(), seconds);
}

INSTANTIATE_TEST_SUITE_P(SaveFaults, EveryOperation,
                         testing::Combine(testing::Values(Mode::Once, Mode::Persistent),
                                          testing::Values(Kind::Dying, Kind::Full)),
                         TestName);

}  // namespace
}  // namespace nestwell
