#include <mxops/build.h>

#include <algorithm>
#include <set>

#include "geometry_ops.h"

namespace cxops {
namespace {

using namespace mxops::vector_operators;
using mxops::Float3;

struct Attachment {
  std::string_view part;
  BoneIndex bone = 0;
  Float3 at{};
  Float3 rotate{};
  Float3 scale = mxops::unit_scale;
  bool mirror = false;
};

Float3 read_scale(Arguments& args) {
  const float x = args.number("a scale");
  if (const auto y = args.optional_number()) return {x, *y, args.number("scale X Y Z")};
  return {x, x, x};
}

Result<Attachment> read_attachment(Arguments& args) {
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

// Reports the part's problems on its own lines, and those of the prefix on the `attach` line.
std::optional<mxops::Build> build_part(std::string_view name, const Part& part, std::size_t line,
                                       CreatureBuilder& builder) {
  std::vector<std::string_view> lines(builder.prefix_lines.begin(), builder.prefix_lines.end());
  const std::size_t prefix = lines.size();
  lines.insert(lines.end(), part.lines.begin(), part.lines.end());

  auto build = mxops::build_text(optext::join(lines, "\n"));
  if (build) return std::move(*build);
  for (const optext::LineError& error : build.error()) {
    builder.report(error.line < prefix ? line : part.first_line + (error.line - prefix),
                   optext::format("part {}: {}", name, error.message));
  }
  return std::nullopt;
}

// A build whose only `mat` line lies in a turned-off block has no materials at all.
const mxops::Material& material_of(const mxops::Face& face, const mxops::Build& build) {
  static const mxops::Material fallback;
  return face.material < build.materials.size() ? build.materials[face.material] : fallback;
}

bool has_region(const mxops::Face& face) { return face.region != mxops::FaceStyle::no_region; }

Growth growth_of(const mxops::Build& build, bool mirror, const CreatureBuilder& builder) {
  std::set<std::string_view> materials;
  std::set<std::string_view> regions;
  for (const mxops::Face& face : build.mesh.faces) {
    materials.insert(material_of(face, build).name);
    if (has_region(face)) regions.insert(build.region_names[face.region]);
  }
  std::erase_if(materials, [&](auto name) { return builder.find_material(name).has_value(); });
  std::erase_if(regions, [&](auto name) { return builder.find_region(name).has_value(); });

  Growth growth{.materials = materials.size(), .regions = regions.size()};
  growth.count(build.mesh);
  if (mirror) {
    growth.count(build.mesh);
    growth.bones = builder.skeleton.missing_twins();
  }
  return growth;
}

// Gives the faces the creature's indices of their materials and regions, by name.
void adopt_names(mxops::Build& build, CreatureBuilder& builder) {
  for (mxops::Face& face : build.mesh.faces) {
    face.material = builder.material_index(material_of(face, build));
    if (has_region(face)) face.region = builder.region_index(build.region_names[face.region]);
  }
}

Piece hang_on_bone(mxops::Mesh mesh, const Attachment& attachment, const Float3& head) {
  const mxops::Matrix3 rotation = mxops::rotation_deg(attachment.rotate);
  for (Float3& p : mesh.positions)
    p = mxops::rotated(rotation, attachment.scale * p) + head + attachment.at;
  const auto flips = std::ranges::count_if(attachment.scale, [](float s) { return s < 0.0f; });
  if (flips % 2 == 1) mesh.reverse_all();
  std::vector<SkinWeights> skin(mesh.positions.size(), {{attachment.bone, 1.0f}});
  return {std::move(mesh), std::move(skin)};
}

}  // namespace

Result<void> run_attach(Arguments& args, std::size_t line, CreatureBuilder& builder) {
  OPTEXT_TRY(const Attachment attachment, read_attachment(args));
  const auto part = builder.parts.find(attachment.part);
  if (part == builder.parts.end())
    return fail("there is no part named \"{}\" above", attachment.part);
  auto build = build_part(attachment.part, part->second, line, builder);
  if (!build) return {};
  OPTEXT_CHECK(builder.check_room(growth_of(*build, attachment.mirror, builder)));

  adopt_names(*build, builder);
  Piece piece =
      hang_on_bone(std::move(build->mesh), attachment, builder.skeleton[attachment.bone].head);
  if (attachment.mirror) {
    builder.append_with_twin(piece);
  } else {
    builder.append_piece(std::move(piece));
  }
  return {};
}

}  // namespace cxops
