// A size report as the rows of an inspector's table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outputs/size_report.h"

namespace quorvane {

struct SizeRow {
  std::string label;
  std::string value;
  std::string_view hint{};  // What the figure means, where the label does not say.

  bool operator==(const SizeRow&) const = default;
};

using SizeRows = std::vector<SizeRow>;

SizeRows size_rows(const PixelSizeReport& report);
SizeRows size_rows(const MeshSizeReport& report);
SizeRows size_rows(const SoundSizeReport& report);
SizeRows size_rows(const TextSizeReport& report);
SizeRows size_rows(const CreatureStats& stats);

// The creature toolbar's status, read from left to right. The plurals never change.
struct CreatureStatus {
  std::string triangles;
  std::string bones_and_glb;

  bool operator==(const CreatureStatus&) const = default;
};
CreatureStatus creature_status_labels(const CreatureStats& stats);

}  // namespace quorvane
