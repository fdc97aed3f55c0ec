#include "platform/saves/prefs.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/saves/prefs_file.h"

namespace nestwell::Prefs {
namespace {

struct Store {
  PrefsFile::Values values;
  PrefsFile::Keys unsaved;
  std::unique_ptr<PrefsFile> file;
  int openTransactions = 0;
  bool failing = false;
};

Store& TheStore() {
  static auto& store = *new Store;  // outlives statics that save as they are destroyed
  return store;
}

template <class T>
const T* Find(std::string_view key) {
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Save(std::string_view key) {
  Store& store = TheStore();
  if (!store.file) return;
  store.unsaved.emplace(key);
  if (store.openTransactions == 0) Commit();
}

template <class T, class View>
void Put(std::string_view key, View value) {
  if (const T* stored = Find<T>(key); stored && *stored == value) return;
  TheStore().values.insert_or_assign(std::string(key), T(value));
  Save(key);
}

/// Warns once for each spell of failures, since a failed commit is tried again every frame.
bool Succeeded(const Failure& failure) {
  const bool was_failing = std::exchange(TheStore().failing, failure.has_value());
  if (failure && !was_failing) Log::Warning("{}; will try again", *failure);
  return !failure;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Put<int>(key, value); }

void SetFloat(std::string_view key, float value) { Put<float>(key, value); }

void SetString(std::string_view key, std::string_view value) { Put<std::string>(key, value); }

Type TypeOf(std::string_view key) {
  if (Find<int>(key) || Find<std::int64_t>(key)) return Type::Int;
  if (Find<float>(key) || Find<double>(key)) return Type::Float;
  return HasKey(key) ? Type::String : Type::Absent;
}

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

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
  if (--TheStore().openTransactions == 0) Commit();
}

bool Commit() {
  Store& store = TheStore();
  if (store.unsaved.empty()) return true;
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
  if (Failure failure = file->Load(values)) return failure;
  TheStore().values = std::move(values);
  TheStore().file = std::move(file);
  return std::nullopt;
}

void Close() {
  Sync();
  TheStore() = {.openTransactions = TheStore().openTransactions};
}

}  // namespace nestwell::Prefs
