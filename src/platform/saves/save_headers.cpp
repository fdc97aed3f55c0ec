#include "platform/saves/save_headers.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace nestwell::SaveHeaders {
namespace {

/// The header of every database file.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderBytes = 100;
/// The write-ahead log: a header, then frames of a header and a page each.
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kLargestPage = 1 << 16;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// Up to `limit` bytes from the start; none with `errno` set when the file is there and cannot be read.
std::optional<std::string> ReadStart(const std::string& path, std::size_t limit) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::string bytes(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t read_now = read(file, bytes.data() + got, limit - got);
    if (read_now == 0) break;
    if (read_now < 0 && errno == EINTR) continue;
    if (read_now < 0) {
      const int error = errno;
      close(file);
      errno = error;
      return std::nullopt;
    }
    got += static_cast<std::size_t>(read_now);
  }
  close(file);
  bytes.resize(got);
  return bytes;
}

}  // namespace

Failure ReadMain(const std::string& path, Main& main) {
  const auto header = ReadStart(path, kHeaderBytes);
  if (!header) return fmt::format("cannot read {}: {}", path, std::strerror(errno));
  main.empty = header->empty();
  main.isDatabase = header->size() == kHeaderBytes && header->starts_with(kMagic);
  main.stamp = main.isDatabase ? BigEndian32(*header, kStampOffset) : 0;
  return std::nullopt;
}

std::optional<std::uint32_t> StampInLog(const std::string& path) {
  std::ifstream log(path, std::ios::binary);
  std::string header(kWalHeaderBytes, '\0');
  if (!log.read(header.data(), std::ssize(header))) return std::nullopt;
  const std::uint32_t page_bytes = BigEndian32(header, 8);
  if (page_bytes < kHeaderBytes || page_bytes > kLargestPage) return std::nullopt;

  std::optional<std::uint32_t> stamp;
  std::string frame(kFrameHeaderBytes + kHeaderBytes, '\0');
  while (log.read(frame.data(), std::ssize(frame))) {
    const bool current =
        frame.compare(8, 8, header, 16, 8) == 0;  // frames of an older round have other salts
    if (current && BigEndian32(frame, 0) == 1) stamp = BigEndian32(frame, kFrameHeaderBytes + kStampOffset);
    log.seekg(page_bytes - kHeaderBytes, std::ios::cur);
  }
  return stamp;
}

}  // namespace nestwell::SaveHeaders
