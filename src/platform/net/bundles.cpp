/*
 * Obtains a bundle from the cache folder or by download and puts the same checks on both. A
 * `Request` tries the cache in its constructor and begins a download if that yields nothing; a
 * later call of `IsDone` or `Progress` notices the end of the download, verifies it and writes it
 * to the cache. Verification waits for such a call, so an owner must keep asking. `loaded` is
 * separate state: it holds the bundle in use and blocks `ClearCache`.
 */
#include "platform/net/bundles.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/bundle_archive.h"
#include "platform/net/crypto.h"
#include "platform/platform.h"
#include "platform/text/strings.h"

namespace nestwell::Bundles {
namespace {

namespace fs = std::filesystem;

constexpr Http::Limits kLimits{.seconds = 300};
constexpr std::size_t kHashBytes = 16;
constexpr std::string_view kSuffix = ".zip";

Bundle loaded;

fs::path CacheFolder() { return Platform::DataFolder() / "bundles"; }

// Both are empty for a name or version that is not fit to be part of a path.

fs::path FolderOf(std::string_view name) {
  return Files::IsPlainSegment(name) ? CacheFolder() / name : fs::path();
}

fs::path FileOf(std::string_view name, std::string_view version) {
  if (FolderOf(name).empty() || !Files::IsPlainSegment(version)) return {};
  // Appended rather than set as an extension, so version "1.2" becomes "1.2.zip" and
  // `CachedVersions` gets "1.2" back from the stem.
  return FolderOf(name) / std::string(version).append(kSuffix);
}

void Remove(const fs::path& path) {
  std::error_code error;
  // A path that does not exist is no error to `remove_all`; an empty one, from a name that was
  // refused, is skipped.
  if (!path.empty()) fs::remove_all(path, error);
  if (error) Log::Warning("{} cannot be removed: {}", path.string(), error.message());
}

}  // namespace

Request::Request(Order order) : order_(std::move(order)) {
  if (!order_.version.empty() && FileOf(NameOf(order_.url), order_.version).empty()) {
    error_ = "the bundle's name or version is not a plain one";
  } else if (!ReadCachedCopy()) {
    download_ = Http::Get(order_.url, kLimits);
  }
}

bool Request::IsDone() {
  if (!bundle_ && !error_ && download_.IsDone()) FinishDownload();
  return bundle_ || error_;
}

float Request::Progress() { return IsDone() ? 1 : download_.Progress(); }

Failure Request::Accept(std::string_view bytes) {
  if ((!order_.hash.empty() && HashOf(bytes) != order_.hash) ||
      (order_.crc != 0 && Crypto::Crc32(bytes) != order_.crc)) {
    return "the bundle is not the one that was asked for";
  }
  auto files = std::make_shared<Resources::Archive>();
  if (Failure failure = BundleArchive::Unpack(bytes, *files)) return failure;
  bundle_ = std::move(files);
  return std::nullopt;
}

bool Request::ReadCachedCopy() {
  const fs::path file = FileOf(NameOf(order_.url), order_.version);
  const auto bytes = file.empty() ? std::nullopt : Files::Read(file);
  if (!bytes) return false;
  const Failure failure = Accept(*bytes);
  if (failure) {
    // A copy that fails the order's checks is deleted, and the false result makes the constructor
    // download it anew.
    Log::Warning("{} is dropped from the cache: {}", file.string(), *failure);
    Remove(file);
  }
  return !failure;
}

void Request::FinishDownload() {
  error_ = download_.Succeeded() ? Accept(download_.Body()) : download_.Error();
  if (error_ || order_.version.empty()) return;
  error_ = Files::Write(FileOf(NameOf(order_.url), order_.version), download_.Body());
  out_of_space_ = error_.has_value();
  // A bundle that could not be stored is given up, so that there are never both a bundle and an
  // error.
  if (error_) bundle_ = nullptr;
}

std::string NameOf(std::string_view url) {
  // The query goes first, as it may hold a slash: "a/Rooms.zip?from=x/y" gives "rooms.zip".
  // Without a slash, `rfind` + 1 wraps to 0 and the whole is kept.
  url = url.substr(0, url.find_first_of("?#"));
  return Strings::ToLower(url.substr(url.rfind('/') + 1));
}

std::string HashOf(std::string_view bytes) {
  return Strings::ToHex(Crypto::Sha256(bytes).substr(0, kHashBytes));
}

Bundle ReadFile(const fs::path& path) {
  auto files = std::make_shared<Resources::Archive>();
  const Failure failure = BundleArchive::Unpack(Files::Read(path, kLimits.bytes).value_or(""), *files);
  if (failure) Log::Warning("{}: {}", path.string(), *failure);
  return failure ? nullptr : files;
}

void Load(Bundle bundle) {
  Resources::Mount(bundle);
  loaded = std::move(bundle);
}

void Unload() { loaded = nullptr; }

bool IsCached(std::string_view name, std::string_view version) {
  std::error_code missing;
  return fs::is_regular_file(FileOf(name, version), missing);
}

std::vector<std::string> CachedVersions(std::string_view name) {
  std::vector<std::pair<fs::file_time_type, std::string>> dated;
  std::error_code missing;
  // With the error code, a missing folder gives an empty range instead of an exception.
  for (const auto& file : fs::directory_iterator(FolderOf(name), missing)) {
    if (file.path().extension() == kSuffix)
      dated.emplace_back(file.last_write_time(missing), file.path().stem());
  }
  std::ranges::sort(dated);
  std::vector<std::string> versions;
  versions.reserve(dated.size());
  for (auto& [written, version] : dated) versions.push_back(std::move(version));
  return versions;
}

void ClearCachedVersion(std::string_view name, std::string_view version) { Remove(FileOf(name, version)); }

void ClearCachedVersions(std::string_view name) { Remove(FolderOf(name)); }

bool ClearCache() {
  if (!loaded) Remove(CacheFolder());
  return !loaded;
}

}  // namespace nestwell::Bundles
