#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "play/player.h"

namespace nestwell {

/// A running game with no scene yet: virtual clock, saves in memory, a fixed seed. The test fails on any
/// logged error that it did not take.
class GameTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts as the app does, into `scene` if one is named, and waits for it.
  static void Launch(const std::string& scene = {});

  /// Adds a file to the resources for the length of the test.
  void AddResource(const std::string& name, const std::string& text);
  /// Makes a scene of these elements known.
  void AddScene(const std::string& name, const std::string& body);
  /// Loads a scene of these elements alone.
  void LoadScene(const std::string& body);

  /// The node of that name or path in any scene, active or not.
  static Ref<Node> Named(std::string_view path);

  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::shared_ptr<const Resources::Archive>> archives_;
  std::vector<std::string> errors_;
  Log::Hook hook_{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors_.emplace_back(line);
  }};
};

}  // namespace nestwell
