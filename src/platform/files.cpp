#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fmt/core.h>

namespace nestwell::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path, std::size_t limit) {
  std::error_code error;
  const std::size_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(std::min(size, limit), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

Failure Write(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  const fs::path draft = path.string() + ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  if (file && std::rename(draft.c_str(), path.c_str()) == 0) return std::nullopt;

  std::string failure = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
  fs::remove(draft, error);
  return failure;
}

std::string UnusedName(const std::string& stem, std::initializer_list<std::string_view> endings) {
  const auto is_taken = [&endings](const std::string& name) {
    std::error_code ignored;
    if (fs::exists(name, ignored)) return true;
    return std::ranges::any_of(
        endings, [&](std::string_view ending) { return fs::exists(name + std::string(ending), ignored); });
  };
  std::string name = stem;
  for (int n = 2; is_taken(name); ++n) name = fmt::format("{}-{}", stem, n);
  return name;
}

bool IsPlainSegment(std::string_view name) {
  const auto is_unsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, is_unsafe);
}

}  // namespace nestwell::Files
