#pragma once

#include <optional>
#include <string>
#include <utility>

namespace nestwell {

/// What went wrong, in one sentence fit to show a person; none when all went well. It reads as an optional
/// text, and the compiler refuses a call that drops one unread: a failure is either handled or passed on.
class [[nodiscard]] Failure : public std::optional<std::string> {
 public:
  using optional::optional;
  using optional::operator=;

  Failure() = default;
  Failure(std::optional<std::string> reason) : optional(std::move(reason)) {}  // NOLINT: reads as one
};

}  // namespace nestwell
