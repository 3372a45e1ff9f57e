/*
 * Forwards the host's file calls to the native functions, and keeps dialog answers until the frame
 * that collects them.
 */
#include "native/native_host.h"

#include "native/dialogs.h"
#include "native/files.h"

namespace quorvane {

// The server is given the member `wake_`, since the parameter has been moved from; `wake_` is
// declared first and so is already initialised.
NativeHost::NativeHost(std::span<const CommandSpec> commands, std::function<void()> wake)
    : wake_(std::move(wake)), mcp_(commands, mcp_port, wake_) {}

Result<Bytes> NativeHost::read_file(const std::string& path) { return native::read_file(path); }

Result<void> NativeHost::write_file(const std::string& path, ByteSpan bytes) {
  return native::write_file(path, bytes);
}

bool NativeHost::file_exists(const std::string& path) { return native::file_exists(path); }

std::optional<std::string> NativeHost::canonical_path(const std::string& path) {
  return native::canonical_path(path);
}

void NativeHost::request_dialog(DialogRequest request) {
  // Stored before waking, so the requested frame finds the answer.
  dialog_results_.push_back(native::show_dialog(request));
  wake_();
}

}  // namespace quorvane
