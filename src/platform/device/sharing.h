#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/failure.h"

/// The share sheet. On the desktop what would be handed to another app goes to the journal "shares".
namespace nestwell::Sharing {

struct Message {
  std::string subject;
  std::string text;
  std::string chooserTitle;
  /// A PNG file to attach; empty for none.
  std::filesystem::path picture;
};

void Send(const Message& message);

}  // namespace nestwell::Sharing

/// The player's own pictures.
namespace nestwell::Gallery {

/// Where albums lie: the user's pictures folder, or "Pictures" in a data folder that is not the user's own.
std::filesystem::path Folder();

/// Adds a picture to the album, with the first free number for the "{0}" in its name: none is ever replaced.
[[nodiscard]] Failure Save(std::string_view png, std::string_view album, std::string_view name);

}  // namespace nestwell::Gallery
