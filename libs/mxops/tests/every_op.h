// A canonical document that builds without problems and uses every op and every option.
#pragma once

#include <string_view>

namespace mxops {

inline constexpr std::string_view every_op = R"(mxop 1
param plain 0.25
param ranged 0.5 0 1
param copies 3 1 9 2
texture art/props.pxop
mat stone #8a8f99
mat glass #20406080 rough 0.1 metal 0.5 cull none
mat ink #000000 rough $ranged cull front
group post {
  material glass
  box 0.5 1 0.25 chamfer 0.1 segments 2 uv wall top lid ends rim turn 90 at 1 2 3 smooth 50
  box 1 1 1 tip 0.3 -0.2 top lid flat
  lathe segments 5 caps top arc 10 200 axis x uv wall cut rim turn 180 at 0 1 0 smooth {
    ring 0 0.5
    ring 1 0.4 0.3 offset 0.1 0.2 tilt 5 10 twist 15
  }
}
group empty {
}
sphere 0.5 segments 2
cylinder 0.5 1 segments 6 caps bottom hole 0.2 arc 0 270 axis z
cylinder 0.000000015 123456.7 tip 0.5
cone 0.5 1 segments 5 caps none arc -90 90 axis x
plane 2 3 segments 2 uv floor turn 270
torus 1 0.25 segments 6 sides 4 arc 0 180 axis z
loft caps none axis z front wall {
  ring 0 1
  ring 1 0
}
place post
place post 1 2 3 rotate 10 20 30 scale 1 2 -1 glass>ink stone>glass
place empty scale 2
material ink
subdivide
subdivide 0
noise 0.1 0.7 seed 4294967295 octaves 3
jitter 0.01 seed 300
move 1 0 -1000000
rotate 0 45 0
scale 0.5
scale 1 2 3
mirror z
slice y 2
taper x 1 0.5
twist z 30
bend x 45 toward z
array 2 1 0 0 rotate 0 90 0 scale 0.5
array $copies-1 $plain 0 0
inflate 0.01
smooth 60
flat
tint #ffeedd
gradient y #000000 #ffffff
gradient 1 1 0 #102030 #405060 from -1 to 2
facing 0 1 0 #c4d4a8 #808080 falloff 4
uv box wall top moss turn 90
uv cylinder sides wall axis x
uv planar decal
)";

}  // namespace mxops
