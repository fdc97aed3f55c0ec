/*
 * Gives the engine tests a component that appends its lifecycle callbacks to one static list, and
 * a fixture that registers it so that scene markup can name it. Tests load a scene, empty the list
 * with TakeCalls, act, and compare what was logged since. SetUp does not empty the list, so
 * entries from loading stay in it until a test takes them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/schema.h"
#include "support/game_test.h"

namespace nestwell {

/// Writes down every callback that it gets, as "Name.Callback".
class Probe : public Component {
 public:
  enum class Mood { Calm, Cross = 100 };

  struct Row {
    int count = 0;
    Ref<Node> node;

    void Describe(Schema& schema) {
      schema.Field("count", count);
      schema.Field("node", node);
    }
  };

  static inline std::vector<std::string> calls;
  static inline Ref<Probe> instance;

  bool single = false;
  Mood mood = Mood::Calm;
  Ref<Probe> other;
  std::vector<Row> rows;
  Actions onCreate;
  Actions onBack;

  static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  void Note(const std::string& what) { calls.push_back(Name() + '.' + what); }

  void Describe(Schema& schema) override {
    schema.Field("single", single);
    schema.Field("mood", mood);
    schema.Field("other", other);
    schema.Field("rows", rows);
    schema.Field("onCreate", onCreate);
    schema.Field("onBack", onBack);
    schema.Action("Note", this, &Probe::Note);
    schema.Action<int>("Count", [this](int count) { Note(std::to_string(count)); });
  }

 private:
  // Create is noted before the bound actions run, so whatever they log comes after it.
  void OnCreate() override {
    if (single) ClaimInstance(instance);
    Note("Create");
    onCreate.Run();
  }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  // Logs nothing itself; a test that wants the press on record binds Note in onBack.
  void OnBack() override { onBack.Run(); }
};

class EngineTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ComponentTypes::Register<Probe>();
  }

  static Ref<Probe> NewProbe(const std::string& name) { return Node::Create(name)->Add<Probe>(); }
};

}  // namespace nestwell
