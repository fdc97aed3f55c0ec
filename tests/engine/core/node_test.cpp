/*
 * Loads small scenes from markup and checks the life of nodes and components: when callbacks come,
 * what a copy refers to, and when the destroyed are gone. Probes log each callback as
 * "node.callback" in one shared list. Taking the calls empties that list, so each check sees only
 * what happened since the last one.
 */
#include <gmock/gmock.h>

#include "engine/probe.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Nodes = EngineTest;

TEST_F(Nodes, CallbacksWaitForTheFirstActivationAndFollowEachChange) {
  LoadScene(R"(<node name="A"><Probe/><node name="Hidden" active="false"><Probe/></node></node>
               <node name="Off"><Probe enabled="false"/></node><node name="B"><Probe/></node>)");
  // A disabled component on an active node still gets Create, but neither Enable nor Start; one on
  // an inactive node gets nothing. Starts come only after every Create and Enable of the scene.
  EXPECT_THAT(Probe::TakeCalls(), ElementsAre("A.Create", "A.Enable", "Off.Create", "B.Create", "B.Enable",
                                              "A.Start", "B.Start"));
  EXPECT_FALSE(World::FindNode("Hidden"));

  Named("Hidden")->SetActive(true);
  // Repeating the state a node already has must add no callbacks.
  Named("Hidden")->SetActive(true);
  // Comes before a frame has run, so Hidden loses its Start for now and gets it after the next
  // activation.
  Named("A")->SetActive(false);
  Player::RunFrames();
  EXPECT_THAT(Probe::TakeCalls(),
              ElementsAre("Hidden.Create", "Hidden.Enable", "A.Disable", "Hidden.Disable"));

  Named("A")->SetActive(true);
  Player::RunFrames();
  EXPECT_THAT(Probe::TakeCalls(), ElementsAre("A.Enable", "Hidden.Enable", "Hidden.Start"));
}

TEST_F(Nodes, ADuplicateManagerNeverStartsAndLeavesTheFirstAlone) {
  LoadScene(R"(<node name="First"><Probe single="true"/></node>)");
  Probe::TakeCalls();
  LoadScene(R"(<node name="Second"><Probe single="true"/><node name="Child"><Probe/></node></node>)");
  // Child gets no Create, though its node is active: its parent was given up first.
  EXPECT_THAT(Probe::TakeCalls(), ElementsAre("Second.Create", "Second.Destroy"));
  EXPECT_EQ(Probe::instance->Name(), "First");
}

TEST_F(Nodes, ACopyPointsAtItsOwnPartsAndKeepsOuterReferences) {
  // The delimiter x is needed because the text itself contains a bracket followed by a quote,
  // after "called", which would end a plain raw string.
  LoadScene(R"x(<node name="Outside"/>
               <node name="Pattern" active="false">
                 <Probe other="Part" mood="Cross" onCreate="Part.Note(called)">
                   <rows><item count="3" node="Part"/><item node="Outside"/></rows>
                 </Probe>
                 <node name="Part"><Probe/></node>
               </node>)x");
  const Ref<Probe> copy = Instantiate(Named("Pattern")->Get<Probe>());
  const Ref<Node> part = copy->GetNode().Find("Part");
  // Renamed before activation, so the note "Own.called" can only come from the copy's part, not
  // from the pattern's.
  part->name = "Own";
  copy->SetActive(true);

  EXPECT_EQ(copy->other, part->Get<Probe>());
  EXPECT_EQ(copy->rows.at(0).node, part);
  EXPECT_EQ(copy->rows.at(1).node, Named("Outside"));
  EXPECT_EQ(EnumName(copy->mood), "Cross");
  EXPECT_THAT(Probe::calls, testing::Contains("Own.called"));
}

TEST_F(Nodes, ReparentingKeepsTheWorldPlacement) {
  LoadScene(R"(<node name="From" at="100 50" size="400 200" scale="2">
                 <node name="Moved" anchor="top-right" at="-10 -10" size="40"/>
               </node>
               <node name="To" at="-300 0" size="100" pivot="0 0" scale="0.5" rotation="90"/>)");
  const Ref<Node> moved = Named("Moved");
  // The top-right corner is (200, 100) from the centre; less 10 each way and doubled that is (380,
  // 180), plus (100, 50) gives (480, 230).
  EXPECT_EQ(moved->Position(), Vec2(480, 230));
  moved->SetParent(Named("To"));
  EXPECT_LT(Distance(moved->Position(), {480, 230}), 0.01f);
  EXPECT_NEAR(moved->WorldBounds().Size().x, 80, 0.01f);
}

TEST_F(Nodes, WhatIsDestroyedLastsUntilTheEndOfTheFrame) {
  const auto probe = NewProbe("Brief");
  Player::RunFrames();
  Probe::TakeCalls();
  probe->GetNode().Destroy();
  // Asks for the end a second time; Disable and Destroy must still come once each.
  probe->Remove();
  EXPECT_TRUE(probe);
  EXPECT_THAT(Probe::calls, IsEmpty());
  Player::RunFrames();
  EXPECT_FALSE(probe);
  EXPECT_THAT(Probe::calls, ElementsAre("Brief.Disable", "Brief.Destroy"));
}

}  // namespace
}  // namespace nestwell
