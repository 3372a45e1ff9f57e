/*
 * Wraps the host's own write so that a failure names the path before the reason.
 */
#include "host/host.h"

namespace quorvane {

Result<void> write_file(Host& host, const std::string& path, ByteSpan bytes) {
  if (const auto written = host.write_file(path, bytes); !written) {
    return fail("could not write {}: {}", path, written.error());
  }
  return {};
}

}  // namespace quorvane
