/*
 * Checks how live content is emitted from originals in a scene, found again by class or origin,
 * and killed. Load registers the types first, since the markup names them, and then builds a
 * Content whose item list the test chooses; the originals stand under the inactive Shelf. Tests
 * call it before emitting, except where they check what happens without it.
 */
#include "gamecore/content.h"

#include <gmock/gmock.h>

#include "engine/core/component_types.h"
#include "engine/core/schema.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Fruit : ILiveContent {
  // Runs on for the whole process, so a Fruit killed in an earlier test would add to the total
  // expected below.
  static inline int kills = 0;
  int bites = 0;

  void OnKill() override { ++kills; }
  void Describe(Schema& schema) override { schema.Field("bites", bites); }
};

struct Peelable {
  virtual ~Peelable() = default;
  int peels = 1;
};

// Peelable is no live content itself, so counting by it has to reach Orange through its second
// base.
struct Orange : Fruit, Peelable {};

class Registry : public GameTest {
 protected:
  void Load(const std::string& items = "Shelf/*", const std::string& others = {}) {
    ComponentTypes::Register<Fruit>();
    ComponentTypes::Register<Orange>();
    LoadScene(R"(<node><Content SDSymbols="ONLINE" cItems=")" + items + R"("/></node>
      <node name="Shelf" active="false">
        <node name="Label"/> <node name="Apple"><Fruit/></node> <node name="Orange"><Orange/></node>
      </node>)" +
              others);
  }
};

TEST_F(Registry, InstancesComeFromTheOriginalAndAreFoundByClassAndOrigin) {
  Load();
  const auto apple = Content::Emit<Fruit>();
  apple->bites = 2;
  const auto orange = Content::Emit<Fruit>("Orange");
  const auto second = Content::Emit(apple);

  EXPECT_EQ(second->Name(), "Apple");
  // The copy starts from the original's 0, not from the 2 that apple has by now.
  EXPECT_EQ(second->bites, 0);
  EXPECT_THAT(ILiveContent::GetAll<Fruit>(), ElementsAre(apple, orange, second));
  EXPECT_THAT(ILiveContent::GetAll<Fruit>({}, Content::GetPrefab<Fruit>("Apple")),
              ElementsAre(apple, second));
  EXPECT_EQ(ILiveContent::Count<Peelable>([](Peelable& each) { return each.peels == 1; }), 1);
  EXPECT_TRUE(apple->EqualContent(second));
  EXPECT_TRUE(Content::GetPrefab<Fruit>("Apple")->EqualContent(apple));
  EXPECT_FALSE(apple->EqualContent(orange));
  EXPECT_EQ(Content::Emit(kComponentType<Orange>, "")->Name(), "Orange");

  // Adds no live instance: the four kills are apple and, after it, orange, second and the Orange
  // emitted by type.
  Content::GetItem("Apple");
  apple->Kill();
  ILiveContent::KillEverything();
  EXPECT_EQ(Fruit::kills, 4);
  EXPECT_TRUE(ILiveContent::all.empty());
}

TEST_F(Registry, MisuseThrowsAndLookupsDoNot) {
  EXPECT_TRUE(Content::GetPrefabList<Fruit>().empty());
  // Without a Content this gives null, whereas an unknown name throws once one is loaded.
  EXPECT_FALSE(Content::Emit("Apple"));
  Load();
  EXPECT_FALSE(Content::GetItem<Fruit>("Pear"));
  EXPECT_THAT([] { Content::Emit("Pear"); }, ThrowsMessage<std::exception>(HasSubstr("wrong name")));
  EXPECT_THAT([] { Content::Emit(Content::GetItem<Fruit>("Apple")); },
              ThrowsMessage<std::exception>(HasSubstr("wrong reference")));
  EXPECT_THAT([] { Content::Emit(kComponentType<Content>, ""); },
              ThrowsMessage<std::exception>(HasSubstr("must be assignable")));
  EXPECT_TRUE(ILiveContent::all.empty());
}

TEST_F(Registry, ANameListedTwiceLeavesItUnbuilt) {
  Load("Apple, Apple");
  EXPECT_FALSE(Content::IsInitialized());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Apple")));
}

TEST_F(Registry, AMaskRemovesWhatTheBuildLacks) {
  // Load defines ONLINE alone, so a mask that lists a second symbol as well takes its node out.
  Load("Apple", R"(<node name="Kept"><SDSMask requirements="ONLINE"/></node>
                   <node name="Gone"><SDSMask requirements="ONLINE, COUNTLY"/></node>)");
  EXPECT_TRUE(World::FindNode("Kept"));
  EXPECT_FALSE(World::FindNode("Gone"));
}

}  // namespace
}  // namespace nestwell
