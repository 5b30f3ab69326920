// The statement generator at a real terminal: from the main menu to a new
// report's menu and back to the main menu.
#include <gtest/gtest.h>

#include "e2e/pty_session.h"
#include "testkit/tempdir.h"

using kova::e2e::PtySession;

TEST(GendfTerminal, ANewUserReachesTheStatementGeneratorAndComesBack) {
  kova::testkit::TempDir dir;
  PtySession kova(dir.path().string(), 25, 80);
  ASSERT_TRUE(kova.wait_for("S E L E C T")) << kova.output();
  kova.type("2ABCACME CORPORATION\r123199c");
  ASSERT_TRUE(kova.wait_for("M A I N")) << kova.output();
  std::size_t from = kova.output().size();
  kova.type("3F");
  ASSERT_TRUE(kova.wait_for("G E N E R A T O R", from)) << kova.output().substr(from);
  from = kova.output().size();
  kova.type("\rBAL1\r\rBalance Sheet\rc");
  ASSERT_TRUE(kova.wait_for("Edit Report Lines", from)) << kova.output().substr(from);
  from = kova.output().size();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("M A I N", from)) << kova.output().substr(from);
  from = kova.output().size();
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), 0);
  EXPECT_NE(kova.output().find("KOVA/LDG Session ended", from), std::string::npos);
}
