/*
 * Saves pictures and reads them back from disk: a taken name moves the pattern on to the next
 * number, and a save that cannot be made returns an error, which tests as true.
 */
#include "platform/device/sharing.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace nestwell {
namespace {

TEST(Gallery, NeverReplacesAPictureAndReportsWhatItCannotSave) {
  ASSERT_FALSE(Gallery::Save("first", "Rooms", "Kitchen {0}.png"));
  ASSERT_FALSE(Gallery::Save("second", "Rooms", "Kitchen {0}.png"));
  EXPECT_EQ(Files::Read(Gallery::Folder() / "Rooms/Kitchen 1.png"), "first");
  EXPECT_EQ(Files::Read(Gallery::Folder() / "Rooms/Kitchen 2.png"), "second");

  // A plain file now stands where the album's folder would go, so no picture can be put inside it.
  ASSERT_FALSE(Files::Write(Gallery::Folder() / "Taken", "a file in the album's place"));
  EXPECT_TRUE(Gallery::Save("png", "Taken", "Kitchen {0}.png"));
  EXPECT_TRUE(Gallery::Save("png", "..", "Kitchen {0}.png"));
}

}  // namespace
}  // namespace nestwell
