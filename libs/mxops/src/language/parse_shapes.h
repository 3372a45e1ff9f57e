// The parsers of the ops that make surfaces and map them into texture regions.
#pragma once

#include "language/arguments.h"

namespace mxops {

// The number after `smooth`, as an op or as an option.
float read_smooth_angle(Arguments& args);

Op parse_box(Arguments& args);
Op parse_sphere(Arguments& args);
Op parse_cylinder(Arguments& args);
Op parse_cone(Arguments& args);
Op parse_plane(Arguments& args);
Op parse_torus(Arguments& args);
Op parse_lathe(Arguments& args);
Op parse_loft(Arguments& args);
Op parse_ring(Arguments& args);
Op parse_uv(Arguments& args);

}  // namespace mxops
