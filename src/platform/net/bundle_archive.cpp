/*
 * Turns the bytes of a zip archive into a map from file name to content. `Unpack` walks the
 * entries in order and checks each one's name and declared size before `ReadEntry` allocates or
 * decompresses anything for it. The first failed check ends the walk with its reason; entries
 * already stored stay in `files`, so a caller must drop the map on failure.
 */
#include "platform/net/bundle_archive.h"

#include <algorithm>

#include <zip.h>

#include "platform/files.h"
#include "platform/text/strings.h"

namespace nestwell::BundleArchive {
namespace {

constexpr zip_int64_t kMaxFiles = 4096;
constexpr zip_uint64_t kMaxUnpackedBytes = zip_uint64_t{128} << 20;
constexpr std::string_view kDataSuffixes[] = {".png", ".ogg", ".xml", ".json"};
constexpr const char* kDamaged = "the bundle is damaged";

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads straight from `bytes`, which must outlive it. Opening takes over the source
// only on success, so a failed open frees it here.
Zip Open(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr, zip_discard);
  if (!zip) zip_source_free(source);
  return zip;
}

// The case of a suffix counts, so "a.PNG" is refused, and so is a directory entry such as
// "rooms/".
bool IsDataFile(std::string_view name) {
  return std::ranges::all_of(Strings::Split(name, '/'), Files::IsPlainSegment) &&
         std::ranges::any_of(kDataSuffixes,
                             [name](std::string_view suffix) { return name.ends_with(suffix); });
}

std::optional<std::string> ReadEntry(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0),
                                                                zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
  // The checksum is compared only by a read that meets the end.
  char beyond = 0;
  return zip_fread(file.get(), &beyond, 1) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

Failure Unpack(std::string_view bytes, Resources::Archive& files) {
  const Zip zip = Open(bytes);
  const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : 0;
  if (count <= 0) return kDamaged;
  if (count > kMaxFiles) return "the bundle holds too many files";

  zip_uint64_t room = kMaxUnpackedBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(zip.get(), index, 0, &entry) != 0) return kDamaged;
    if (!IsDataFile(entry.name)) return "the bundle holds something that is not game data";
    // Compared before the subtraction, as `room` is unsigned and would wrap. After an entry of 100
    // MiB, 28 MiB are left and one of 30 is refused.
    if (entry.size > room) return "the bundle is too large";
    room -= entry.size;
    auto content = ReadEntry(zip.get(), entry);
    // A name that occurs twice fails here, as `emplace` keeps the first.
    if (!content || !files.emplace(entry.name, std::move(*content)).second) return kDamaged;
  }
  return std::nullopt;
}

}  // namespace nestwell::BundleArchive
