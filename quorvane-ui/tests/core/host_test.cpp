/*
 * Checks path handling, file size text and the console log's limit through direct calls, with no
 * document or application around them. The path functions work on the text of a path alone, so
 * none of the files named here need exist.
 */
#include "host/paths.h"

#include <gtest/gtest.h>

#include "documents/workspace_kind.h"
#include "host/byte_size.h"
#include "host/console_log.h"

namespace quorvane {
namespace {

TEST(Paths, TakesAPathApart) {
  struct Case {
    std::string_view path, folder, name, with_json;
  };
  // A dot in a folder name is no extension, and neither is a leading dot, so ".pxop" becomes
  // ".pxop.json". A trailing slash is ignored, while "a/.." has no file name and stays unchanged.
  for (const Case& c :
       std::initializer_list<Case>{{"/a/b.c/d.e.f", "/a/b.c", "d.e.f", "/a/b.c/d.e.json"},
                                   {"/a.b/c", "/a.b", "c", "/a.b/c.json"},
                                   {"/a", "/", "a", "/a.json"},
                                   {".pxop", "", ".pxop", ".pxop.json"},
                                   {"./a.", ".", "a.", "./a.json"},
                                   {"a//b/", "a", "b", "a//b.json"},
                                   {"a/..", "a", "", "a/.."},
                                   {"", "", "", ""}}) {
    EXPECT_EQ(parent_folder(c.path), c.folder) << c.path;
    EXPECT_EQ(file_name(c.path), c.name) << c.path;
    EXPECT_EQ(with_extension(c.path, "json"), c.with_json) << c.path;
  }
}

TEST(Paths, JoinsAndCompares) {
  EXPECT_EQ(join_path("art", "../t.pxop"), "art/../t.pxop");
  // An absolute second path replaces the folder.
  EXPECT_EQ(join_path("art", "/t.pxop"), "/t.pxop");
  EXPECT_EQ(join_path("/", "t.pxop"), "/t.pxop");
  EXPECT_EQ(join_path("", "t.pxop"), "t.pxop");
  EXPECT_TRUE(same_path("/a//b/./c", "/a/b/c"));
  EXPECT_FALSE(same_path("a/b", "/a/b"));
}

TEST(Paths, TheExtensionPicksTheWorkspace) {
  // Upper case in the extension makes no difference.
  EXPECT_EQ(workspace_kind_of_path("/x/IMAGE.PXOB"), WorkspaceKind::Pixels);
  EXPECT_EQ(workspace_kind_of_path("a.cxop"), WorkspaceKind::Creature);
  for (const char* path : {".pxop", "a.cxob", "a.", "a", "a.mxop/b"}) {
    EXPECT_FALSE(workspace_kind_of_path(path)) << path;
  }
}

TEST(ByteSize, ChangesUnitAtPowersOf1024) {
  EXPECT_EQ(byte_size_text(1023), "1023 B");
  EXPECT_EQ(byte_size_text(1536), "1.5 KB");
  // The unit follows the byte count, not the rounded text: one byte less still reads "1024.0 KB".
  EXPECT_EQ(byte_size_text(1048575), "1024.0 KB");
  EXPECT_EQ(byte_size_text(1048576), "1.00 MB");
}

TEST(ConsoleLog, KeepsTheNewestLines) {
  ConsoleLog log;
  // Pushes 5001 lines, so "0" is dropped and "1" becomes the oldest.
  for (int i = 0; i <= 5000; ++i) log.push(LogLevel::Info, std::to_string(i));
  EXPECT_EQ(log.lines().size(), 5000u);
  EXPECT_EQ(log.lines().front().text, "1");
}

}  // namespace
}  // namespace quorvane
