/*
 * Loads a canvas with three pages, each with a panel of its own, and follows which panels are up
 * as pages change. A page request is refused while a panel animates, so Shown() waits for the
 * shared animation count to reach zero before it reads the panels, and this wait also clears the
 * way for the next request.
 */
#include "match3/kit/ui_assistant.h"

#include "engine/core/time.h"
#include "level/panel.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

class Pages : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadScene(R"(<canvas>
        <UIAssistant><pages>
          <item name="A" panels="PanelA" default_page="true"/>
          <item name="B" panels="PanelB" timeScale="0" tags=" save "/>
          <item name="C" panels="PanelC" ignoring_panels="PanelB"/>
        </pages></UIAssistant>
        <for var="n" in="A B C"><page-panel name="Panel$n"/></for>
      </canvas>)");
    Player::RunFrames();
  }

  static UIAssistant& Ui() { return *UIAssistant::main; }

  /// The letters of the panels that are shown once all clips have ended.
  static std::string Shown() {
    Player::RunUntil("the panels to rest", [] { return CPanel::uiAnimation == 0; });
    std::string letters;
    for (const char letter : {'A', 'B', 'C'}) {
      if (Named(std::string("Panel") + letter)->IsActive()) letters += letter;
    }
    return letters;
  }
};

TEST_F(Pages, ShowTheirPanelsAndHideAllButTheIgnoredAndFrozen) {
  EXPECT_EQ(Shown(), "A");
  Ui().FreezPanel("PanelA", true);
  Ui().ShowPage("B");
  EXPECT_EQ(Shown(), "AB");
  EXPECT_EQ(Time::scale, 0);
  // The page was tagged " save ", so tags are trimmed and compared without regard to case.
  EXPECT_TRUE(Ui().GetCurrentPage()->HasTag("Save"));
  Ui().ShowPage("C");
  // A stays because it is frozen, B because page C ignores it. HideAll then overrides both.
  EXPECT_EQ(Shown(), "ABC");
  Ui().HideAll();
  EXPECT_EQ(Shown(), "");
}

TEST_F(Pages, AreRefusedWhileAPanelAnimatesButNotOnceItIsGone) {
  int announced = 0;
  UIAssistant::onShowPage.Connect(nullptr, [&announced](const auto&) { ++announced; });
  Ui().ShowPage("A");
  Ui().ShowPage("B");
  Ui().ShowPage("C");
  EXPECT_EQ(announced, 1);

  // Panels that vanish in the middle of a clip must not leave the animation count above zero, or
  // page C would be refused for good.
  Named("PanelA")->Destroy();
  Named("PanelB")->SetActive(false);
  Player::RunFrames();
  Ui().ShowPage("C");
  EXPECT_TRUE(Ui().IsCurrentPage("C"));
}

TEST_F(Pages, GoingBackRetracesTheHistory) {
  Ui().ShowPage("B", true);
  Ui().ShowPage("C", true);
  Ui().ShowPreviousPage();
  EXPECT_EQ(Shown(), "B");
  Ui().ShowPreviousPage();
  EXPECT_EQ(Shown(), "A");
  // The history is used up here, and going back once more must not block the next page.
  Ui().ShowPreviousPage();
  Ui().ShowPage("C");
  EXPECT_EQ(Shown(), "C");
}

TEST_F(Pages, APanelOnItsWayOutCanBeCalledBack) {
  Ui().SetPanelVisible("PanelA", false);
  Player::RunFrames(3);
  Ui().SetPanelVisible("PanelA", true);
  EXPECT_EQ(Shown(), "A");
}

}  // namespace
}  // namespace nestwell
