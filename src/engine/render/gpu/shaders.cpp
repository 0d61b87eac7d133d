/*
 * Holds the GLSL for meshes, sky, contact shadows and unlit quads as string constants, joined from
 * macros when the C++ is compiled. The lit, depth and flat vertex stages share one set of inputs
 * and one ToWorld, so a mesh lands in the same place in each. Lamp light is pasted into both lit
 * stages, and VERTEX_LAMPS picks the one that works it out. The lit pair's defines have no
 * defaults: both stages need them, with equal values, right after the version line that opens each
 * source.
 */
#include "engine/render/gpu/shaders.h"

namespace engine::gpu::shaders {

// Locations 4 to 6 carry the top three rows of the instance's matrix, and w of each row is the
// translation: a row (2, 0, 0, 5) takes x = 3 to 2 * 3 + 5 = 11. Directions leave w out, and any
// scale stays in their length, so users of ToWorldDirection must normalise before lighting.
#define QV_INSTANCE_INPUTS                                                                                        \
    "layout(location = 0) in vec3 aPosition;\n"                                                                   \
    "layout(location = 1) in vec3 aNormal;\n"                                                                     \
    "layout(location = 2) in vec2 aUv;\n"                                                                         \
    "layout(location = 3) in vec4 aColor;\n"                                                                      \
    "layout(location = 4) in vec4 aRow0;\n"                                                                       \
    "layout(location = 5) in vec4 aRow1;\n"                                                                       \
    "layout(location = 6) in vec4 aRow2;\n"                                                                       \
    "vec3 ToWorld(vec3 p) { vec4 q = vec4(p, 1.0); return vec3(dot(aRow0, q), dot(aRow1, q), dot(aRow2, q)); }\n" \
    "vec3 ToWorldDirection(vec3 d) { return vec3(dot(aRow0.xyz, d), dot(aRow1.xyz, d), dot(aRow2.xyz, d)); }\n"

// The lamps' light at a point with unit normal n. Shared by both stages: per pixel, or per vertex for meshes
// fine enough that a lamp metres away lights their vertices as it would their pixels. LAMPS is a constant
// so that the loop unrolls into plain uniform reads; unused slots hold black lamps.
#define QV_LAMP_LIGHT                                                                      \
    "#if LAMPS > 0\n"                                                                      \
    "uniform highp vec4 uLightPosition[LAMPS];\n" /* xyz, 1 / range^2 */                   \
    "uniform highp vec4 uLightColor[LAMPS];\n"    /* rgb * intensity */                    \
    "uniform highp vec4 uLightSpot[LAMPS];\n"     /* direction, cosine of the half cone */ \
    "#endif\n"                                                                             \
    "highp vec3 LampLight(highp vec3 p, highp vec3 n) {\n"                                 \
    "    highp vec3 sum = vec3(0.0);\n"                                                    \
    "#if LAMPS > 0\n"                                                                      \
    "    for (int i = 0; i < LAMPS; ++i) {\n"                                              \
    "        highp vec3 d = uLightPosition[i].xyz - p;\n"                                  \
    "        highp float distance2 = max(dot(d, d), 1e-4);\n"                              \
    "        highp float fade = clamp(1.0 - distance2 * uLightPosition[i].w, 0.0, 1.0);\n" \
    "        highp vec3 l = d * inversesqrt(distance2);\n"                                 \
    "        highp float wrap = clamp((dot(n, l) + 0.3) * (1.0 / 1.3), 0.0, 1.0);\n"       \
    "        highp float k = wrap * fade * fade;\n" QV_SPOT_CONE                           \
    "        sum += uLightColor[i].rgb * k;\n"                                             \
    "    }\n"                                                                              \
    "#endif\n"                                                                             \
    "    return sum;\n"                                                                    \
    "}\n"
// Spot cones cost every lamp a smoothstep: compiled in only while a spot lamp is in view.
#define QV_SPOT_CONE                                                                            \
    "#if SPOTS\n"                                                                               \
    "        highp float c = uLightSpot[i].w;\n"                                                \
    "        if (c > -1.5) k *= smoothstep(c, mix(c, 1.0, 0.3), dot(-l, uLightSpot[i].xyz));\n" \
    "#endif\n"

// The UV transform is scale in xy and offset in zw: (2, 2, 0.5, 0) takes (0.25, 0.5) to (1, 1).
// vNormal goes out unnormalised because interpolation would shorten it anyway; LampLight needs a
// unit normal, so that call makes its own. A lamp fades by the square of 1 - distance^2 / range^2:
// at 5 m with range 10 that is 0.75^2, about 0.56. Its light wraps past the edge, so a surface
// edge-on to the lamp still gets 0.3 / 1.3, about 0.23.
const char* const kLitVertex = "#version 300 es\n" QV_INSTANCE_INPUTS R"(
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#if VERTEX_LAMPS
out vec3 vLamps;
)" QV_LAMP_LIGHT R"(
#endif
void main() {
    vec3 world = ToWorld(aPosition);
    vec3 normal = ToWorldDirection(aNormal);
    vWorld = world;
    vNormal = normal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
#if VERTEX_LAMPS
    vLamps = LampLight(world, normalize(normal));
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Ambient light runs from the ground tint for normals pointing down to the sky tint for those
// pointing up. Points outside the shadow map, or past its far end, count as lit. Any SHADOW_TAPS
// above 0 other than 1 takes four lookups. The factor 1.442695 is 1 / ln 2, which turns exp2 into
// exp. Shoulder leaves values up to 0.8 alone and leaves that point with slope 1, so no band
// shows: 1.0 becomes 0.9, and 1.8 about 0.97. Emission is added after it, hence the last min.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uSunToward;
uniform vec3 uSunColor;
uniform vec3 uSkyTint;
uniform vec3 uGroundTint;
#if VERTEX_LAMPS
in vec3 vLamps;
#else
)" QV_LAMP_LIGHT R"(
#endif
#if SHADOW_TAPS > 0
uniform mat4 uShadowMatrix;
uniform float uNormalBias;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uReceiveShadows;
// The lookup point is worked out per pixel, not per vertex: a software rasteriser shades vertices on the one
// thread that feeds the others, and pixels on all of them.
float SunShadow(vec3 n) {
    vec3 at = (uShadowMatrix * vec4(vWorld + n * uNormalBias, 1.0)).xyz;
    if (uReceiveShadows <= 0.0 || at.z >= 1.0 || any(lessThan(at.xy, vec2(0.0))) ||
        any(greaterThan(at.xy, vec2(1.0))))
        return 1.0;
    float sum;
#if SHADOW_TAPS == 1
    sum = texture(uShadowMap, at);  // one filtered lookup already blends four texels
#else
    float o = 0.75 * uShadowTexel;
    sum = texture(uShadowMap, vec3(at.xy + vec2(-o, -o), at.z));
    sum += texture(uShadowMap, vec3(at.xy + vec2(o, -o), at.z));
    sum += texture(uShadowMap, vec3(at.xy + vec2(-o, o), at.z));
    sum += texture(uShadowMap, vec3(at.xy + vec2(o, o), at.z));
    sum *= 0.25;
#endif
    return mix(1.0, sum, uReceiveShadows);
}
#endif
// Keeps bright lamps and highlights from clipping to flat white.
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0) * 5.0;
    return min(c, 0.8) + 0.2 * over / (1.0 + over);
}
void main() {
    vec4 albedo = uBaseColor * vColor * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    vec3 light = mix(uGroundTint, uSkyTint, n.y * 0.5 + 0.5);
    float facing = dot(n, uSunToward);
    float shadow = 1.0;
#if SHADOW_TAPS > 0
    if (facing > 0.0) shadow = SunShadow(n);  // surfaces turned away need no lookup
#endif
    light += uSunColor * (max(facing, 0.0) * shadow);
#if VERTEX_LAMPS
    light += vLamps;
#else
    light += LampLight(vWorld, n);
#endif
    vec3 v = normalize(uEye - vWorld);
    vec3 h = normalize(uSunToward + v);
    // exp(e (x - 1)) is x^e where highlights are (x near 1), for one exponential instead of pow's two steps.
    float highlight = exp2(mix(8.0, 96.0, uSmoothness) * 1.442695 * (dot(n, h) - 1.0)) * uSmoothness * 0.45 * shadow;
    // Emission stays as given: a sign lit in pure red reads pure red.
    vec3 color = Shoulder(albedo.rgb * light + uSunColor * highlight) + uEmission;
    fragColor = vec4(min(color, 1.0), albedo.a);
}
)";

// The position goes through the same ToWorld as in kLitVertex, so a caster's depth is taken where
// its lit surface lies. uViewProjection is the view of the depth pass, not the camera's.
const char* const kDepthVertex = "#version 300 es\n" QV_INSTANCE_INPUTS R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(ToWorld(aPosition), 1.0); }
)";

// Depth is written without any help from the shader, but an ES program does not link without a
// fragment stage. No texture is read, so a caster counts as solid over its whole mesh.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes each corner back to the world on the near and the far plane; the difference is the view
// direction. It is left unnormalised, since unit vectors at the corners would interpolate to wrong
// directions between them. With z = w the sky lies at depth 1, so over a depth buffer cleared to 1
// it needs a test that lets equal depth pass.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 a = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 b = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The power 0.55 lifts the colour quickly above the horizon: at d.y = 0.25 it is already about
// 0.47 of the way to the zenith. Below the horizon the ground colour is reached at d.y = -0.2. The
// branch and the max keep pow from a negative base, which GLSL leaves undefined. The sun is a
// tight disc plus a wide halo, together 0.92 of uSunColor at its middle.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunToward;
uniform vec3 uSunColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 c = d.y >= 0.0 ? mix(uHorizon, uZenith, pow(d.y, 0.55)) : mix(uHorizon, uGround, min(-d.y * 5.0, 1.0));
    float glow = max(dot(d, uSunToward), 0.0);
    c += uSunColor * (pow(glow, 600.0) * 0.8 + pow(glow, 12.0) * 0.12);
    fragColor = vec4(min(c, 1.0), 1.0);
}
)";

// Uses the slots of the instance rows, but not as a matrix: the places that would be zero carry
// the shape. Ids 0 to 3 give the corners in triangle strip order. The quad lies level at height
// aRow1.w and cannot turn; x scale 2 at x = 10 spans 8 to 12.
const char* const kBlobVertex = R"(#version 300 es
layout(location = 4) in vec4 aRow0;  // x scale, 0, 0, x
layout(location = 5) in vec4 aRow1;  // core share x, strength, core share z, y
layout(location = 6) in vec4 aRow2;  // 0, 0, z scale, z
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec3 vShape;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, gl_VertexID >= 2 ? 1.0 : -1.0);
    vLocal = corner;
    vShape = aRow1.xyz;
    vec3 world = vec3(aRow0.x * corner.x + aRow0.w, aRow1.w, aRow2.z * corner.y + aRow2.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// q is 0 inside the core and 1 at the quad's edge: with core 0.6, a point at 0.8 gives 0.5, where
// half the strength is left. The lower bound of 1e-3 avoids a division by zero when the core fills
// the quad. The last factor also dims the core itself, from 1 in the middle towards about 0.55 at
// the corners. The result is black with alpha, so it needs blending.
const char* const kBlobFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec3 vShape;
out vec4 fragColor;
void main() {
    // A rounded rectangle: full inside the footprint, fading out over the margin.
    vec2 core = vShape.xz;
    vec2 q = max(abs(vLocal) - core, 0.0) / max(1.0 - core, vec2(1e-3));
    float d = length(q);
    float a = vShape.y * (1.0 - smoothstep(0.0, 1.0, d)) * (0.55 + 0.45 * (1.0 - length(vLocal / 1.42)));
    fragColor = vec4(0.0, 0.0, 0.0, clamp(a, 0.0, 1.0));
}
)";

// Places the mesh as kLitVertex does, so that the flat colour covers the pixels of the lit
// surface.
const char* const kFlatVertex = "#version 300 es\n" QV_INSTANCE_INPUTS R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(ToWorld(aPosition), 1.0); }
)";

const char* const kFlatFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
uniform vec4 uColor;
void main() { fragColor = uColor; }
)";

// Locations 1 and 2 hold UV and colour here, unlike in the mesh shaders, and there are no instance
// rows: positions must already be in world space.
const char* const kUnlitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// An alpha of 0.002 is below one step of an 8-bit channel (1 / 255, about 0.004), so dropping such
// pixels changes nothing visible and keeps them from writing depth. The colour is not multiplied
// by alpha, which the blend state has to match.
const char* const kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

#undef QV_INSTANCE_INPUTS
#undef QV_LAMP_LIGHT
#undef QV_SPOT_CONE

}  // namespace engine::gpu::shaders
