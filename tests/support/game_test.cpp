#include "support/game_test.h"

#include "app/app.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "platform/saves/prefs.h"

namespace nestwell {

void GameTest::SetUp() {
  ASSERT_EQ(App::Start({.platform = {.virtualClock = true, .savesInMemory = true}}), std::nullopt);
  Random::SeedAll(1);
  // A player who accepted the terms at an earlier launch: before that the game shows no ad. The tests of the
  // terms take them back.
  Prefs::SetInt("termsOfService", 1);
}

void GameTest::TearDown() {
  App::Stop();
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

void GameTest::Launch(const std::string& scene) {
  App::Launch(scene);
  Player::RunUntil("the first screen", App::IsReady);
}

void GameTest::AddResource(const std::string& name, const std::string& text) {
  Resources::Mount(
      archives_.emplace_back(std::make_shared<Resources::Archive>(Resources::Archive{{name, text}})));
}

void GameTest::AddScene(const std::string& name, const std::string& body) {
  AddResource("scenes/" + name + ".xml", "<scene>" + body + "</scene>");
}

void GameTest::LoadScene(const std::string& body) {
  const std::string name = "Test" + std::to_string(archives_.size());
  AddScene(name, body);
  Scenes::Load(name);
  Player::RunFrames();
}

Ref<Node> GameTest::Named(std::string_view path) {
  for (const auto& scene : World::SceneRoots()) {
    if (const auto found = scene->Find(path)) return found;
  }
  return {};
}

}  // namespace nestwell
