/*
 * Puts a layer between SQLite and its default file system so that chosen operations fail. SQLite
 * calls the free functions below; those that can fail first ask FaultyDisk::Next through the_disk,
 * and on Fault::None the call goes on to the real layer. The steps of SaveDisk reach the same Next
 * through a hook, so both share one count. A FaultyDisk has to exist before a database is opened,
 * as a connection keeps the layer it was opened with.
 */
#include "support/faulty_disk.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/saves/save_disk.h"

namespace {

using Fault = FaultyDisk::Fault;

// Set while a FaultyDisk lives and null otherwise, in which case every call passes through without
// a fault.
FaultyDisk* the_disk = nullptr;
// Found once by the first FaultyDisk and kept for the later ones.
sqlite3_vfs* real_vfs = nullptr;

/// Our file, with the real one's after it in the same block.
struct File {
  // Has to stay the first member: SQLite knows the block by this address, and Of casts it back.
  sqlite3_file base;
  // Owned: made in Open and deleted in Close.
  std::string* name;
  // The bytes right after this struct. They exist because the layer asks SQLite for sizeof(File)
  // plus the real layer's own size for each file.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

Fault Next(const char* operation, std::string_view file, bool takes_room) {
  // Just the last part of the path is passed on, so a failure reads "prefs.db-wal" whatever folder
  // the saves are in.
  return the_disk ? the_disk->Next(operation, std::filesystem::path(file).filename().native(), takes_room)
                  : Fault::None;
}

Fault Next(const char* operation, sqlite3_file* file, bool takes_room) {
  return Next(operation, *Of(file)->name, takes_room);
}

// Closing is neither counted nor failed, so the real file is closed and the name freed even on a
// dying disk.
int Close(sqlite3_file* file) {
  const int code =
      Of(file)->real()->pMethods ? Of(file)->real()->pMethods->xClose(Of(file)->real()) : SQLITE_OK;
  delete Of(file)->name;
  return code;
}

int Read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
  // Asked as an operation that takes no room: a full disk counts it but lets it read.
  if (Next("xRead", file, false) != Fault::None) return SQLITE_IOERR_READ;
  return Of(file)->real()->pMethods->xRead(Of(file)->real(), bytes, amount, offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  // The fault is returned before the real file is touched, so a failed write leaves no part of
  // itself behind. Every write counts as taking room, also one over bytes that are already there.
  switch (Next("xWrite", file, true)) {
    case Fault::Dying: return SQLITE_IOERR_WRITE;
    case Fault::Full: return SQLITE_FULL;
    case Fault::None: break;
  }
  return Of(file)->real()->pMethods->xWrite(Of(file)->real(), bytes, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (Next("xTruncate", file, false) != Fault::None) return SQLITE_IOERR_TRUNCATE;
  return Of(file)->real()->pMethods->xTruncate(Of(file)->real(), size);
}

int Sync(sqlite3_file* file, int) {
  return Next("xSync", file, false) != Fault::None ? SQLITE_IOERR_FSYNC : SQLITE_OK;  // made by no one
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  if (Next("xFileSize", file, false) != Fault::None) return SQLITE_IOERR_FSTAT;
  return Of(file)->real()->pMethods->xFileSize(Of(file)->real(), size);
}

// Locks pass through uncounted, so they do not shift the number at which FailAt strikes.
int Lock(sqlite3_file* file, int level) { return Of(file)->real()->pMethods->xLock(Of(file)->real(), level); }

int Unlock(sqlite3_file* file, int level) {
  return Of(file)->real()->pMethods->xUnlock(Of(file)->real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* out) {
  return Of(file)->real()->pMethods->xCheckReservedLock(Of(file)->real(), out);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Of(file)->real()->pMethods->xFileControl(Of(file)->real(), operation, argument);
}

int SectorSize(sqlite3_file* file) { return Of(file)->real()->pMethods->xSectorSize(Of(file)->real()); }

int DeviceCharacteristics(sqlite3_file* file) {
  return Of(file)->real()->pMethods->xDeviceCharacteristics(Of(file)->real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  // With extend set, the shared memory may have to grow, which a full disk refuses; without it the
  // call merely maps what is there.
  switch (Next("xShmMap", file, extend != 0)) {
    case Fault::Dying: return SQLITE_IOERR_SHMMAP;
    case Fault::Full: return SQLITE_IOERR_SHMSIZE;
    case Fault::None: break;
  }
  return Of(file)->real()->pMethods->xShmMap(Of(file)->real(), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Of(file)->real()->pMethods->xShmLock(Of(file)->real(), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) { Of(file)->real()->pMethods->xShmBarrier(Of(file)->real()); }

int ShmUnmap(sqlite3_file* file, int remove) {
  return Of(file)->real()->pMethods->xShmUnmap(Of(file)->real(), remove);
}

// Pages handed out here are read straight from the mapping, without xRead, and so are not counted.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return Of(file)->real()->pMethods->xFetch(Of(file)->real(), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Of(file)->real()->pMethods->xUnfetch(Of(file)->real(), offset, pages);
}

// The leading 3 is the version of the table: the shared memory methods need 2, Fetch and Unfetch
// need 3. The entries are matched by position, so their order has to be that of
// sqlite3_io_methods.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  File* ours = Of(file);
  // SQLite calls xClose after a failed open if pMethods is set. It stays null until the name
  // exists, so Close never meets a half-made File.
  ours->base.pMethods = nullptr;
  // SQLite passes a null name for a temporary file; it is counted under an empty one.
  if (Next("xOpen", name ? name : "", false) != Fault::None) return SQLITE_CANTOPEN;
  const int code = real_vfs->xOpen(real_vfs, name, ours->real(), flags, out_flags);
  if (!ours->real()->pMethods) return code;
  if (ours->real()->pMethods->iVersion < 3)
    throw std::logic_error("the default file system layer is too old");
  // Reached whenever the real file has its methods, even if its open reported an error, so that
  // SQLite calls Close and the real file is closed too.
  ours->name = new std::string(name ? name : "");
  ours->base.pMethods = &kMethods;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int sync) {
  if (Next("xDelete", name, false) != Fault::None) return SQLITE_IOERR_DELETE;
  return real_vfs->xDelete(real_vfs, name, sync);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  if (Next("xAccess", name, false) != Fault::None) return SQLITE_IOERR_ACCESS;
  return real_vfs->xAccess(real_vfs, name, flags, out);
}

// The vfs that SQLite passes is faulty_vfs, so here and below it is dropped for real_vfs, whose
// own fields the real functions may rely on.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real_vfs->xFullPathname(real_vfs, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) { return real_vfs->xDlOpen(real_vfs, name); }
void DlError(sqlite3_vfs*, int size, char* message) { real_vfs->xDlError(real_vfs, size, message); }
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
  return real_vfs->xDlSym(real_vfs, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) { real_vfs->xDlClose(real_vfs, library); }
int Randomness(sqlite3_vfs*, int size, char* out) { return real_vfs->xRandomness(real_vfs, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return real_vfs->xSleep(real_vfs, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return real_vfs->xCurrentTime(real_vfs, now); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return real_vfs->xGetLastError(real_vfs, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return real_vfs->xCurrentTimeInt64(real_vfs, now); }
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
  return real_vfs->xSetSystemCall(real_vfs, name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name) {
  return real_vfs->xGetSystemCall(real_vfs, name);
}
const char* NextSystemCall(sqlite3_vfs*, const char* name) {
  return real_vfs->xNextSystemCall(real_vfs, name);
}

// Static, because SQLite keeps the pointer and links the struct into its own list.
sqlite3_vfs faulty_vfs{};

/// A full disk refuses what grows a file or a folder, but still makes an empty file.
bool TakesRoom(std::string_view step) { return step == "mkdir"; }

}  // namespace

FaultyDisk::FaultyDisk() {
  if (the_disk) throw std::logic_error("one faulty disk at a time");
  if (!real_vfs) {
    // Has to come before the registration below, while the default is still the real layer.
    real_vfs = sqlite3_vfs_find(nullptr);
    faulty_vfs = {
        3,
        static_cast<int>(sizeof(File)) + real_vfs->szOsFile,
        real_vfs->mxPathname,
        nullptr,
        "faulty",
        nullptr,
        Open,
        Delete,
        Access,
        FullPathname,
        DlOpen,
        DlError,
        DlSym,
        DlClose,
        Randomness,
        Sleep,
        CurrentTime,
        GetLastError,
        CurrentTimeInt64,
        SetSystemCall,
        GetSystemCall,
        NextSystemCall,
    };
  }
  // The 1 makes it the default, so databases opened without naming a layer go through it.
  if (sqlite3_vfs_register(&faulty_vfs, 1) != SQLITE_OK)
    throw std::runtime_error("cannot lay the faulty disk");
  the_disk = this;
  nestwell::SaveDisk::SetFault([this](std::string_view step) {
    // These steps name no file, so FirstFailed reads "mkdir " with nothing after the space. The
    // hook answers with an errno value, and 0 lets the step go on.
    switch (Next(step, "", TakesRoom(step))) {
      case Fault::Dying: return EIO;
      case Fault::Full: return ENOSPC;
      case Fault::None: break;
    }
    return 0;
  });
}

FaultyDisk::~FaultyDisk() {
  // The hook holds this pointer, so it goes first.
  nestwell::SaveDisk::SetFault(nullptr);
  the_disk = nullptr;
  sqlite3_vfs_unregister(&faulty_vfs);
  // Registering the real layer again with 1 makes it the default once more.
  sqlite3_vfs_register(real_vfs, 1);
}

void FaultyDisk::FailAt(int nth, Mode mode, Kind kind) {
  count_ = 0;
  nth_ = nth;
  mode_ = mode;
  kind_ = kind;
  // With nth at 0 nothing is armed, but the counting still starts afresh. A pause is left as it
  // was.
  armed_ = nth > 0;
  failed_ = 0;
  first_.clear();
}

void FaultyDisk::Heal() { armed_ = false; }

FaultyDisk::Fault FaultyDisk::Next(std::string_view operation, std::string_view file, bool takesRoom) {
  if (paused_) return Fault::None;
  ++count_;
  // After FailAt(3, Mode::Once, Kind::Full), two writes pass as 1 and 2, a read passes as 3
  // because it takes no room, and the write that comes as 4 fails. That disarms the disk, so a
  // fifth operation passes; in Persistent mode each later write would fail too.
  if (!armed_ || count_ < nth_ || (kind_ == Kind::Full && !takesRoom)) return Fault::None;
  if (mode_ == Mode::Once) armed_ = false;
  // The old value is compared, so only the first failure since FailAt is written down, while
  // failed_ counts them all.
  if (failed_++ == 0) first_ = fmt::format("{} {}", operation, file);
  return kind_ == Kind::Full ? Fault::Full : Fault::Dying;
}
