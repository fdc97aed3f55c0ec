#pragma once

#include <string>
#include <string_view>

/// A disk that fails when told to, as SQLite tests itself: while it lives, a file system layer of its own is
/// the database engine's default, laid over the one that was (every method passes through), and the saves'
/// steps outside the engine (`SaveDisk`) ask it too. Both count their I/O operations together, and the
/// `FailAt`th from then on fails, once or from then on, with what a disk gives: a dying one an I/O error for
/// every kind of operation, a full one SQLITE_FULL or ENOSPC for whatever would grow a file or a folder (from
/// the first such operation at or after the `FailAt`th), while it reads well and makes empty files. Syncs are
/// counted but not made, for speed. Main thread only; one at a time.
class FaultyDisk {
 public:
  enum class Mode { Once, Persistent };
  enum class Kind { Dying, Full };

  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  /// Counts afresh, and fails the `nth` operation from now on (counting from 1); 0 fails none.
  void FailAt(int nth, Mode mode, Kind kind);
  /// Fails nothing more; counting goes on.
  void Heal();
  /// Neither counts nor fails while paused, as while a test looks at the files.
  void Pause(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

  int Operations() const { return count_; }
  /// How many operations were failed since `FailAt`.
  int Failed() const { return failed_; }
  /// What the first failed operation was, as "xWrite prefs.db-wal".
  const std::string& FirstFailed() const { return first_; }

  enum class Fault { None, Dying, Full };
  /// Counts one operation and says how it fails. `takesRoom` is whether a full disk would refuse it.
  Fault Next(std::string_view operation, std::string_view file, bool takesRoom);

 private:
  int count_ = 0;
  int nth_ = 0;
  Mode mode_ = Mode::Once;
  Kind kind_ = Kind::Dying;
  bool armed_ = false;
  bool paused_ = false;
  int failed_ = 0;
  std::string first_;
};
