#include "interpreter/state.h"

namespace mxops {

optext::Failure too_many_corners() {
  return fail("that makes more than {} face corners", max_corners);
}

Result<void> check_size(std::uint64_t faces, std::uint64_t corners) {
  if (faces > max_faces) return fail("that makes more than {} faces", max_faces);
  if (corners > max_corners) return too_many_corners();
  return {};
}

Result<void> check_room(const Mesh& target, const Mesh& addition) {
  return check_size(target.faces.size() + addition.faces.size(),
                    target.corners.size() + addition.corners.size());
}

}  // namespace mxops
