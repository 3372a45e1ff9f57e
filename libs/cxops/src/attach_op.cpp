/*
 * Runs the `attach` line, which hangs a part on a bone, scaled, turned and moved. The first attach
 * builds the part's lines behind the prefix lines they may depend on, and keeps the mesh with just
 * the materials and regions its faces use; later attaches start from that result. Each attach
 * checks the room for what it adds before it enters names or appends geometry. A part with
 * problems reports them at its first attach, and its later attaches add nothing.
 */
#include <mxops/build.h>
#include <mxops/document.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "geometry_ops.h"

namespace cxops {
namespace {

using namespace mxops::vector_operators;
using mxops::Float3;

// `part` views a word of the line, so an attachment must not outlive the line's words.
struct Attachment {
  std::string_view part;
  BoneIndex bone = 0;
  Float3 at{};
  Float3 rotate{};
  Float3 scale = mxops::unit_scale;
  bool mirror = false;
};

// One number scales all axes alike, so `scale 2` gives 2, 2, 2. A second number makes the third
// compulsory: `scale 1 2` fails for want of Z.
Float3 read_scale(Arguments& args) {
  const float x = args.number("a scale");
  if (const auto y = args.optional_number()) return {x, *y, args.number("scale X Y Z")};
  return {x, x, x};
}

Result<Attachment> read_attachment(Arguments& args) {
  // Designated initialisers run in order, which reads the part's name before the bone's.
  Attachment attachment{.part = args.word("a part"), .bone = args.bone()};
  while (const auto option = args.next()) {
    if (option == "at") {
      attachment.at = args.vector("at X Y Z");
    } else if (option == "rotate") {
      attachment.rotate = args.vector("rotate X Y Z");
    } else if (option == "scale") {
      attachment.scale = read_scale(args);
    } else if (option == "mirror") {
      attachment.mirror = true;
    } else {
      args.refuse_option(*option);
    }
  }
  return args.result(attachment);
}

using PrefixNames = CreatureBuilder::PrefixNames;

// Builds the prefix on its own to learn whether it has problems, then notes the index of each
// named line. A name may have several lines, and all are noted, since a part that uses the name
// takes every one.
PrefixNames name_prefix(const std::vector<std::string>& prefix) {
  PrefixNames names;
  const std::vector<std::string_view> lines(prefix.begin(), prefix.end());
  const auto document = mxops::Document::parse(optext::join(lines, "\n"));
  names.whole = !document.build_with(document.lines.size()).errors.empty();
  for (std::size_t index = 0; index < document.lines.size(); ++index) {
    const mxops::Op* op = document.lines[index].op();
    if (const auto* param = op ? op->as<mxops::ParamOp>() : nullptr) {
      names.lines[param->name].push_back(index);
    } else if (const auto* mat = op ? op->as<mxops::Mat>() : nullptr) {
      if (!names.first_material) names.first_material = index;
      names.lines[mat->name].push_back(index);
    }
  }
  return names;
}

// Every run of name characters in the text, also where `-` ends a parameter's name.
std::set<std::string_view> words_of_names(std::span<const std::string_view> lines) {
  const auto in_name = [](char c, bool dash) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (dash && c == '-');
  };
  std::set<std::string_view> words;
  for (const std::string_view line : lines) {
    // For `arm-len` the first pass finds `arm` and `len`, and the second finds `arm-len`, so the
    // right name is there however the dash is read. A word too many costs at most some prefix
    // lines that the part did not need.
    for (const bool dash : {false, true}) {
      for (std::size_t at = 0; at < line.size();) {
        std::size_t end = at;
        while (end < line.size() && in_name(line[end], dash)) ++end;
        if (end > at) words.insert(line.substr(at, end - at));
        // Steps over the character that ended the run, which also moves on when the run was empty.
        at = end + 1;
      }
    }
  }
  return words;
}

// The prefix lines that the part can tell from all of them: the first `mat` line, which it starts
// in, and the `param` and `mat` lines of the names that it holds. Without the rest it builds the
// same, unless it could pass the limit on materials with them or the prefix has problems.
std::vector<std::string_view> prefix_of(const Part& part, CreatureBuilder& builder) {
  const std::vector<std::string>& prefix = builder.prefix_lines;
  if (!builder.prefix_names) builder.prefix_names = name_prefix(prefix);
  const PrefixNames& names = *builder.prefix_names;
  // Counting lines is enough here: fewer lines than the limit cannot hold that many `mat` lines.
  if (names.whole || prefix.size() + part.lines.size() >= mxops::max_materials) {
    return {prefix.begin(), prefix.end()};
  }
  // The ordered set drops an index found twice and keeps the chosen lines in the order of the
  // prefix.
  std::set<std::size_t> kept;
  if (names.first_material) kept.insert(*names.first_material);
  for (const std::string_view word : words_of_names(part.lines)) {
    const auto found = names.lines.find(word);
    if (found != names.lines.end()) kept.insert(found->second.begin(), found->second.end());
  }
  std::vector<std::string_view> lines;
  for (const std::size_t index : kept) lines.push_back(prefix[index]);
  return lines;
}

struct PartBuilt {
  mxops::Build build;
  std::size_t prefix = 0;  // lines before the part's own
};

PartBuilt build_lines(const Part& part, CreatureBuilder& builder, mxops::GroupsHeld elsewhere) {
  std::vector<std::string_view> lines = prefix_of(part, builder);
  const std::size_t prefix = lines.size();
  lines.insert(lines.end(), part.lines.begin(), part.lines.end());
  const auto document = mxops::Document::parse(optext::join(lines, "\n"));
  return {document.build_with(document.lines.size(), {}, elsewhere), prefix};
}

// Reports the part's problems on its own lines, and those of the prefix on the `attach` line.
void report_problems(std::string_view name, const Part& part, std::size_t line,
                     const PartBuilt& built, CreatureBuilder& builder) {
  for (const optext::LineError& error : built.build.errors) {
    std::string message = optext::format("part {}: {}", name, error.message);
    // With 3 prefix lines, an error at index 5 belongs to the part's line at offset 2, so it is
    // reported at `first_line + 2`. An index below 3 lies in the prefix. The set holds the message
    // without the part's name, so the same prefix problem met through another part is not reported
    // again.
    if (error.line >= built.prefix) {
      builder.report(part.first_line + (error.line - built.prefix), std::move(message));
    } else if (builder.prefix_problems.insert(error.message).second) {
      builder.report(line, std::move(message));
    }
  }
}

// A build whose only `mat` line lies in a turned-off block has no materials at all.
const mxops::Material& material_of(const mxops::Face& face, const mxops::Build& build) {
  // Static because the function returns a reference to it.
  static const mxops::Material fallback;
  return face.material < build.materials.size() ? build.materials[face.material] : fallback;
}

bool has_region(const mxops::Face& face) { return face.region != mxops::FaceStyle::no_region; }

// Numbers the materials and regions of the faces in the order of their first use.
PartBuild keep(mxops::Build build, mxops::GroupsHeld elsewhere) {
  PartBuild part{.faces = build.mesh.faces.size(),
                 .corners = build.mesh.corners.size(),
                 .groups_elsewhere = elsewhere};
  std::map<std::size_t, std::uint16_t> materials;  // the fallback past the build's own
  std::map<std::uint16_t, std::uint16_t> regions;
  for (mxops::Face& face : build.mesh.faces) {
    // Every index past the end shares one key, so the fallback is listed once: with 2 materials,
    // faces with indices 2 and 7 both get key 2.
    const std::size_t material = std::min<std::size_t>(face.material, build.materials.size());
    // The list's length before the push is the new index. Faces with materials 4, 1, 4 become 0,
    // 1, 0, and the list holds the build's 4 and then its 1.
    const auto [found, is_new] = materials.emplace(material, part.materials.size());
    if (is_new) part.materials.push_back(material_of(face, build));
    face.material = found->second;
    // `no_region` is a marker and not an index, so it must reach neither the map nor
    // `region_names`.
    if (!has_region(face)) continue;
    const auto [region, new_region] = regions.emplace(face.region, part.regions.size());
    if (new_region) part.regions.push_back(build.region_names[face.region]);
    face.region = region->second;
  }
  part.mesh = std::move(build.mesh);
  return part;
}

mxops::GroupsHeld held_by(const std::vector<mxops::Group>& groups) {
  mxops::GroupsHeld held;
  for (const mxops::Group& group : groups) {
    held.faces += group.mesh.faces.size();
    held.corners += group.mesh.corners.size();
  }
  return held;
}

// The first attach of a part builds it. Its groups count against the totals from then on.
std::optional<PartBuild> first_build(std::string_view name, const Part& part, std::size_t line,
                                     CreatureBuilder& builder) {
  // Copied before the part's own groups are added, so that a later rebuild can start from the same
  // totals.
  const mxops::GroupsHeld elsewhere = builder.part_groups;
  PartBuilt built = build_lines(part, builder, elsewhere);
  const mxops::GroupsHeld held = held_by(built.build.groups);
  // Added before the errors are looked at, so the groups of a part with problems count too.
  builder.part_groups.faces += held.faces;
  builder.part_groups.corners += held.corners;
  if (!built.build.errors.empty()) {
    report_problems(name, part, line, built, builder);
    return std::nullopt;
  }
  return keep(std::move(built.build), elsewhere);
}

// Names the creature already has take no new room, so only unknown ones are counted. A mirrored
// attach adds the mesh twice and may add bones.
Growth growth_of(const PartBuild& part, bool mirror, const CreatureBuilder& builder) {
  const auto is_new = [](const auto& found) { return !found.has_value(); };
  Growth growth{.faces = part.faces, .corners = part.corners};
  growth.materials = static_cast<std::size_t>(
      std::ranges::count_if(part.materials, [&](const mxops::Material& material) {
        return is_new(builder.find_material(material.name));
      }));
  growth.regions =
      static_cast<std::size_t>(std::ranges::count_if(part.regions, [&](const std::string& region) {
        return is_new(builder.find_region(region));
      }));
  if (mirror) {
    growth.faces *= 2;
    growth.corners *= 2;
    // `append_with_twin` mirrors the skeleton as a whole, so the count is not limited to the bone
    // attached to.
    growth.bones = builder.skeleton.missing_twins();
  }
  return growth;
}

// The part's mesh with the creature's indices of its materials and regions, by name.
mxops::Mesh adopt_names(const PartBuild& part, CreatureBuilder& builder) {
  std::vector<std::uint16_t> materials;
  std::vector<std::uint16_t> regions;
  // If the creature already has a material of this name, that one is used, even if the part gives
  // it other values.
  for (const mxops::Material& material : part.materials)
    materials.push_back(builder.material_index(material));
  for (const std::string& region : part.regions) regions.push_back(builder.region_index(region));
  // A copy, because the kept mesh must stay numbered by the part's own lists for the next attach.
  mxops::Mesh mesh = part.mesh;
  for (mxops::Face& face : mesh.faces) {
    face.material = materials[face.material];
    if (has_region(face)) face.region = regions[face.region];
  }
  return mesh;
}

Piece hang_on_bone(mxops::Mesh mesh, const Attachment& attachment, const Float3& head) {
  const mxops::Matrix3 rotation = mxops::rotation_deg(attachment.rotate);
  // The scale and rotation work about the part's origin, which then lands on the bone's head. `at`
  // is added last, so it is neither scaled nor turned.
  for (Float3& p : mesh.positions)
    p = mxops::rotated(rotation, attachment.scale * p) + head + attachment.at;
  // An odd number of negative scales turns the mesh inside out, so its faces are reversed. Scale
  // -1 1 1 is a reflection; -1 -1 1 is only a half turn and needs no reversal.
  const auto flips = std::ranges::count_if(attachment.scale, [](float s) { return s < 0.0f; });
  if (flips % 2 == 1) mesh.reverse_all();
  // Every position follows this one bone in full; the second bone keeps weight 0.
  std::vector<SkinWeights> skin(mesh.positions.size(), {{attachment.bone, 1.0f}});
  return {std::move(mesh), std::move(skin)};
}

}  // namespace

Result<void> run_attach(Arguments& args, std::size_t line, CreatureBuilder& builder) {
  OPTEXT_TRY(const Attachment attachment, read_attachment(args));
  const auto found = builder.parts.find(attachment.part);
  if (found == builder.parts.end())
    return fail("there is no part named \"{}\" above", attachment.part);
  Part& part = found->second;
  // The flag is set whatever the outcome, so a part with problems is not built and reported again.
  if (!std::exchange(part.built, true))
    part.build = first_build(attachment.part, part, line, builder);
  // Succeeds without adding anything, since the problems were already reported.
  if (!part.build) return {};

  PartBuild& build = *part.build;
  // Has to come before `adopt_names`, which enters names in the builder without asking for room.
  if (auto room = builder.check_room(growth_of(build, attachment.mirror, builder)); !room) {
    // Only the mesh goes. The counts and name lists stay, so the next attach can be checked for
    // room without a rebuild.
    if (!build.attached) {
      build.mesh = {};
      build.kept = false;
    }
    return room;
  }
  if (!build.kept) {
    // The fresh result has `kept` set by default, so the attaches after this one reuse it.
    build = keep(build_lines(part, builder, build.groups_elsewhere).build, build.groups_elsewhere);
  }
  // From now on the mesh stays, even when a later attach finds no room.
  build.attached = true;

  Piece piece =
      hang_on_bone(adopt_names(build, builder), attachment, builder.skeleton[attachment.bone].head);
  if (attachment.mirror) {
    builder.append_with_twin(piece);
  } else {
    builder.append_piece(std::move(piece));
  }
  return {};
}

}  // namespace cxops
