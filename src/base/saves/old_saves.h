#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The save files of earlier versions, in the data folder: a general one and one for each story. Each is a
/// JSON object whose members hold their value under "value".
namespace nestwell::OldSaves {

/// Values as text, by key.
using Entries = std::map<std::string, std::string>;

std::filesystem::path GeneralFile();

/// A damaged file gives a warning and no entries; an entry with no plain value is left out.
Entries Read(const std::filesystem::path& file);
/// Of all files. A key takes its value from the highest story that has it.
Entries ReadAll();

/// Saves each as a preference: an integer when its text is one, else a text.
void Store(const Entries& entries);

/// Deletes the general file, and leaves in each story's only the mark "clear".
void Clear();

}  // namespace nestwell::OldSaves
