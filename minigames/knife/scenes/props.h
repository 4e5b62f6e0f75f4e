#pragma once

#include "engine/core/template.h"
#include "engine/render/particles.h"

namespace KunaiThrow {

/// The radius of every log, in its own units, which are a quarter of the world's.
inline constexpr float kLogRadius = 4.8f;
inline constexpr int kLogSortOrder = 10;

/// The pictures of the knives, the default one first.
inline constexpr const char* kKnifePictures[] = {"knife/steel",  "knife/dart",  "knife/sabre",
                                                 "knife/ember",  "knife/frost", "knife/carrot",
                                                 "knife/pencil", "knife/royal"};

engine::Template KnifeTemplate(const std::string& picture);
engine::Template AppleTemplate();
engine::ParticleEffect Sparks();
engine::ParticleEffect Shockwave();

}  // namespace KunaiThrow
