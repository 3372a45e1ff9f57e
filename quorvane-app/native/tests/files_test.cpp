/*
 * Checks reading and writing of whole files on a real file system: replacement, links,
 * permissions, special files, odd paths and saves that fail or die midway. The helpers save and
 * load turn results into plain strings, so a mismatch prints the actual error. Tests that need
 * resource limits, a private mount or a fatal signal run in a forked child, which keeps those
 * changes out of the test process.
 */
#include "native/files.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>

#include "scratch_folder.h"

namespace quorvane::native {
namespace {

using testing::ElementsAre;
using Files = InScratchFolder;

const std::string large(1 << 20, 'n');

// The error, or nothing.
std::string save(const std::string& path, std::string_view text,
                 MissingFolders missing_folders = MissingFolders::Create) {
  const auto written = write_file(path, as_bytes(text), missing_folders);
  return written ? "" : written.error();
}

std::string load(const std::string& path) {
  const auto bytes = read_file(path);
  return bytes ? std::string(as_text(*bytes)) : "failed: " + bytes.error();
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// Runs `work` in a process of its own, and gives its wait status.
int in_child(const std::function<int()>& work) {
  const pid_t child = ::fork();
  // _exit runs no destructors, so the child neither removes the scratch folder nor goes on to the
  // remaining tests.
  if (child == 0) ::_exit(work());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(Files, WritesIntoNewFoldersAndReplacesWhole) {
  EXPECT_EQ(save("a/b/c.pxop", "x", MissingFolders::Refuse), "No such file or directory");
  // The refused save must not have made even the outermost folder.
  EXPECT_FALSE(file_exists("a"));
  EXPECT_EQ(save("a/b/c.pxop", large), "");
  EXPECT_EQ(load("a/b/c.pxop"), large);
  EXPECT_EQ(save("a/b/c.pxop", "short"), "");
  EXPECT_EQ(load("a/b/c.pxop"), "short");
  // Nothing temporary is left beside the file.
  EXPECT_THAT(names_in("a/b"), ElementsAre("c.pxop"));
  EXPECT_TRUE(file_exists("a"));
  EXPECT_EQ(save("a/b/c.pxop/d/e", "x"), "Not a directory");
  EXPECT_EQ(load("missing"), "failed: No such file or directory");
}

TEST_F(Files, WritesThroughLinksAndKeepsPermissions) {
  fs::create_directory("links");
  fs::create_symlink("../real", "links/first");
  fs::create_symlink("links/first", "second");
  // Both links dangle at first, so this save creates their target. The first link's text is
  // relative to its own folder, not to the working folder.
  EXPECT_EQ(save("second", "made"), "");
  // The usual umask of 022 would strip write access for group and others from a new file, so the
  // mode survives only if it is carried over.
  fs::permissions("real", fs::perms(0662));
  EXPECT_EQ(save("second", "replaced"), "");
  EXPECT_EQ(content("real"), "replaced");
  EXPECT_EQ(fs::status("real").permissions(), fs::perms(0662));
  EXPECT_EQ(canonical_path("second"), fs::current_path() / "real");

  fs::permissions("real", fs::perms(0444));
  // The folder is still writable, so renaming a new file over this one would succeed. The refusal
  // has to come from the file's own mode.
  EXPECT_EQ(save("real", "refused"), "Permission denied");
  fs::create_symlink("loop", "loop");
  EXPECT_EQ(save("loop", "x"), "Too many levels of symbolic links");
}

TEST_F(Files, TouchesOnlyRegularFiles) {
  ::mkfifo("pipe", 0600);
  fs::create_directory("folder");
  // Reading this device to its end would never finish, and opening a pipe that has no writer could
  // block.
  EXPECT_EQ(load("/dev/zero"), "failed: not a regular file");
  for (const std::string path : {"pipe", "folder"}) {
    EXPECT_EQ(load(path), "failed: not a regular file");
    EXPECT_EQ(save(path, "x"), "not a regular file");
  }
}

TEST_F(Files, NeverCutsAPathAtAZeroByte) {
  save("notes.txt", "notes");
  // The length is given because a plain literal would end at the zero byte: 9 characters, the zero
  // and 5 more make 15.
  const std::string path("notes.txt\0.pxop", 15);
  EXPECT_EQ(save(path, "x"), "the path holds a zero byte");
  EXPECT_EQ(load(path), "failed: the path holds a zero byte");
  EXPECT_FALSE(file_exists(path));
  EXPECT_FALSE(canonical_path(path));
  EXPECT_EQ(content("notes.txt"), "notes");
}

// Mounts a disk of 64 KiB that only this process sees.
bool mount_small_disk(const char* folder) {
  // The ids are read before unshare, since afterwards they appear as the overflow id until a map
  // is written. Mapping this user to 0 gives the right to mount inside the namespace.
  const std::string user = fmt::format("0 {} 1", ::getuid());
  const std::string group = fmt::format("0 {} 1", ::getgid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  std::ofstream("/proc/self/uid_map") << user;
  // The kernel accepts a group map from an unprivileged process only after this. Each temporary
  // stream closes, and so writes, at the end of its statement.
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/gid_map") << group;
  return ::mount("tmpfs", folder, "tmpfs", 0, "size=64k") == 0;
}

// Where user namespaces are not allowed, a limit on the size of files that this process may
// write stands in for the full disk.
TEST_F(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
  fs::create_directory("disk");
  const int status = in_child([]() -> int {
    std::string refusal = "No space left on device";
    if (!mount_small_disk("disk")) {
      const rlimit small{64 * 1024, 64 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &small);
      // The signal would end the process by default; ignored, it lets the write fail with an error
      // instead.
      std::signal(SIGXFSZ, SIG_IGN);
      refusal = "File too large";
    }
    EXPECT_EQ(save("disk/work.pxop", "old"), "");
    EXPECT_EQ(save("disk/work.pxop", large), refusal);
    EXPECT_EQ(content("disk/work.pxop"), "old");
    EXPECT_THAT(names_in("disk"), ElementsAre("work.pxop"));
    // Failed expectations in the child are unknown to the parent, so they travel as the exit
    // status.
    return HasFailure();
  });
  EXPECT_EQ(status, 0);
}

TEST_F(Files, ASaveKilledMidwayLeavesTheOldFile) {
  save("work.pxop", "old");
  const int status = in_child([] {
    // The system signals the process as it passes this size: exactly halfway through the save.
    const rlimit half{large.size() / 2, large.size() / 2};
    ::setrlimit(RLIMIT_FSIZE, &half);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    save("work.pxop", large);
    return 0;
  });
  // Shows that the child was killed during the save and did not get to its return.
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(content("work.pxop"), "old");
  // Whatever the killed save left behind must not hinder the next one.
  EXPECT_EQ(save("work.pxop", large), "");
}

}  // namespace
}  // namespace quorvane::native
