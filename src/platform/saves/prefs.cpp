#include "platform/saves/prefs.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>

#include "platform/log.h"
#include "platform/saves/prefs_file.h"
#include "platform/time/clock.h"

namespace nestwell::Prefs {
namespace {

struct Store {
  PrefsFile::Values values;
  PrefsFile::Keys unsaved;
  std::unique_ptr<PrefsFile> file;
  int openTransactions = 0;
  /// The last failure, while commits fail.
  Failure failing;
  /// While they fail, the commits that come by themselves wait until then, and the wait after each grows.
  TimeSpan retryAt;
  TimeSpan retryWait;
  /// Keys read as another type than the one stored, each named once.
  PrefsFile::Keys mistyped;
  /// Whether the file was copied aside before such a value was first written over.
  bool keptCopy = false;
};

/// Outlives the store's reopening, as the keys of a whole run are wanted.
struct Written {
  std::vector<std::pair<std::string, Type>> keys;
  PrefsFile::Keys seen;
  int paused = 0;
};

Written& TheWritten() {
  static auto& written = *new Written;
  return written;
}

bool& TheFolderTaken() {
  static bool taken = false;
  return taken;
}

std::optional<std::string>& TheNewerSaveLanguage() {
  static auto& language = *new std::optional<std::string>;
  return language;
}

Store& TheStore() {
  static auto& store = *new Store;  // outlives statics that save as they are destroyed
  return store;
}

const PrefsFile::Value* Lookup(std::string_view key) {
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

std::string Described(const PrefsFile::Value& value) {
  return std::visit(
      [](const auto& plain) {
        using T = std::decay_t<decltype(plain)>;
        if constexpr (std::same_as<T, std::string>) {
          return fmt::format("the text \"{}\"", plain.size() > 40 ? plain.substr(0, 40) + "..." : plain);
        } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
          return fmt::format("the decimal {}", plain);
        } else {
          return fmt::format("the integer {}", plain);
        }
      },
      value);
}

/// A value of another type than the one asked for, as a newer or meddled-with save may hold, reads as the
/// fallback; it is named, so that it is not lost unseen once the game writes over it. Numbers too wide for
/// their type were named as the file was read.
template <class T, class View>
void WarnOfType(std::string_view key, const PrefsFile::Value& stored, View fallback) {
  if (std::holds_alternative<std::int64_t>(stored) || std::holds_alternative<double>(stored)) return;
  if (!TheStore().mistyped.emplace(key).second) return;
  Log::Warning(
      "the saves hold {} as {}, where the game keeps {}: it reads as {} until the game writes it anew", key,
      Described(stored),
      std::same_as<T, std::string> ? "a text"
      : std::same_as<T, int>       ? "an integer"
                                   : "a decimal",
      Described(PrefsFile::Value(T(fallback))));
}

template <class T, class View>
T Find(std::string_view key, View fallback) {
  const PrefsFile::Value* stored = Lookup(key);
  if (!stored) return T(fallback);
  if (const T* value = std::get_if<T>(stored)) return *value;
  WarnOfType<T>(key, *stored, fallback);
  return T(fallback);
}

/// A value of another type than the game's, from a newer or meddled-with save, is not lost when the game
/// writes its own: the file as it was is copied aside once, first.
void KeepBeforeWritingOver(std::string_view key, const PrefsFile::Value& stored) {
  Store& store = TheStore();
  if (!store.file || std::exchange(store.keptCopy, true)) return;
  std::string kept;
  if (const Failure failure = store.file->KeepCopy(kept)) {
    Log::Warning("{}; {} is written over", *failure, key);
  } else if (!kept.empty()) {
    Log::Warning("the saves held {} as {}: before it is written over, they are kept as they were, as {}", key,
                 Described(stored), kept);
  }
}

void Record(std::string_view key, Type type) {
  Written& written = TheWritten();
  if (written.paused > 0 || written.seen.contains(key)) return;
  written.seen.emplace(key);
  written.keys.emplace_back(key, type);
}

/// A refusing disk is asked again after a second, then after longer waits up to a few seconds, rather than
/// with every frame; a commit asked for by name, as before a purchase is confirmed or as the game ends, tries
/// at once.
constexpr TimeSpan kFirstRetryWait = TimeSpan::FromSeconds(1);
constexpr TimeSpan kLongestRetryWait = TimeSpan::FromSeconds(4);

/// The commit that ends each frame's transaction and each write outside one.
void CommitWhenDue() {
  const Store& store = TheStore();
  if (store.failing && Clock::Steady() < store.retryAt) return;
  Commit();
}

void Save(std::string_view key) {
  Store& store = TheStore();
  if (!store.file) return;
  store.unsaved.emplace(key);
  if (store.openTransactions == 0) CommitWhenDue();
}

template <class T, class View>
void Put(std::string_view key, View value) {
  Record(key, std::same_as<T, int> ? Type::Int : std::same_as<T, float> ? Type::Float : Type::String);
  const PrefsFile::Value* stored = Lookup(key);
  if (const T* same = stored ? std::get_if<T>(stored) : nullptr; same && *same == value) return;
  if (stored && !std::holds_alternative<T>(*stored)) KeepBeforeWritingOver(key, *stored);
  TheStore().values.insert_or_assign(std::string(key), T(value));
  Save(key);
}

/// Warns once for each spell of failures, since a failed commit is tried again and again.
bool Succeeded(const Failure& failure) {
  Store& store = TheStore();
  const bool was_failing = std::exchange(store.failing, failure).has_value();
  const bool taken = failure && store.file->Refused() == Refusal::FolderTaken;
  store.retryWait = !failure      ? TimeSpan()
                    : was_failing ? std::min(store.retryWait + store.retryWait, kLongestRetryWait)
                                  : kFirstRetryWait;
  store.retryAt = Clock::Steady() + store.retryWait;
  if (failure && !was_failing) Log::Warning("{}{}", *failure, taken ? "" : "; will try again");
  if (!failure && was_failing) Log::Warning("the saves are written again");
  return !failure;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Find<int>(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return Find<float>(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return Find<std::string>(key, fallback);
}

void SetInt(std::string_view key, int value) { Put<int>(key, value); }

void SetFloat(std::string_view key, float value) { Put<float>(key, value); }

void SetString(std::string_view key, std::string_view value) { Put<std::string>(key, value); }

Type TypeOf(std::string_view key) {
  const PrefsFile::Value* stored = Lookup(key);
  if (!stored) return Type::Absent;
  if (std::holds_alternative<int>(*stored) || std::holds_alternative<std::int64_t>(*stored)) return Type::Int;
  if (std::holds_alternative<float>(*stored) || std::holds_alternative<double>(*stored)) return Type::Float;
  return Type::String;
}

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

Refusal Refused() {
  const Store& store = TheStore();
  if (!store.failing || !store.file) return Refusal::None;
  const Refusal refusal = store.file->Refused();
  return refusal == Refusal::None ? Refusal::CannotWrite : refusal;
}

std::vector<std::pair<std::string, Type>> WrittenKeys() { return TheWritten().keys; }

NotRecorded::NotRecorded() { ++TheWritten().paused; }

NotRecorded::~NotRecorded() { --TheWritten().paused; }

void DeleteKey(std::string_view key) {
  if (TheStore().values.erase(std::string(key)) > 0) Save(key);
}

void DeleteAll() {
  const Transaction together;
  for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : TheStore().values) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

Transaction::Transaction() { ++TheStore().openTransactions; }

Transaction::~Transaction() {
  if (--TheStore().openTransactions == 0) CommitWhenDue();
}

bool Commit() {
  Store& store = TheStore();
  if (!store.file || (store.unsaved.empty() && !store.failing)) return true;
  if (!Succeeded(store.file->Write(store.values, store.unsaved))) return false;
  store.unsaved.clear();
  return true;
}

bool Sync() {
  Store& store = TheStore();
  return !store.file || (Commit() && Succeeded(store.file->Sync(store.values)));
}

Failure Open(const std::string& path) {
  Close();
  auto file = std::make_unique<PrefsFile>(path);
  PrefsFile::Values values;
  Failure failure = file->Load(values);
  TheNewerSaveLanguage() = file->NewerSaveLanguage();
  TheFolderTaken() = failure && file->Refused() == Refusal::FolderTaken;
  if (failure) return failure;
  TheStore().values = std::move(values);
  TheStore().file = std::move(file);
  return std::nullopt;
}

std::optional<std::string> NewerSaveLanguage() { return TheNewerSaveLanguage(); }

bool FolderTakenAtOpen() { return TheFolderTaken(); }

void Close() {
  Store& store = TheStore();
  if (!Sync() && store.file->HoldsNothing()) {
    Log::Warning("{}: as the game ends, the saves cannot be made again, and all {} values are lost",
                 *store.failing, store.values.size());
  } else if (store.failing && !store.unsaved.empty()) {
    Log::Warning("{}: as the game ends, the last {} {} cannot be saved, and are lost", *store.failing,
                 store.unsaved.size(), store.unsaved.size() == 1 ? "change" : "changes");
  }
  store = {.openTransactions = store.openTransactions};
}

}  // namespace nestwell::Prefs
