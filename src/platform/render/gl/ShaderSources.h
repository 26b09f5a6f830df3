/*
 * Holds the GLSL text of two pairs of shaders. The first takes its version and switches from a
 * preamble, works out light and a haze ramp per vertex, and finishes the colour per pixel. The
 * second is complete in itself and smooths a picture that is already drawn: its vertex stage needs
 * no buffers, since gl_VertexID gives the corners (0, 0), (2, 0) and (0, 2), which land at -1 and
 * 3 in clip space and so cover the screen.
 */
#pragma once

/// The one pair of shaders that draws everything. `Shader` puts the switches in front of them.
/// Colours stay as the screen shows them, and light is worked out per vertex: a software renderer
/// pays dearly for each instruction per pixel.
namespace platform {

// Bones take three rows each, so bone 2 starts at row 6. With the vector on the left, the product
// with skin is one dot product per row, and the 0 after the normal keeps the bone's shift out of
// it. In a perspective view gl_Position.w is the distance ahead: 50 at a ramp of 0.01 gives 0.5.
// The sky term may go negative, to darken what faces down, but the sun term stops at 0. With
// shadows the sun's share travels apart, so that the pixel stage can dim it alone.
inline constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 boneNumbers;
layout(location = 5) in float secondShare;

uniform mat4 toClip;
uniform mat4 toShadow;
uniform vec4 bones[3 * MAX_BONES];  // The rows of each bone's transform.
// Directions are in the mesh's space, and each light has the material's colour multiplied in.
uniform vec3 towardsSun;
uniform vec3 towardsSky;
uniform vec3 sunLight;
uniform vec4 sideLight;
uniform vec3 skyGain;
uniform vec2 uvOffset;
uniform vec2 hazeRamp;

out vec4 shade;
out vec3 uvAndDepth;
#if SHADOW_TAPS
out vec3 sunShade;
out vec3 shadowPoint;
#endif

void main() {
    vec4 point = position;
    vec3 facing = normal;
#if SKINNED
    ivec2 row = ivec2(boneNumbers) * 3;
    mat3x4 skin = mat3x4(mix(bones[row.x], bones[row.y], secondShare),
                         mix(bones[row.x + 1], bones[row.y + 1], secondShare),
                         mix(bones[row.x + 2], bones[row.y + 2], secondShare));
    point = vec4(position * skin, 1.0);
    facing = normalize(vec4(normal, 0.0) * skin);
#endif
    gl_Position = toClip * point;
    // Depth, unlike the haze that follows from it, blends rightly across a large triangle.
    uvAndDepth = vec3(uv + uvOffset, gl_Position.w * hazeRamp.x + hazeRamp.y);

    shade = color * sideLight;
#if LIT
    shade.rgb += color.rgb * skyGain * dot(facing, towardsSky);
    vec3 sun = color.rgb * sunLight * max(dot(facing, towardsSun), 0.0);
#if SHADOW_TAPS
    sunShade = sun;
    shadowPoint = (toShadow * point).xyz;
#else
    shade.rgb += sun;
#endif
#endif
}
)";

// The order matters: sunlight comes before the texture, which tints it, and haze after emission,
// so that a glow sinks into it too. On emissive surfaces low alpha marks what glows: at strength
// 1, alpha 1 shows none and alpha 0 the pure emission colour. Haze at depth 0.5 is 0.25 with an
// onset of 0 and 0.5 with an onset of 1. The shadow's fade begins about 0.41 from the map's
// centre, where the squared distance is 1/6, and is complete at 0.5. Blended output has its colour
// already multiplied by alpha.
inline constexpr const char* kFragmentShader = R"(
precision highp float;

uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec4 haze;      // Its colour and its onset.
uniform vec4 emission;  // Its colour and its strength.
uniform float coverage;  // 1 hides what is behind, 0 adds to it.

in vec4 shade;
in vec3 uvAndDepth;
#if SHADOW_TAPS
in vec3 sunShade;
in vec3 shadowPoint;
#endif
out vec4 pixel;

#if SHADOW_TAPS
float Sunlit() {
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, shadowPoint);
#else
    vec3 apart = vec3(0.5 * shadowTexel, 0.5 * shadowTexel, 0.0);
    float lit = 0.5 * (texture(shadowMap, shadowPoint + apart) +
                       texture(shadowMap, shadowPoint - apart));
#endif
    // Shadows fade out towards the rim of the map.
    vec2 offCentre = shadowPoint.xy - 0.5;
    return max(lit, clamp(dot(offCentre, offCentre) * 12.0 - 2.0, 0.0, 1.0));
}
#endif

void main() {
    vec4 surface = shade;
#if SHADOW_TAPS
    surface.rgb += sunShade * Sunlit();
#endif
#if TEXTURED
    surface *= texture(picture, uvAndDepth.xy);
#endif
#if CUTOUT
    if (surface.a < 0.5) discard;
#endif
#if EMISSIVE
    surface.rgb = mix(surface.rgb, emission.rgb, emission.a - emission.a * surface.a);
#endif
    // A ramp of zero leaves the surface as it is: a form of its own without haze would be a
    // program more for the driver to keep, for what costs a software renderer little per pixel.
    float depth = min(uvAndDepth.z, 1.0);
    surface.rgb = mix(surface.rgb, haze.rgb, depth * mix(depth, 1.0, haze.a));
#if BLENDED
    pixel = vec4(surface.rgb, coverage) * surface.a;
#else
    pixel = vec4(surface.rgb, 1.0);
#endif
}
)";

/// Copies the picture of a whole screen, drawn with one triangle that covers it.
inline constexpr const char* kSmoothingVertexShader = R"(#version 300 es
out vec2 point;

void main() {
    point = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Blurs each pixel along the edge that runs through it, if any: the stair steps of an edge
/// blend into a slope, while the colours on either side stay apart.
inline constexpr const char* kSmoothingFragmentShader = R"(#version 300 es
precision highp float;

uniform sampler2D picture;
uniform vec2 texel;

in vec2 point;
out vec4 pixel;

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

vec3 At(vec2 offset) {
    return texture(picture, point + offset).rgb;
}

void main() {
    vec3 own = At(vec2(0.0));
    // Taken at a corner of the pixel, each is the mean of the four pixels that meet there.
    float upLeft = Brightness(At(texel * vec2(-0.5, 0.5)));
    float upRight = Brightness(At(texel * vec2(0.5, 0.5)));
    float downLeft = Brightness(At(texel * vec2(-0.5, -0.5)));
    float downRight = Brightness(At(texel * vec2(0.5, -0.5)));
    float middle = Brightness(own);
    float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));

    // Square to the way in which the brightness changes.
    vec2 along = vec2(downLeft + downRight - upLeft - upRight,
                      upRight + downRight - upLeft - downLeft);
    // In whole pixels across the edge, so further along a shallow one; at most four.
    float mean = 0.25 * (upLeft + upRight + downLeft + downRight);
    float across = min(abs(along.x), abs(along.y)) + max(mean * 0.125, 1.0 / 128.0);
    along = clamp(along / across, -4.0, 4.0) * texel;

    vec3 narrow = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec3 wide = 0.5 * narrow + 0.25 * (At(along * -0.5) + At(along * 0.5));
    // The wide mean may reach past the edge into another surface; then the narrow one serves.
    float wideBrightness = Brightness(wide);
    vec3 smoothed = wideBrightness < darkest || wideBrightness > brightest ? narrow : wide;
    // Where little changes, as inside most textures, the picture stays as sharp as it was.
    bool even = brightest - darkest < max(1.0 / 24.0, brightest * 0.125);
    pixel = vec4(even ? own : smoothed, 1.0);
}
)";

}  // namespace platform
