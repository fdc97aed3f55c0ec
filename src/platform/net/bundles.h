#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"
#include "platform/resources.h"

/// Content bundles and their cache in the data folder. A bundle is known by the last segment of its address,
/// in lower case, so that every mirror shares one copy. Nothing is cached before it is verified, and a cached
/// copy is verified again each time it is read.
namespace nestwell::Bundles {

using Bundle = std::shared_ptr<const Resources::Archive>;

struct Order {
  std::string url;
  /// What the cache files it under. Without one the cache is neither read nor written.
  std::string version;
  /// What the file's `HashOf` and CRC-32 must be; empty and 0 accept any.
  std::string hash;
  std::uint32_t crc = 0;
};

/// Fetches one bundle, from the cache when that has it. Destroying the request aborts the download.
class Request {
 public:
  explicit Request(Order order);

  bool IsDone();
  /// From 0 to 1, and exactly 1 once done.
  float Progress();
  std::size_t DownloadedBytes() const { return download_.DownloadedBytes(); }

  // Once it is done, there is either a bundle or an error.
  const Bundle& GetBundle() const { return bundle_; }
  const Failure& Error() const { return error_; }
  /// The bundle was sound, but the cache could not take it.
  bool RanOutOfSpace() const { return out_of_space_; }

 private:
  [[nodiscard]] Failure Accept(std::string_view bytes);
  bool ReadCachedCopy();
  void FinishDownload();

  Order order_;
  Http::Request download_;
  Bundle bundle_;
  Failure error_;
  bool out_of_space_ = false;
};

std::string NameOf(std::string_view url);
/// 32 hexadecimal digits.
std::string HashOf(std::string_view bytes);

/// Null when the file is missing or no sound bundle.
Bundle ReadFile(const std::filesystem::path& path);

/// Adds the bundle's files to the resources. Rooms are large, so it takes the place of the one loaded before.
void Load(Bundle bundle);
void Unload();

bool IsCached(std::string_view name, std::string_view version);
/// Oldest first.
std::vector<std::string> CachedVersions(std::string_view name);
void ClearCachedVersion(std::string_view name, std::string_view version);
void ClearCachedVersions(std::string_view name);
/// False, clearing nothing, while a bundle is loaded.
bool ClearCache();

}  // namespace nestwell::Bundles
