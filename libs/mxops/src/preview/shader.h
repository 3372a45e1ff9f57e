// The preview's lighting: a metallic-roughness surface as Blinn-Phong, under one light and an
// ambient that runs from the ground's colour to the sky's.
#pragma once

#include <mxops/preview.h>

namespace mxops::preview {

class Shader {
 public:
  Shader(const PreviewLight& light, const Float3& toward_viewer)
      : light_(light),
        colour_(light.colour * light.intensity),
        toward_light_(direction_of(light)),
        toward_viewer_(toward_viewer),
        halfway_(normalised(toward_light_ + toward_viewer)) {}

  // Each channel from 0 to 1, or above where it is too bright to show.
  Float3 shade(const Float3& normal, const Float3& base, float roughness, float metallic) const {
    const float metal = clamp_unit(metallic);
    const float sheen = dielectric_reflectance * (1.0f - metal);
    const Float3 reflectance = base * metal + Float3{sheen, sheen, sheen};
    const Float3 diffuse = base * (1.0f - metal);

    const float facing = dot(normal, toward_light_);
    const float wrapped = facing * 0.5f + 0.5f;
    const Float3 ambient = ambient_from(normal[1]);
    Float3 mirrored = ambient;
    float glint = 0.0f;
    if (light_.specular) {
      mirrored = ambient_from(2.0f * dot(normal, toward_viewer_) * normal[1] - toward_viewer_[1]);
      glint = blinn_phong(facing, dot(normal, halfway_), clamp_unit(roughness));
    }
    return (mirrored * (1.0f - 0.6f * roughness) * 1.6f + colour_ * glint) * reflectance +
           (colour_ * (wrapped * wrapped) + ambient) * diffuse;
  }

 private:
  static constexpr float dielectric_reflectance = 0.04f;

  static Float3 direction_of(const PreviewLight& light) {
    const SinCos around = sin_cos_deg(light.azimuth);
    const SinCos up = sin_cos_deg(light.elevation);
    return normalised({around.sin * up.cos, up.sin, around.cos * up.cos});
  }

  // The highlight, from the normal's cosines with the light and with the halfway vector.
  static float blinn_phong(float facing, float alignment, float roughness) {
    if (!(facing > 0.0f && alignment > 0.0f)) return 0.0f;
    const float squared = roughness * roughness;
    const float exponent =
        std::clamp(2.0f / std::max(squared * squared, 0.0001f) - 2.0f, 1.0f, 8192.0f);
    const float normalisation = std::min((exponent + 8.0f) / 25.0f, 6.0f);
    return facing * normalisation * std::pow(alignment, exponent);
  }

  // For a direction of that height.
  Float3 ambient_from(float up) const {
    return blend(light_.ground, light_.sky, clamp_unit(up * 0.5f + 0.5f));
  }

  PreviewLight light_;
  Float3 colour_;
  Float3 toward_light_;
  Float3 toward_viewer_;
  Float3 halfway_;
};

}  // namespace mxops::preview
