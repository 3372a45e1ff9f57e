/*
 * Runs the native dialogs against a fake zenity, a shell script in the scratch folder, which is
 * the whole search path during a test. The script records its arguments and plays the user's part,
 * so the tests can compare both what the host passes and how it reads the output and exit status.
 * answer_to carries one request through a NativeHost and keeps what was written to standard error
 * for the test to check.
 */
#include "native/native_host.h"
#include "scratch_folder.h"

namespace quorvane {
namespace {

using testing::HasSubstr;

class Dialogs : public InScratchFolder {
 protected:
  // The base class has already moved into the scratch folder, and path_ is initialized before this
  // body runs, so it holds the former value.
  Dialogs() { ::setenv("PATH", fs::current_path().c_str(), 1); }
  ~Dialogs() override { ::setenv("PATH", path_.c_str(), 1); }

  // A zenity that notes its arguments and then does as `script` says.
  static void install_zenity(std::string_view script) {
    // Uses only what the shell has built in, because PATH leads to no other programs.
    std::ofstream("zenity") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > arguments\n" << script;
    fs::permissions("zenity", fs::perms::owner_all);
  }

  DialogResult answer_to(DialogRequest request) {
    int wakes = 0;
    NativeHost host({}, [&] { ++wakes; });
    testing::internal::CaptureStderr();
    host.request_dialog(std::move(request));
    complaint = testing::internal::GetCapturedStderr();
    // The answer must be there when request_dialog returns, announced by exactly one wake.
    EXPECT_EQ(wakes, 1);
    const DialogResult answer = host.take_dialog_results().at(0);
    EXPECT_TRUE(host.take_dialog_results().empty());
    return answer;
  }

  std::string complaint;

 private:
  std::string path_ = std::getenv("PATH");
};

TEST_F(Dialogs, PassesTextsAsTheyAreAndGivesThePathAsChosen) {
  install_zenity("echo '/art/a b '");
  const DialogResult answer =
      answer_to({SaveFileDialog{"Save As", "$(x) 'y'.glb", {{"Mesh", {"glb", "mp3"}}}}, 7});
  EXPECT_EQ(answer.kind, DialogKind::Save);
  EXPECT_EQ(answer.token, 7u);
  // Only the newline that echo adds is dropped; the space at the end belongs to the name.
  EXPECT_EQ(answer.path, "/art/a b ");
  // Each letter of an extension matches in either case, while the digit 3 stays as it is.
  EXPECT_EQ(content("arguments"),
            "--file-selection\n--title=Save As\n--file-filter=Mesh | *.[gG][lL][bB] *.[mM][pP]3\n"
            "--save\n--confirm-overwrite\n--filename=$(x) 'y'.glb\n");
}

TEST_F(Dialogs, OneThatFailsAnswersAsCancelledAndSaysWhy) {
  const DialogRequest open{OpenFileDialog{"Open", {}}, 1};
  EXPECT_FALSE(answer_to(open).path);
  EXPECT_THAT(complaint, HasSubstr("zenity: No such file or directory"));

  install_zenity("echo /half; exit 255");
  // A path printed before a failure does not count as chosen.
  EXPECT_FALSE(answer_to(open).path);
  EXPECT_THAT(complaint, HasSubstr("status 255"));

  // Status 1 is how zenity reports a cancel, so nothing is complained about.
  install_zenity("exit 1");
  EXPECT_FALSE(answer_to(open).path);
  EXPECT_EQ(complaint, "");

  fs::remove("zenity");  // SDL would fall back on it.
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(answer_to({MessageDialog{"Quit", "Discard?", "", "Discard"}, 2}).confirmed);
  EXPECT_THAT(complaint, HasSubstr("Could not show a dialog"));
}

}  // namespace
}  // namespace quorvane
