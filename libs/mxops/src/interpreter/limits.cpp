/*
 * Turns a proposed mesh size into success or a refusal, and leaves the state as it was. check_room
 * adds up the target and the addition, and check_size tests that sum against the limits of one
 * mesh before the totals shared by groups.
 */
#include "interpreter/state.h"

namespace mxops {

optext::Failure too_many_corners() {
  return fail("that makes more than {} face corners", max_corners);
}

Result<void> check_groups_total(const BuildState& state, std::uint64_t faces,
                                std::uint64_t corners) {
  if (!state.open_group) return {};
  // `faces` is the open group's whole new size: with 10 held, 4 in the group and 2 to add, this
  // tests 10 + 6.
  if (state.groups_held.faces + faces > max_group_faces) {
    return fail("the groups hold at most {} faces in all", max_group_faces);
  }
  if (state.groups_held.corners + corners > max_group_corners) {
    return fail("the groups hold at most {} face corners in all", max_group_corners);
  }
  return {};
}

Result<void> check_size(const BuildState& state, std::uint64_t faces, std::uint64_t corners) {
  if (faces > max_faces) return fail("that makes more than {} faces", max_faces);
  if (corners > max_corners) return too_many_corners();
  return check_groups_total(state, faces, corners);
}

Result<void> check_room(const BuildState& state, const Mesh& addition) {
  const Mesh& target = state.target();
  return check_size(state, target.faces.size() + addition.faces.size(),
                    target.corners.size() + addition.corners.size());
}

}  // namespace mxops
