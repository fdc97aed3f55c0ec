/*
 * Plays touches and back presses into a scene and checks who hears them, by Probe's log, by a
 * listener's own record or by where a list comes to rest. Show puts a Probe on the canvas for the
 * markup to bind actions to, and clears the log, so that it starts with the gesture.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/view/canvas.h"
#include "engine/view/screen.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touch : public EngineTest {
 protected:
  void Show(const std::string& body) {
    LoadScene("<canvas><Probe/>" + body + "</canvas>");
    Probe::TakeCalls();
  }

  /// From canvas units about the centre to the screen.
  static Vec2 At(float x, float y) { return Screen::Size() * 0.5f + Vec2(x, y) * Screen::Scale(); }
};

TEST_F(Touch, AClickFiresOnReleaseInBoundOrderAndOnlyWhereItBegan) {
  Show(R"x(<tappable name="B" size="200" onClick="Probe.Note(one); Probe.Count(2)"/>)x");
  Named("B")->Get<Button>()->onClick.Connect(nullptr, [] { Probe::calls.emplace_back("code"); });
  Input::Press(At(0, 0));
  Input::Release(At(0, 0));
  // This frame only registers the touch; the click's actions run in the next one.
  Player::RunFrames();
  EXPECT_TRUE(Input::WasPressed());
  EXPECT_THAT(Probe::calls, IsEmpty());
  Player::RunFrames();
  EXPECT_THAT(Probe::TakeCalls(), ElementsAre("Canvas.one", "Canvas.2", "code"));

  // The button reaches 100 units from the centre, so a release at 300 is outside it and gives no
  // click.
  Player::Drag(At(0, 0), At(300, 0));
  EXPECT_THAT(Probe::calls, IsEmpty());
}

TEST_F(Touch, WhatCoversAButton) {
  // Each cover comes after the button in the tree; the flag tells whether it keeps the tap from
  // it. The circle's square runs from -80 to 920 on both axes and so holds the tapped centre, but
  // that point lies about 594 from the circle's middle, beyond its radius of 500, so testing by
  // alpha lets the tap through.
  const std::pair<std::string, bool> covers[] = {
      {"<blocker/>", true},
      {"<blocker><Image enabled='false'/></blocker>", false},
      {"<blocker scale='0'/>", false},
      {"<blocker><Group blocks='false'/></blocker>", false},
      {"<image sprite='ui/panel' anchor='fill'/>", false},
      {"<node><Canvas order='5'/><dim size='900'/></node>", false},
      {"<node><Canvas enabled='false'/><dim size='900'/></node>", false},
      {"<node size='10' at='400 0'><Mask/><dim size='2000'/></node>", false},
      {"<image sprite='ui/circle' size='1000' at='420 420'><Image blocks='true'/></image>", true},
      {"<image sprite='ui/circle' size='1000' at='420 420'><Image blocks='true' hitByAlpha='true'/></image>",
       false},
  };
  for (const auto& [cover, covered] : covers) {
    Show("<tappable size='100' onClick='Probe.Note(hit)'/>" + cover);
    Player::TapAt(At(0, 0));
    EXPECT_EQ(Probe::calls.empty(), covered) << cover;
  }
}

TEST_F(Touch, ADragPassesFromAButtonToItsScrollViewWhichComesToRestOnACard) {
  Show(R"x(<scroll-row name="List" size="900 300" spacing="0" snap="300">
             <for var="i" in="1..8"><tappable size="300" onClick="Probe.Note(hit)"/></for>
           </scroll-row>)x");
  Player::Drag(At(200, 0), At(-150, 0), 60);
  Player::RunSeconds(3);
  EXPECT_THAT(Probe::calls, IsEmpty());
  // The drag covers 350 units, and snapping to multiples of 300 brings the content to rest at
  // -300.
  EXPECT_NEAR(Named("Content")->anchoredPosition.x, -300, 1);

  // From 300, another 800 units makes 1100, short of the end at 2400 - 900 = 1500; the motion
  // after release covers the rest.
  Player::Drag(At(400, 0), At(-400, 0), 4);
  Player::RunSeconds(3);
  EXPECT_NEAR(Named("List")->Get<ScrollView>()->NormalizedPosition().x, 1, 0.001);
}

/// Notes the touch events that reach it, a letter each, and turns itself off once pressed.
class Listener : public PointerTarget {
 public:
  std::string heard;

  bool TakesDrags() const override { return true; }
  void OnPress(const PointerEvent& /*event*/) override {
    heard += 'p';
    interactable = false;
  }
  void OnRelease(const PointerEvent& /*event*/) override { heard += 'r'; }
  void OnBeginDrag(const PointerEvent& /*event*/) override { heard += 'b'; }
  void OnDrag(const PointerEvent& /*event*/) override { heard += 'd'; }
  void OnEndDrag(const PointerEvent& /*event*/) override { heard += 'e'; }
};

TEST_F(Touch, ATargetTurnedOffMidGestureHearsOnlyTheEndsOfIt) {
  Show(R"x(<node name="T" size="200"/>)x");
  const auto listener = Named("T")->Add<Listener>();
  Player::Drag(At(0, 0), At(100, 0), 4);
  // Release and end of drag still arrive after the press has turned it off, while begin and drag
  // do not.
  EXPECT_EQ(listener->heard, "pre");
}

TEST_F(Touch, TheBackKeyReachesEveryScreenButOneThatItOpens) {
  Show(R"x(<node name="A"><Probe onBack="Opened.SetActive(true); .Note(back)"/></node>
           <node name="Opened" active="false"><Probe onBack=".Note(back)"/></node>
           <node name="B"><Probe onBack=".Note(back)"/></node>)x");
  Player::Back();
  // Opened is created and enabled in the midst of the press, yet logs no back; its Start follows
  // once the others have been served.
  EXPECT_THAT(Probe::calls,
              ElementsAre("Opened.Create", "Opened.Enable", "A.back", "B.back", "Opened.Start"));
}

TEST_F(Touch, DebugKeysNeedTheDeveloperSwitch) {
  Input::PressKey("PageUp");
  Player::RunFrames();
  EXPECT_FALSE(Input::WasKeyPressed("PageUp"));
}

}  // namespace
}  // namespace nestwell
