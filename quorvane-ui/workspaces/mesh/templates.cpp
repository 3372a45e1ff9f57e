/*
 * Holds the tables behind the mesh workspace's add menus: a label, the text or keyword it stands
 * for, and a help line. The header must be included here, since its extern declarations give these
 * const arrays external linkage. Each array's size is written both there and here and must match
 * its rows: a row too many does not compile, but one too few leaves a blank entry at the end. The
 * op texts are plain strings that are parsed only when used, so a mistyped op still compiles.
 */
#include "workspaces/mesh/templates.h"

namespace quorvane {

const std::array<OpTemplate, 12> SHAPE_OPS = {{
    {"Box", "box 1 1 1 chamfer 0.05", "A box; chamfer bevels its edges (more segments round them)"},
    {"Sphere", "sphere 0.5", "A sphere of even triangles"},
    {"Cylinder", "cylinder 0.25 1",
     "A cylinder; caps sets which ends are closed, segments 6 flat makes a prism"},
    {"Pipe", "cylinder 0.25 1 hole 0.2",
     "A cylinder with a hole through it: hole is the inner radius"},
    {"Half cylinder", "cylinder 0.3 1 segments 8 arc 0 180 axis x",
     "Lying along X, its upper half: a chest's lid. arc FROM TO cuts any share of the round"},
    {"Tipped prism", "cylinder 0.12 0.6 segments 6 tip 0.1 0.1 flat",
     "A limb segment: tip T [B] draws its ends to points instead of caps, to tuck inside the next "
     "part so a bend shows no gap (box takes tip too)"},
    {"Cone", "cone 0.5 1", "A cone, point up"},
    {"Plane", "plane 2 2", "A flat plane in XZ, facing up, with open edges"},
    {"Torus", "torus 0.5 0.15", "A ring around Y"},
    {"Arch", "torus 0.3 0.04 segments 12 sides 6 arc 0 180 axis z",
     "Half a torus standing up: a handle, an arch"},
    {"Lathe", "lathe segments 16 {\nring 0 0.3\nring 0.5 0.2\nring 1 0.25\n}",
     "Round rings swept into a shape: ring Y RADIUS, each with offset, tilt and twist. Rings may "
     "run back down, for a wall"},
    {"Loft", "loft {\nring 0 0.5\nring 0.5 0.4\nring 1 0.5 0.3\n}",
     "Rectangular rings swept into a shape: ring Y WIDTH [DEPTH], each with offset, tilt and "
     "twist"},
}};

// Move, rotate and scale start at values that change nothing, ready to be edited, while the others
// show an effect at once. Order in the document matters, since these act on what has been built so
// far: a slice has to stand before the bend or twist that needs its rings. In the ring array the
// count and the angle belong together: 8 times 45° closes the circle, and 6 copies would need 60°.
const std::array<OpTemplate, 18> MODIFY_OPS = {{
    {"Subdivide", "subdivide",
     "One level of Catmull–Clark: every face becomes quads and the surface smooths"},
    {"Noise", "noise 0.05 0.5 seed 1 octaves 2",
     "Smooth bumps along the normals; another seed, other bumps"},
    {"Jitter", "jitter 0.01 seed 1", "Every vertex nudged by gaussian noise"},
    {"Smooth", "smooth", "Shade everything built so far smooth"},
    {"Flat", "flat", "Shade everything built so far flat"},
    {"Move", "move 0 0 0", "Move everything built so far"},
    {"Rotate", "rotate 0 0 0", "Turn everything built so far: degrees about X, then Y, then Z"},
    {"Scale", "scale 1", "Scale everything built so far"},
    {"Mirror X", "mirror x", "Add it mirrored left to right, welded: model one half"},
    {"Mirror Y", "mirror y", "Add it mirrored top to bottom, welded"},
    {"Mirror Z", "mirror z", "Add it mirrored front to back, welded"},
    {"Slice", "slice y 8",
     "Cut every face across Y into 8 slabs: rings for a bend, twist or taper to work with"},
    {"Taper", "taper y 1 0.5",
     "Narrow it toward the top: scaled across Y, 1 at the bottom to 0.5 at the top"},
    {"Twist", "twist y 90",
     "Turn it about Y, none at the bottom to 90° at the top (slice it first)"},
    {"Bend", "bend y 45",
     "Curve its height into a 45° arc toward +X; toward z for another way (slice it first)"},
    {"Array", "array 4 1 0 0", "4 in a row, each 1 along X from the one before"},
    {"Ring array", "array 8 rotate 0 45 0",
     "8 around the Y axis, each turned 45° about the origin: build the one off centre"},
    {"Inflate", "inflate 0.02", "Every corner pushed out along its normal: fatter, the same shape"},
}};

// White leaves a colour as it is, so the darker grey in a row decides where the shading falls.
// With one colour, `facing` tints the faces that point along the direction and leaves the opposite
// ones alone; with two, the second goes to the opposite faces.
const std::array<OpTemplate, 6> PAINT_OPS = {{
    {"Darker below", "gradient y #6a6a6a #ffffff",
     "A gradient up the model: darker at its bottom, unchanged at its top"},
    {"Gradient along X", "gradient x #ffffff #a0a0a0", "A gradient from one side to the other"},
    {"Gradient along a direction", "gradient 1 1 0 #ffffff #a0a0a0",
     "A gradient along any direction"},
    {"Darker underside", "facing 0 -1 0 #707070",
     "Faces pointing down darker, sides half way, tops unchanged: a soft ambient look"},
    {"Lit from above", "facing 0 1 0 #ffffff #9a9a9a",
     "Faces pointing up full colour, faces pointing down darker"},
    {"Tint", "tint #ffe8d0", "Multiply every vertex colour by one colour"},
}};

// The keyword is only one word of a `uv` line, unlike the whole texts above, so it cannot be
// inserted as it stands: the rest of the line has to be put around it.
const std::array<TextureMap, 3> TEXTURE_MAPS = {{
    {"Box map", "box",
     "Each face into the region along the axis it faces most: every side shows the whole region. "
     "Name parts for their own: top R, sides R, front R…"},
    {"Cylinder map", "cylinder",
     "Around the Y axis, once, the seam closed; the ends flat (ends R for a region of their own, "
     "axis x|z to turn it)"},
    {"Planar map", "planar",
     "Everything seen from the front (axis y: from above), into one region"},
}};

}  // namespace quorvane
