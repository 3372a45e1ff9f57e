// The texture atlas that a mesh or a creature names in its `texture` line, kept current.
#pragma once

#include <mxops/atlas.h>
#include <mxops/preview.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "documents/pixels_document.h"
#include "host/basics.h"

namespace quorvane {

class Host;

// Seconds between two looks at an atlas's file.
inline constexpr double atlas_read_period = 1.0;

// A time at which a refresh always reads the file. Commands use it: no frame need run between them.
inline constexpr double forced_read = -std::numeric_limits<double>::infinity();

// Never holds both an atlas and an error.
class AtlasCache {
 public:
  // Finds `texture` beside the document. While that file is open as `pixels` the atlas follows its
  // edits; otherwise the file is read, once a period. True when it follows a file, so that it is
  // worth calling again with nothing else changed.
  bool refresh(const std::optional<std::string>& texture,
               const std::optional<std::string>& document_path, const PixelsDocument& pixels,
               Host& host, double now);

  const std::shared_ptr<const mxops::Atlas>& atlas() const { return atlas_; }
  const std::optional<std::string>& error() const { return error_; }
  // Moves whenever either of those does: the key of whatever is made from them.
  std::uint64_t changes() const { return changes_; }

  // The atlas as the preview renderer takes it.
  std::optional<mxops::preview::Texture> texture(std::span<const std::string> region_names) const;

 private:
  struct PixelsVersion {
    std::uint64_t version = 0;
  };
  // What the atlas or the error was made from; nothing after a read that failed.
  using Source = std::variant<std::monostate, PixelsVersion, Bytes>;

  void clear();
  void follow_document(const std::string& path, const PixelsDocument& pixels);
  void follow_file(const std::string& path, Host& host, double now);
  void store(const std::string& path, Source source, Result<mxops::Atlas> result);

  std::optional<double> read_at_;
  std::optional<std::string> path_;
  Source source_;
  std::shared_ptr<const mxops::Atlas> atlas_;
  std::optional<std::string> error_;
  std::uint64_t changes_ = 0;
};

}  // namespace quorvane
