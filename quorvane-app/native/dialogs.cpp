/*
 * Shows one dialog and blocks until it is answered. show_dialog picks the `show` overload for the
 * kind of dialog requested, and that overload fills in the answer. The file dialogs build a
 * command line, run zenity as a child process and read the chosen path from a pipe, while
 * questions go to SDL's message box. Failures travel back as a Result and are printed in
 * show_dialog alone.
 */
#include "native/dialogs.h"

#include <SDL.h>
#include <fcntl.h>
#include <optext/utf8.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <mutex>

#include "system/descriptor.h"

namespace quorvane::native {
namespace {

using Arguments = std::vector<std::string>;

constexpr int zenity_cancelled = 1;

// Starts a program from the PATH, without a shell, with `output` as its standard output.
Result<pid_t> spawn(Arguments& arguments, const Descriptor& output) {
  // These pointers lead into the caller's strings, which must stay unchanged until the child is
  // started. The list has to end with a null.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // Under the C locale GLib would otherwise refuse an argument that is not ASCII.
  std::string charset = "CHARSET=UTF-8";
  // Placed ahead of the inherited variables, so that a lookup taking the first match finds it even
  // if the editor was started with another CHARSET.
  std::vector<char*> environment = {charset.data()};
  for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
  environment.push_back(nullptr);

  // The duplicate made as standard output survives the exec, while the pipe's own descriptors are
  // closed by O_CLOEXEC.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO);
  pid_t child = 0;
  const int error =
      ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
  ::posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number instead of setting errno, hence the explicit argument.
  if (error != 0) return fail("{}: {}", arguments[0], system_failure(error).value());
  return child;
}

std::string read_to_end(const Descriptor& input) {
  std::string text;
  std::array<char, 4096> bytes;
  const auto read = [&] { return ::read(input.get(), bytes.data(), bytes.size()); };
  for (ssize_t count = 0; (count = uninterrupted(read)) > 0;) {
    text.append(bytes.data(), static_cast<std::size_t>(count));
  }
  return text;
}

// The path that zenity prints; none when the user cancels.
Result<std::optional<std::string>> run_zenity(Arguments arguments) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) return system_failure();
  const Descriptor input(ends[0]);
  // The temporary Descriptor closes our copy of the write end when this statement is over. If it
  // stayed open, read_to_end would never see the end of the input.
  OPTEXT_TRY(const pid_t child, spawn(arguments, Descriptor(ends[1])));
  // Read before waiting: a child blocked on a full pipe would never exit.
  std::string path = read_to_end(input);
  int status = 0;
  if (uninterrupted([&] { return ::waitpid(child, &status, 0); }) < 0) return system_failure();

  // The exit status has a meaning only after a normal exit, so death by a signal is ruled out
  // first.
  if (!WIFEXITED(status)) return fail("zenity was ended by signal {}", WTERMSIG(status));
  if (WEXITSTATUS(status) == zenity_cancelled) return std::nullopt;
  if (WEXITSTATUS(status) != 0) return fail("zenity ended with status {}", WEXITSTATUS(status));
  // Only the newline that zenity adds is removed; a file name that itself ends in one keeps it.
  if (path.ends_with('\n')) path.pop_back();
  if (path.empty()) return std::nullopt;
  return path;
}

// "*.[pP][nN][gG]" for "png".
std::string pattern_in_either_case(std::string_view extension) {
  std::string pattern = "*.";
  for (const char c : ascii_lowercase(extension)) {
    if (c >= 'a' && c <= 'z') {
      pattern += {'[', c, static_cast<char>(c - 'a' + 'A'), ']'};
    } else {
      // Digits and other characters stand as they are: "mp3" becomes "*.[mM][pP]3".
      pattern += c;
    }
  }
  return pattern;
}

Arguments file_selection(const std::string& title, const std::vector<FileFilter>& filters) {
  Arguments arguments = {"zenity", "--file-selection", "--title=" + title};
  for (const FileFilter& filter : filters) {
    // A filter "Images" for png becomes "--file-filter=Images | *.[pP][nN][gG]". The reference
    // stays valid because nothing is added to `arguments` while it is in use.
    std::string& option = arguments.emplace_back("--file-filter=" + filter.name + " |");
    for (const std::string& extension : filter.extensions) {
      option += " " + pattern_in_either_case(extension);
    }
  }
  return arguments;
}

Result<void> show(const OpenFileDialog& dialog, DialogResult& answer) {
  // Cancelling is a success with no path; only a failure to run zenity returns here with an error.
  OPTEXT_TRY(answer.path, run_zenity(file_selection(dialog.title, dialog.filters)));
  return {};
}

Result<void> show(const SaveFileDialog& dialog, DialogResult& answer) {
  Arguments arguments = file_selection(dialog.title, dialog.filters);
  arguments.insert(arguments.end(), {"--save", "--confirm-overwrite",
                                     "--filename=" + optext::lossy_utf8(dialog.default_name)});
  OPTEXT_TRY(answer.path, run_zenity(std::move(arguments)));
  return {};
}

// SDL shows its box in a forked copy of this process, sockets and all. If the editor were killed
// meanwhile, that copy would go on holding the MCP port.
void end_forks_with_the_editor() {
  // Fork handlers cannot be removed, so registering one for each dialog would pile them up.
  static std::once_flag once;
  std::call_once(
      once, [] { ::pthread_atfork(nullptr, nullptr, [] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }); });
}

Result<void> show(const MessageDialog& dialog, DialogResult& answer) {
  // Has to come before SDL_ShowMessageBox, whose fork is the one to be caught.
  end_forks_with_the_editor();
  enum Button { Cancel, Confirm };
  const std::array<SDL_MessageBoxButtonData, 2> buttons = {{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Confirm, dialog.confirm_label.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Cancel, "Cancel"},
  }};
  // The box below holds bare pointers to this text and to the buttons, so both must outlive the
  // call.
  const std::string text = optext::lossy_utf8(
      dialog.detail.empty() ? dialog.text : dialog.text + "\n\n" + dialog.detail);
  const SDL_MessageBoxData box = {.flags = SDL_MESSAGEBOX_WARNING,
                                  .title = dialog.title.c_str(),
                                  .message = text.c_str(),
                                  .numbuttons = static_cast<int>(buttons.size()),
                                  .buttons = buttons.data()};
  int pressed = Cancel;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return fail("{}", SDL_GetError());
  // Tested against Confirm, so that closing the box without pressing a button counts as a refusal.
  answer.confirmed = pressed == Confirm;
  return {};
}

}  // namespace

DialogResult show_dialog(const DialogRequest& request) {
  // Kind and token are set before anything can fail, so even a dialog that was never shown gives
  // an answer carrying them.
  DialogResult answer{.kind = kind_of(request), .token = request.token};
  const Result<void> shown =
      std::visit([&](const auto& dialog) { return show(dialog, answer); }, request.dialog);
  if (!shown) std::fprintf(stderr, "Could not show a dialog: %s\n", shown.error().c_str());
  return answer;
}

}  // namespace quorvane::native
