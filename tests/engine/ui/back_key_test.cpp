#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/probe.h"

namespace nestwell {
namespace {

using testing::ElementsAreArray;

/// Two popups with a way out each, on canvases of their own; the back key is pressed until both are shut.
struct Layering {
  const char* name;
  int first_order;
  int second_order;
  std::vector<std::string> closed;  ///< in the order that the presses shut them
};

std::string Popup(const std::string& name, int order) {
  return fmt::format(R"x(<node name="{0}"><Canvas order="{1}"/><dim/>
      <tappable name="Close" size="100" onClick="Probe.Note({0}); {0}.SetActive(false)"><BackKeyCloses/></tappable>
    </node>)x",
                     name, order);
}

class BackKeyOrder : public EngineTest {};

TEST_F(BackKeyOrder, ThePopupDrawnInFrontTakesEachPressAndNoOtherTakesTheSame) {
  const Layering layerings[] = {
      {"later in the tree, on one canvas", 20, 20, {"Canvas.Second", "Canvas.First"}},
      {"earlier in the tree, on a canvas above", 30, 10, {"Canvas.First", "Canvas.Second"}},
      {"later in the tree, on a canvas above", 10, 30, {"Canvas.Second", "Canvas.First"}},
  };
  for (const auto& [name, first_order, second_order, closed] : layerings) {
    SCOPED_TRACE(name);
    LoadScene("<canvas><Probe/>" + Popup("First", first_order) + Popup("Second", second_order) + "</canvas>");
    Probe::TakeCalls();
    std::vector<std::string> shut;
    for (int press = 0; press < 3; ++press) {
      Player::Back();
      const auto calls = Probe::TakeCalls();
      EXPECT_LE(calls.size(), 1u) << "one press shut two popups";
      shut.insert(shut.end(), calls.begin(), calls.end());
    }
    EXPECT_THAT(shut, ElementsAreArray(closed));
  }
}

}  // namespace
}  // namespace nestwell
