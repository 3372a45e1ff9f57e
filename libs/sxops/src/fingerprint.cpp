/*
 * Hashes each group's steps, hold and placed groups into one 64-bit value. A single pass runs over
 * the groups in order: each gets a fresh hasher, and its finished hash joins the list from which
 * later groups fold it in, so a change carries up into the groups that place it.
 */
#include "fingerprint.h"

#include <bit>

namespace sxops {
namespace {

// SipHash-1-3 with both keys 0, over a message of whole 64-bit words.
class Hasher {
 public:
  void add(std::uint64_t word) {
    v3_ ^= word;
    round();
    v0_ ^= word;
    length_ += sizeof word;
  }

  // Hashes the bit pattern, so 0.0 and -0.0 count as different values.
  void add_float(float value) { add(std::bit_cast<std::uint32_t>(value)); }

  // The size goes first so that neighbouring texts can't run together: "ab" then "c" differs from
  // "a" then "bc".
  void add_text(std::string_view text) {
    add(text.size());
    for (const char c : text) add(static_cast<unsigned char>(c));
  }

  std::uint64_t finish() {
    // Only the low byte of the length survives the shift: three words make 24 bytes, and 24 lands
    // in the top byte.
    add(length_ << 56);
    v2_ ^= 0xFF;
    for (int i = 0; i < 3; ++i) round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  void round() {
    v0_ += v1_;
    v1_ = std::rotl(v1_, 13) ^ v0_;
    v0_ = std::rotl(v0_, 32);
    v2_ += v3_;
    v3_ = std::rotl(v3_, 16) ^ v2_;
    v0_ += v3_;
    v3_ = std::rotl(v3_, 21) ^ v0_;
    v2_ += v1_;
    v1_ = std::rotl(v1_, 17) ^ v2_;
    v2_ = std::rotl(v2_, 32);
  }

  std::uint64_t v0_ = 0x736F6D6570736575;
  std::uint64_t v1_ = 0x646F72616E646F6D;
  std::uint64_t v2_ = 0x6C7967656E657261;
  std::uint64_t v3_ = 0x7465646279746573;
  std::uint64_t length_ = 0;
};

void add_fader(Hasher& hasher, const std::optional<Fader>& fader) {
  // The flag keeps a missing fader apart from one whose values are all 0.
  hasher.add(fader.has_value());
  if (!fader) return;
  for (const float value : {fader->db, fader->pan, fader->pitch}) hasher.add_float(value);
}

}  // namespace

// An op enters by its canonical text, which tells any two ops apart. A group places only groups
// before it, so their fingerprints are ready when it needs them.
std::vector<std::uint64_t> group_fingerprints(std::span<const Group> groups,
                                              const std::vector<bool>& silenced) {
  std::vector<std::uint64_t> fingerprints;
  fingerprints.reserve(groups.size());
  for (const Group& group : groups) {
    Hasher hasher;
    hasher.add(group.steps.size());
    for (const Step& step : group.steps) {
      hasher.add(step.line);
      if (const auto* placement = std::get_if<Placement>(&step.action)) {
        hasher.add_text(Op(placement->place).fmt());
        hasher.add(fingerprints[placement->group]);
        hasher.add(is_silenced(silenced, placement->group));
        add_fader(hasher, groups[placement->group].fader);
      } else {
        hasher.add_text(std::get<Op>(step.action).fmt());
      }
    }
    // The flag tells no hold from a hold of 0, since both add 0.0 next.
    hasher.add(group.hold.has_value());
    hasher.add_float(group.hold.value_or(0.0f));
    fingerprints.push_back(hasher.finish());
  }
  return fingerprints;
}

}  // namespace sxops
