#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nestwell {

/// A mistake in a scene, template, original or clip file. The message begins with the file and line.
class MarkupError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An XML element that remembers where it was written.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// The root of a resource, or of a text. Throws `MarkupError`.
  static Element Read(const std::string& resource);
  static Element Parse(std::string_view text, const std::string& file);

  /// Null when it has no such attribute.
  const std::string* Find(std::string_view name) const;
  const std::string& Require(std::string_view name) const;
  void Set(std::string_view name, std::string value);

  /// "file:line".
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace nestwell
