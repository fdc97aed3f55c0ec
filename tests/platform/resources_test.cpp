/*
 * Checks that resource names stay under the root, and that a mounted archive is served only while
 * its owner holds it.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace nestwell {
namespace {

TEST(Resources, NamesCannotLeaveTheRoot) {
  Resources::SetRoot("/usr/share");
  EXPECT_FALSE(Resources::Read("/etc/passwd"));
  EXPECT_FALSE(Resources::Read("../../etc/passwd"));
  EXPECT_TRUE(Resources::List("..").empty());
}

TEST(Resources, AnArchiveServesItsFilesWhileItLives) {
  auto archive = std::make_shared<const Resources::Archive>(Resources::Archive{{"notes/a.txt", "hello"}});
  Resources::Mount(archive);
  EXPECT_EQ(Resources::Read("notes/a.txt", 4), "hell");
  EXPECT_EQ(Resources::List("notes"), std::vector<std::string>{"notes/a.txt"});

  // Drops the last owner: Mount must not keep the archive alive by itself.
  archive.reset();
  EXPECT_FALSE(Resources::Exists("notes/a.txt"));
}

}  // namespace
}  // namespace nestwell
