/*
 * Drives scene loading through whole frames and checks it by the order of Probe's log, by the
 * errors taken and by the nodes that stand afterwards. Scenes::Load asks for a scene by the name
 * given to AddScene, but the switch happens in a later RunFrames, so tests run frames before they
 * look.
 */
#include "engine/scene/scenes.h"

#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/ui/text.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneFiles = EngineTest;

TEST_F(SceneFiles, ALoadWaitsForTheNextFrameAndEndsTheOldSceneFirst) {
  LoadScene(R"(<node name="Old"><Probe/></node>)");
  AddScene("Next", R"(<node name="New"><Probe/></node>)");
  Probe::TakeCalls();

  const SceneLoad load = Scenes::Load("Next");
  load.AllowActivation(false);
  Player::RunFrames(3);
  EXPECT_EQ(load.Progress(), SceneLoad::kHeldProgress);
  EXPECT_TRUE(Probe::calls.empty());

  load.AllowActivation(true);
  Player::RunFrames();
  EXPECT_TRUE(load.IsDone());
  // One frame does the whole switch: Old is gone before New is created, and New starts within it.
  EXPECT_THAT(Probe::calls,
              ElementsAre("Old.Disable", "Old.Destroy", "New.Create", "New.Enable", "New.Start"));
}

TEST_F(SceneFiles, ASceneMayUnloadItselfAndComeStraightBack) {
  LoadScene("<node/>");
  AddScene("Popup", R"(<node name="Closer"><Probe/></node>)");
  Scenes::Load("Popup", LoadMode::Additive);
  Player::RunFrames();

  const auto closer = World::Find<Probe>();
  // The closure is a temporary that dies with this statement while the coroutine runs on, so it
  // must capture nothing. Unload ends the Probe that owns the task; the Load after it is still
  // requested, but its await must not resume, which the failure line would show.
  closer->StartTask([]() -> Task {
    co_await NextFrame();
    Scenes::Unload("Popup");
    co_await Scenes::Load("Popup", LoadMode::Additive);
    ADD_FAILURE() << "the task outlived its scene";
  }());
  Player::RunFrames(3);
  EXPECT_FALSE(closer);
  EXPECT_EQ(World::FindAll<Probe>().size(), 1);
}

TEST_F(SceneFiles, ABadLoadLeavesTheOldSceneStanding) {
  LoadScene(R"(<node name="Old"/>)");
  AddScene("Broken", "\n\n<node>\n<Probe speed='3'/></node>");
  const SceneLoad loads[] = {Scenes::Load("Broken"), Scenes::Load("../scenes/dev/Gallery")};
  Player::RunFrames();
  for (const SceneLoad& load : loads) EXPECT_TRUE(load.HasFailed());
  EXPECT_TRUE(Named("Old"));
  // Both loads fail, but ElementsAre allows exactly one entry: the path with dots leaves none.
  EXPECT_THAT(TakeErrors(), ElementsAre("scenes/Broken.xml:4: speed of <Probe>: there is no such field"));
}

TEST_F(SceneFiles, EachKindOfMistakeIsNamed) {
  // Each body is paired with a fragment of its message. The triple loop would make 999 * 999 * 999
  // rounds, nearly a billion, so a limit has to stop it.
  const std::pair<std::string, std::string> cases[] = {
      {"<node><Prob/></node>", "<Prob> is neither a component nor a template"},
      {"<node at='1 x'/>", "\"x\" is not a number"},
      {"<node><Probe mood='Sad'/></node>", "\"Sad\" is not a value of Mood"},
      {"<node><Probe other='Nobody'/></node>", "\"Nobody\" is not a node"},
      {"<node name='A'><Probe other='B'/><node name='B'/></node>", "\"B\" has no Probe"},
      {"<node><Probe other='B'/><node name='B'/><node name='B'/></node>", "\"B\" could be"},
      {"<node><Probe onBack='Probe.Jump'/></node>", "\"Probe.Jump\" is not an action"},
      {"<node><Probe onBack='Probe.Count(many)'/></node>", "\"many\" is not a whole number"},
      {"<image sprite='../../secret'/>", "is not a sprite"},
      {"<label term='no/such/term'/>", "is not a term"},
      {"<label style='shouty'/>", "there is no style"},
      {"<node name='$who'/>", "there is no variable"},
      {"<template tag='again'><again/></template><again/>", "nested too deeply"},
      {"<for var='a' in='1..999'><for var='b' in='1..999'><for var='c' in='1..999'/></for></for>",
       "beyond all reason"},
      {"<node>", "line 1"},
  };
  int number = 0;
  for (const auto& [body, message] : cases) {
    const std::string name = "Mistake" + std::to_string(number++);
    AddScene(name, body);
    EXPECT_THAT(Scenes::Check(name).value_or("no mistake found"), HasSubstr(message)) << body;
  }
}

TEST_F(SceneFiles, TemplatesLoopsAndStylesCombine) {
  // The loop makes two cards, with index 0 and 1. In B's text the braces end the name before the
  // s, $0 stays as written and $index gives 1, hence "Bs cost $0.1". The size of 200 at the use
  // wins over the template's 100.
  LoadScene(R"(
    <style name="big" style="note" fontSize="90"/>
    <template tag="card" text="none" gold="">
      <node size="100">
        <node name="Inner"><children/></node>
        <label name="Label" style="big" text="$text"/>
        <node name="Star" if="$gold"/>
      </node>
    </template>
    <for var="name gold" in="A false; B true">
      <card name="$name" text="${name}s cost $0.$index" gold="$gold" size="200">
        <edit node="Label"><Text minSize="9"/></edit>
        <node name="Given"/>
      </card>
    </for>)");
  const auto label = Named("B/Label")->Get<Text>();
  EXPECT_EQ(label->GetText(), "Bs cost $0.1");
  EXPECT_EQ(label->style.size, 90);
  EXPECT_EQ(label->style.minSize, 9);
  EXPECT_TRUE(label->style.wrap);
  EXPECT_EQ(Named("A")->Size(), Vec2(200));
  EXPECT_TRUE(Named("A/Inner/Given"));
  EXPECT_TRUE(Named("B/Star"));
  EXPECT_FALSE(Named("A/Star"));
}

}  // namespace
}  // namespace nestwell
