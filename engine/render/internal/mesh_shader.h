/*
 * Holds the GLSL for meshes, from instanced vertices to shaded, fogged pixels. The vertex stage
 * places each copy and prepares its normal, fog share and shadow position; the fragment stage
 * applies texture, light, glow and fog as the three switches allow. Colour is multiplied by alpha
 * early on, and each later addition is scaled by alpha too. MeshPass::SetUniforms supplies the
 * uniforms by name, so a renamed one would silently go unset.
 */
#pragma once

#include <string_view>

/// The shaders of meshes. TEXTURED, LIT and SHADOWED are defined as 0 or 1 ahead of them.
namespace engine::render {

// Locations 0 to 3 must match MeshStore::Bind, and 4 to 9 the layout of MeshInstance. Positions
// arrive as three floats; GL fills in w as 1, which lets the fourth element of each row move the
// mesh. Normals go through the cofactors of the matrix, so they stay perpendicular under uneven
// scale, and the sign of the determinant turns them back for mirrored copies. Without perspective,
// the direction to the eye is the same everywhere.
inline constexpr std::string_view kMeshVertexShader = R"(
uniform mat4 viewProjection;
uniform mat4 shadowLookup;
uniform float shadowTexelUnits;
uniform vec3 eye;
uniform vec3 viewDirection;
uniform float perspective;
uniform vec2 fogRamp;
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 toWorldRows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 glowAndGloss;
layout(location = 9) in vec2 textureOffset;
out vec4 vColor;
out vec4 vNormalAndFog;
out vec3 vToEye;
out vec3 vShadow;
out vec2 vUv;
flat out vec4 vGlowAndGloss;

void main() {
    vec3 world = position * toWorldRows;
    gl_Position = viewProjection * vec4(world, 1.0);

    mat3 rows = mat3(toWorldRows);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 worldNormal = normalize(normal * cofactors) * sign(dot(rows[0], cofactors[0]));

    vColor = color * tint;
    vColor.rgb *= vColor.a;
    vNormalAndFog = vec4(worldNormal, dot(world - eye, viewDirection) * fogRamp.x + fogRamp.y);
    vToEye = mix(-viewDirection, eye - world, perspective);
    // Looking the shadow up just above the surface keeps the surface from shading itself.
    vShadow = (shadowLookup * vec4(world + worldNormal * shadowTexelUnits * 1.5, 1.0)).xyz;
    vUv = uv + textureOffset;
    vGlowAndGloss = glowAndGloss;
})";

// SunShare averages three shadow lookups: with one fully blocked and a strength of 0.6, 0.8 of the
// sun remains. Shadows fade out near the map's border, so that they do not end in a hard line;
// 0.01 from it they are at 0.3. Normals are flipped on back faces for the sake of two-sided
// materials. Over-bright diffuse light is divided by its largest channel: (0.5, 1, 2) becomes
// (0.25, 0.5, 1), which keeps the hue.
inline constexpr std::string_view kMeshFragmentShader = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform float shadowStrength;
uniform float shadowTexel;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 fogColor;
in vec4 vColor;
in vec4 vNormalAndFog;
in vec3 vToEye;
in vec3 vShadow;
in vec2 vUv;
flat in vec4 vGlowAndGloss;
out vec4 result;

float SunShare() {
#if SHADOWED
    vec3 place = vec3(vShadow.xy, min(vShadow.z, 1.0));
    float lit = (texture(shadowMap, place + vec3(0.85, 0.2, 0.0) * shadowTexel) +
                 texture(shadowMap, place + vec3(-0.6, 0.65, 0.0) * shadowTexel) +
                 texture(shadowMap, place + vec3(-0.25, -0.85, 0.0) * shadowTexel)) / 3.0;
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float withinMap = clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 30.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * withinMap * shadowStrength;
#else
    return 1.0;
#endif
}

vec3 Shade(vec4 surface) {
    vec3 normal = normalize(gl_FrontFacing ? vNormalAndFog.xyz : -vNormalAndFog.xyz);
    vec3 toEye = normalize(vToEye);
    float gloss = vGlowAndGloss.a;
    float sunShare = SunShare();

    // The sun wraps a little way round, and a faint light from the viewer models what it leaves dark.
    float sunFacing = clamp(dot(normal, toSun) * 0.9 + 0.1, 0.0, 1.0);
    float eyeFacing = clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (0.75 + 0.3 * eyeFacing);
    vec3 diffuse = surface.rgb * (ambient + sunColor * (0.88 * sunFacing * sunShare));
    // Clipping each channel alone would turn a bright blue into cyan.
    diffuse /= max(max(diffuse.r, diffuse.g), max(diffuse.b, 1.0));

    // A rational curve that looks like a power, at a fraction of its cost.
    float tightness = 6.0 + 220.0 * gloss * gloss;
    float offMirror = 1.0 - dot(normal, normalize(toSun + toEye));
    float spot = 1.0 / (1.0 + tightness * offMirror * (0.5 + tightness * offMirror));
    float highlight = spot * gloss * (0.35 + 0.85 * gloss) * min(sunFacing * 4.0, 1.0) * sunShare * sunShare;

    float grazing = 1.0 - eyeFacing;
    float sheen = grazing * grazing * grazing * gloss * gloss * (0.55 + 0.35 * normal.y);
    return diffuse + (sunColor * highlight + skyLight * sheen) * surface.a;
}

void main() {
    vec4 surface = vColor;
#if TEXTURED
    surface *= texture(picture, vUv, -0.5);
#endif
#if LIT
    surface.rgb = Shade(surface);
#endif
    vec3 color = surface.rgb + vGlowAndGloss.rgb * surface.a;
    result = vec4(mix(color, fogColor * surface.a, clamp(vNormalAndFog.w, 0.0, 1.0)), surface.a);
})";

}  // namespace engine::render
