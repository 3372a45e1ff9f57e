// One render as the workspace keeps, shows and plays it.
#pragma once

#include <sxops/bank.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/render_job.h"
#include "workspaces/sound/extents.h"

namespace quorvane {

inline constexpr std::uint32_t sound_rate = 44100;

struct SoundRender : sxops::Render {
  static constexpr std::size_t summary_block = 128;  // samples

  RenderTarget target{};
  std::uint64_t identity = 0;    // The tag that the host reports while it plays this. Never 0.
  float peak = 0.0f;             // Of the louder channel.
  Extents summary{};             // Of the mix, by `summary_block`.
  std::vector<Extents> lanes{};  // The `meters`, one a group.

  double seconds() const { return static_cast<double>(size()) / rate; }

  // Both channels as one, over the samples from `first` up to `end`, which must exist.
  Extent mix_extent(std::size_t first, std::size_t end) const;

  // The same from the summary, so to whole blocks. The render must not be empty.
  Extent summary_extent(std::size_t first, std::size_t end) const;

  // How loud a group's strip gets over those samples: 0 at -48 dB and below, 1 at 0 dB and above.
  float lane_level(std::size_t group, std::size_t first, std::size_t end) const;

  // What its meter reads at a play position. It holds a peak for a few blocks.
  float meter_level(std::size_t group, std::size_t position) const;
};

// Never changed once made: the workspace, its worker and the audio thread all hold the one copy.
using SharedRender = std::shared_ptr<const SoundRender>;

SharedRender sound_render_from(std::uint64_t identity, RenderTarget target, sxops::Render render);

// At `sound_rate`, with meters. A block that the bank does not have gives an empty render.
sxops::Render render_target(const sxops::Bank& bank, const RenderTarget& target,
                            const std::vector<bool>& silenced, sxops::NoteCache& cache);

// What a host that takes a job does to make its result.
sxops::Render render_job_here(const RenderJobSpec& job, sxops::NoteCache& cache);

}  // namespace quorvane
