/*
 * Takes photos of a room, compares them with the screen, and saves and shares them. Each test
 * starts at the viewfinder, with the couch bought, and presses the shutter itself. Files put in
 * the way beforehand make saving fail or force another file name.
 */
#include "engine/view/screen.h"
#include "platform/device/sharing.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/room_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

class Photos : public RoomTest {
 protected:
  /// With tags, outlines and the couch's pillows on show.
  void SetUp() override {
    RoomTest::SetUp();
    // The small size keeps captures quick to compare, and its width is checked again in the saved
    // picture.
    Screen::SetSize(640, 360);
    Enter();
    Decorator::Buy("Couch");
    Player::Tap("Arrow");
    Player::Tap("Camera");
  }
};

TEST_F(Photos, APhotoHoldsTheRoomAlone) {
  Player::Tap("Shutter");
  const auto photo = Files::Read(Platform::DataFolder() / "screenshot.png");
  // The expected picture is made by hand: the room's canvas is switched off, the tags and outlines
  // are scaled to nothing, and the screen is captured again. The two PNGs must match byte for
  // byte, so nothing else may move in between.
  Named("RoomCanvas")->SetActive(false);
  for (const char* name : {"PillowsPlace", "LeftPillowPlace", "RightPillowPlace", "PillowsTag", "WallsTag"}) {
    Named(name)->scale = {};
  }
  EXPECT_TRUE(photo == Screen::Capture().ToPng());
}

TEST_F(Photos, LeavingReturnsToEditDesignAndThenToEveryTag) {
  Player::Tap("Shutter");
  Player::Back();
  Player::Tap("Done");
  for (const char* name : {"Counters", "PlayLevel", "Pillows", "PillowsTag", "WallsTag", "FloorLampTag"}) {
    EXPECT_TRUE(IsShown(name)) << name;
  }
  // The couch was bought in SetUp, so its tag has no reason to return with the others.
  EXPECT_FALSE(IsShown("CouchTag"));
}

TEST_F(Photos, IsCalledSavedOnlyWhenItWasAndIsShared) {
  const Warnings warnings;
  const auto album = Gallery::Folder() / "Nestwell";
  ASSERT_FALSE(Files::Write(album, "a file in the album's way"));
  // A folder with something in it takes the place of screenshot.png, so the shutter cannot write
  // that file. It stays there, so the later save must work without it.
  std::filesystem::create_directories(Platform::DataFolder() / "screenshot.png" / "in the way");
  Player::Tap("Shutter");
  Player::Tap("SavePhoto");
  EXPECT_FALSE(IsShown("PhotoSaved"));
  Player::Tap("GalleryDenied/Okay");

  std::filesystem::remove(album);
  // The album was a file until now; this makes it a folder again and takes the first number, so
  // the photo must become NWX2.
  ASSERT_FALSE(Files::Write(album / "NWX1.png", "an earlier photo"));
  Player::Tap("SavePhoto");
  Player::RunSeconds(0.5);
  EXPECT_TRUE(IsShown("PhotoSaved"));
  EXPECT_EQ(Files::Read(album / "NWX1.png"), "an earlier photo");
  EXPECT_EQ(Bitmap::FromPng(Files::Read(album / "NWX2.png").value()).value().width, 640);

  Player::Tap("SharePhoto");
  EXPECT_THAT(Journal::Read("shares"), testing::ElementsAre(testing::HasSubstr("MyImage.png")));
}

}  // namespace
}  // namespace nestwell
