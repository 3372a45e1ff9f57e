// The creature under construction: what the lines so far have made, and the limits on it.
#pragma once

#include <cxops/creature.h>
#include <optext/result.h>

#include <map>
#include <set>

#include "skeleton.h"

namespace cxops {

using optext::fail;
using optext::Result;

// A result whose problem names its own line, as one in a block does.
template <class T>
using LineResult = Result<T, optext::LineError>;

template <class... Args>
[[nodiscard]] tl::unexpected<optext::LineError> fail_at(std::size_t line,
                                                        fmt::format_string<Args...> format,
                                                        Args&&... args) {
  return tl::make_unexpected(
      optext::LineError{optext::format(format, std::forward<Args>(args)...), line});
}

template <class T>
LineResult<T> at_line(std::size_t line, Result<T> result) {
  if (!result) return fail_at(line, "{}", result.error());
  if constexpr (std::is_void_v<T>) {
    return {};
  } else {
    return std::move(*result);
  }
}

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// One chain, attached part or twin.
struct Piece {
  mxops::Mesh mesh;
  std::vector<SkinWeights> skin;  // One entry a position.
};

// What a line is about to add.
struct Growth {
  std::size_t faces = 0;
  std::size_t corners = 0;
  std::size_t bones = 0;
  std::size_t materials = 0;
  std::size_t regions = 0;

  void count(const mxops::Mesh& mesh) {
    faces += mesh.faces.size();
    corners += mesh.corners.size();
  }
};

// What a part's lines build, kept from its first `attach` for the others. Each face's material
// and region index the two lists here, which hold them in the order that the faces first use them.
struct PartBuild {
  mxops::Mesh mesh;
  std::vector<mxops::Material> materials;
  std::vector<std::string> regions;
  std::size_t faces = 0;  // of the mesh, also once it is let go
  std::size_t corners = 0;
  // A build that no attach had room for lets its mesh go, so that parts that never fit take no
  // memory; one that then fits builds it again, from what the groups held the first time.
  bool kept = true;
  bool attached = false;
  mxops::GroupsHeld groups_elsewhere;
};

// The body of a `part` block, as typed, and what its first `attach` built of it.
struct Part {
  std::size_t first_line = 0;
  std::vector<std::string_view> lines;
  bool built = false;
  std::optional<PartBuild> build;  // absent after a build with problems, reported once
};

using Profile = std::vector<mxops::Float2>;

class CreatureBuilder {
 public:
  Creature creature;  // Its bones stay in `skeleton` until `finish`.
  Skeleton skeleton;
  mxops::ParamValues param_values;
  std::vector<std::string>
      prefix_lines;  // The `param` and `mat` lines that every part starts with.
  ByName<Profile> profiles;
  ByName<Part> parts;
  std::uint16_t current_material = 0;
  // The groups of all the parts built so far share the totals of one mesh document's groups.
  mxops::GroupsHeld part_groups;
  // The prefix lines are the same in every part, and so are their problems: each is reported once.
  std::set<std::string, std::less<>> prefix_problems;
  // Where each name of a `param` or `mat` line stands among the prefix lines, once a part needs it.
  struct PrefixNames {
    bool whole = false;  // when the prefix has problems of its own, every part takes all of it
    std::optional<std::size_t> first_material;
    ByName<std::vector<std::size_t>> lines;
  };
  std::optional<PrefixNames> prefix_names;

  void report(std::size_t line, std::string message);

  // A line asks this before it changes anything, so that a refused line leaves nothing behind.
  Result<void> check_room(const Growth& growth) const;

  std::optional<std::uint16_t> find_material(std::string_view name) const;
  std::optional<std::uint16_t> find_region(std::string_view name) const;
  // These find the name or append it. There is room.
  std::uint16_t material_index(const mxops::Material& material);
  std::uint16_t region_index(std::string_view name);

  // A piece on a ".L" bone gets its twin at the next `mirror` line.
  void append_piece(Piece piece);
  // Appends the piece and its twin, after giving the bones theirs.
  void append_with_twin(const Piece& piece);
  // The `mirror` line.
  Result<void> mirror();

  Creature finish() &&;

 private:
  void append(const Piece& piece);

  ByName<std::uint16_t> material_indices_;
  ByName<std::uint16_t> region_indices_;
  std::vector<Piece> unmirrored_;
  Growth unmirrored_size_;
};

}  // namespace cxops
