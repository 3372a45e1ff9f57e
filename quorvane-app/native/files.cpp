#include "native/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "host/out_of_memory.h"
#include "system/descriptor.h"

namespace quorvane::native {
namespace {

namespace fs = std::filesystem;
using FileStatus = struct stat;

constexpr int max_links = 40;
constexpr mode_t new_file_mode = 0666;  // Less the umask.
constexpr mode_t permission_bits = 0777;
constexpr mode_t write_bits = 0222;

// The system would cut the path there, and act on another file.
Result<void> check_path(const std::string& path) {
  if (path.find('\0') != std::string::npos) return fail("the path holds a zero byte");
  return {};
}

Result<void> check_regular(const FileStatus& status) {
  if (!S_ISREG(status.st_mode)) return fail("not a regular file");
  return {};
}

// Where the path's links lead, whether or not a file is there yet.
Result<fs::path> follow_links(fs::path path) {
  for (int links = 0; links < max_links; ++links) {
    std::error_code not_a_link;
    const fs::path destination = fs::read_symlink(path, not_a_link);
    if (not_a_link) return path;
    path = path.parent_path() / destination;
  }
  return system_failure(ELOOP);
}

// The file that a write would replace, if any. A rename asks nothing of it, so we do.
Result<std::optional<FileStatus>> replaced_file(const fs::path& target) {
  FileStatus status{};
  if (::stat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return system_failure();
  }
  OPTEXT_CHECK(check_regular(status));
  if ((status.st_mode & write_bits) == 0) return system_failure(EACCES);
  if (::access(target.c_str(), W_OK) != 0) return system_failure();
  return status;
}

// Best effort: only the superuser may give a file away, and some file systems have no modes.
void keep_access(const Descriptor& file, const FileStatus& old) {
  if (::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
    std::ignore = ::fchown(file.get(), static_cast<uid_t>(-1), old.st_gid);
  }
  ::fchmod(file.get(), old.st_mode & permission_bits);
}

Result<void> write_and_flush(const Descriptor& file, ByteSpan bytes) {
  while (!bytes.empty()) {
    const ssize_t count =
        uninterrupted([&] { return ::write(file.get(), bytes.data(), bytes.size()); });
    if (count < 0) return system_failure();
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  if (uninterrupted([&] { return ::fsync(file.get()); }) != 0) return system_failure();
  return {};
}

// Makes a rename last through a power cut, where the file system can.
void flush_folder(const fs::path& folder) {
  const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened) ::fsync(opened.get());
}

Result<void> replace_file(const fs::path& target, ByteSpan bytes) {
  OPTEXT_TRY(const std::optional<FileStatus> old, replaced_file(target));
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::random_device random;
  const fs::path temporary = folder / fmt::format(".quorvane-{:08x}{:08x}.tmp", random(), random());
  const Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                               old ? old->st_mode & permission_bits : new_file_mode));
  if (!file) return system_failure();
  if (old) keep_access(file, *old);

  Result<void> written = write_and_flush(file, bytes);
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) written = system_failure();
  if (written) {
    flush_folder(folder);
  } else {
    ::unlink(temporary.c_str());
  }
  return written;
}

}  // namespace

Result<Bytes> read_file(const std::string& path) {
  OPTEXT_CHECK(check_path(path));
  // Asked before opening, since even opening a device or a pipe has effects.
  FileStatus status{};
  if (::stat(path.c_str(), &status) != 0) return system_failure();
  OPTEXT_CHECK(check_regular(status));
  // Asked again of what was opened, since the path may have been replaced in between.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file || ::fstat(file.get(), &status) != 0) return system_failure();
  OPTEXT_CHECK(check_regular(status));

  const auto size = static_cast<std::size_t>(status.st_size);
  OPTEXT_TRY(Bytes bytes, catch_out_of_memory([&] { return Bytes(size); }));
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count =
        uninterrupted([&] { return ::read(file.get(), &bytes[filled], size - filled); });
    if (count < 0) return system_failure();
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

Result<void> write_file(const std::string& path, ByteSpan bytes, MissingFolders missing_folders) {
  OPTEXT_CHECK(check_path(path));
  const fs::path folder = fs::path(path).parent_path();
  if (missing_folders == MissingFolders::Create && !folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return system_failure(error.value());
  }
  OPTEXT_TRY(const fs::path target, follow_links(path));
  return replace_file(target, bytes);
}

bool file_exists(const std::string& path) {
  FileStatus status{};
  return check_path(path) && ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> canonical_path(const std::string& path) {
  if (!check_path(path)) return std::nullopt;
  std::error_code error;
  const fs::path canonical = fs::canonical(path, error);
  if (error) return std::nullopt;
  return canonical.string();
}

}  // namespace quorvane::native
