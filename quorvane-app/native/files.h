// Whole files, read and replaced safely. An error is the system's text, without the path.
#pragma once

#include <optional>
#include <string>

#include "host/basics.h"

namespace quorvane::native {

// Regular files only: a device could fill the memory, and a pipe could wait for ever.
Result<Bytes> read_file(const std::string& path);

enum class MissingFolders : std::uint8_t { Create, Refuse };

// Whatever happens, a crash included, the path holds the old file or the new one, whole. Follows
// symbolic links, keeps the old file's permissions, and refuses a target that is read-only or not
// a regular file.
Result<void> write_file(const std::string& path, ByteSpan bytes,
                        MissingFolders missing_folders = MissingFolders::Create);

bool file_exists(const std::string& path);

std::optional<std::string> canonical_path(const std::string& path);

}  // namespace quorvane::native
