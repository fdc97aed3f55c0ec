#include "platform/sharing.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace nestwell {
namespace {

TEST(Gallery, NeverReplacesAPictureAndReportsWhatItCannotSave) {
  ASSERT_FALSE(Gallery::Save("first", "Rooms", "Kitchen"));
  ASSERT_FALSE(Gallery::Save("second", "Rooms", "Kitchen"));
  EXPECT_EQ(Files::Read(Gallery::Folder() / "Rooms/Kitchen.png"), "first");
  EXPECT_EQ(Files::Read(Gallery::Folder() / "Rooms/Kitchen 2.png"), "second");

  ASSERT_FALSE(Files::Write(Gallery::Folder() / "Taken", "a file in the album's place"));
  EXPECT_TRUE(Gallery::Save("png", "Taken", "Kitchen"));
  EXPECT_TRUE(Gallery::Save("png", "..", "Kitchen"));
}

}  // namespace
}  // namespace nestwell
