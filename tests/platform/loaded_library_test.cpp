/*
 * Checks opening a library, finding a function in it and the error that names what is missing,
 * first with an absent library and then with the C library.
 */
#include "platform/loaded_library.h"

#include <gmock/gmock.h>

namespace nestwell {
namespace {

using testing::HasSubstr;

TEST(LoadedLibrary, FindsFunctionsAndTellsWhatIsMissing) {
  LoadedLibrary absent("libnestwell-absent.so");
  EXPECT_FALSE(absent.IsLoaded());
  EXPECT_THAT(absent.Error(), HasSubstr("libnestwell-absent.so"));
  int (*absolute)(int) = nullptr;
  EXPECT_FALSE(absent.Find(absolute, "abs"));

  LoadedLibrary c("libc.so.6");
  ASSERT_TRUE(c.IsLoaded());
  ASSERT_TRUE(c.Find(absolute, "abs"));
  EXPECT_EQ(absolute(-3), 3);
  EXPECT_FALSE(c.Find(absolute, "nestwell_absent"));
  // The pointer still held abs from the search before; a failed search must clear it.
  EXPECT_EQ(absolute, nullptr);
  EXPECT_THAT(c.Error(), HasSubstr("nestwell_absent"));
}

}  // namespace
}  // namespace nestwell
