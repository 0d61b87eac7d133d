// Full-screen passes over the finished 3D picture (declared in shaders.h).
#include "engine/render/gpu/shaders.h"

namespace engine::gpu::shaders {

// One triangle that covers the whole screen without a vertex buffer; the draw must be of three
// vertices. Ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), and vUv (0, 0), (2, 0)
// and (0, 2), so clipping to the screen leaves vUv running from 0 to 1. Two triangles would shade
// some pixels along their shared diagonal twice.
const char* const kScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Rectangles given in pixels, two triangles each, in one draw: they hold the pixels that a scissor of each would
// keep, and vUv there is what the full-screen pass gives.
const char* const kRectsVertex = R"(#version 300 es
uniform vec4 uRects[16];  // low x, low y, high x, high y
uniform vec2 uSize;
out vec2 vUv;
void main() {
    vec4 r = uRects[gl_VertexID / 6];
    int k = gl_VertexID % 6;
    vec2 p = vec2(k == 1 || k == 2 || k == 4 ? r.z : r.x, k == 2 || k == 4 || k == 5 ? r.w : r.y);
    vUv = p / uSize;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rebuilds the view position of a pixel from depth, takes its normal from the screen derivatives
// (turned towards the eye) and counts the samples around it that lie behind the scene. SAMPLES has
// no default and must come in through the defines. Samples turn by the golden angle, and sqrt(f)
// spreads them evenly over the disc. The 0.02 keeps a flat surface from darkening itself, and
// range fades blockers far off in depth: radius 0.5 and a gap of 2 give smoothstep(0.25), about
// 0.16. Empty background returns 1, no darkening.
const char* const kOcclusionFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
out vec4 fragColor;
uniform highp sampler2D uDepth;
uniform mat4 uProjection;
uniform vec2 uDepthToZ;    // view z = uDepthToZ.x / (ndc z - uDepthToZ.y)
uniform vec2 uTanHalf;     // tangent of half the field of view, across and up
float ViewZ(vec2 uv) { return uDepthToZ.x / (texture(uDepth, uv).r * 2.0 - 1.0 - uDepthToZ.y); }
uniform float uRadius;
uniform float uStrength;
vec3 ViewAt(vec2 uv) {
    float z = ViewZ(uv);
    return vec3((uv * 2.0 - 1.0) * uTanHalf * z, z);
}
void main() {
    float depth = texture(uDepth, vUv).r;
    if (depth >= 1.0) { fragColor = vec4(1.0); return; }
    vec3 p = ViewAt(vUv);
    vec3 n = normalize(cross(dFdx(p), dFdy(p)));
    if (dot(n, p) > 0.0) n = -n;
    // A per-pixel turn of the sample pattern; the blur in the application pass hides the noise.
    float turn = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec3 helper = abs(n.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
    vec3 t = normalize(cross(helper, n));
    vec3 b = cross(n, t);
    float occlusion = 0.0;
    for (int i = 0; i < SAMPLES; ++i) {
        float f = (float(i) + 0.5) / float(SAMPLES);
        float angle = turn + float(i) * 2.3999632;
        float r = sqrt(f);
        vec3 k = vec3(cos(angle) * r, sin(angle) * r, sqrt(max(1.0 - f, 0.0)) * 0.7 + 0.15);
        vec3 s = p + (t * k.x + b * k.y + n * k.z) * uRadius * mix(0.3, 1.0, f);
        vec4 c = uProjection * vec4(s, 1.0);
        vec2 uv = c.xy / c.w * 0.5 + 0.5;
        float sceneZ = ViewZ(uv);
        float range = smoothstep(0.0, 1.0, uRadius / max(abs(p.z - sceneZ), 1e-3));
        occlusion += (sceneZ < s.z - 0.02 ? 1.0 : 0.0) * range;
    }
    float ao = 1.0 - uStrength * occlusion / float(SAMPLES);
    fragColor = vec4(ao, ao, ao, 1.0);
}
)";

// Averages four diagonal lookups, 0.75 of uTexel from the middle on each axis, which evens out the
// noise that kOcclusionFragment's per-pixel turn leaves: readings of 1, 1, 0.6 and 0.6 give 0.8.
// The output is the light factor itself and not a shaded picture, so the draw's blend state has to
// bring it into the picture.
const char* const kOcclusionApplyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uOcclusion;
uniform vec2 uTexel;
void main() {
    float ao = texture(uOcclusion, vUv + uTexel * vec2(-0.75, -0.75)).r;
    ao += texture(uOcclusion, vUv + uTexel * vec2(0.75, -0.75)).r;
    ao += texture(uOcclusion, vUv + uTexel * vec2(-0.75, 0.75)).r;
    ao += texture(uOcclusion, vUv + uTexel * vec2(0.75, 0.75)).r;
    ao *= 0.25;
    fragColor = vec4(ao, ao, ao, 1.0);
}
)";

// Where the brightness jumps, blends along the edge (across the jump's gradient) so that steps read as a
// line; flat areas are copied as they are.
const char* const kSmoothFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uPicture;
uniform vec2 uTexel;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 middle = texture(uPicture, vUv).rgb;
    // Each corner lookup sits between four pixels, so four lookups see the whole 3 x 3 neighbourhood.
    float nw = Luma(texture(uPicture, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = Luma(texture(uPicture, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = Luma(texture(uPicture, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = Luma(texture(uPicture, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float m = Luma(middle);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -6.0, 6.0) * uTexel;
    vec3 near = 0.5 * (texture(uPicture, vUv - along * (1.0 / 6.0)).rgb + texture(uPicture, vUv + along * (1.0 / 6.0)).rgb);
    vec3 wide = 0.5 * near + 0.25 * (texture(uPicture, vUv - along * 0.5).rgb + texture(uPicture, vUv + along * 0.5).rgb);
    float w = Luma(wide);
    fragColor = vec4(w < lo || w > hi ? near : wide, 1.0);
}
)";

// Draws a ring outside the masked shape. Pixels whose mask is above 0.5 are dropped, so the shape
// itself stays uncovered. The others look in sixteen directions at the full width and at half of
// it; with uWidth 4 that is 4 and 2 steps of uTexel. The nearer circle finds parts too thin for
// the outer one to hit. The strongest reading scales the alpha, so a soft mask edge gives a soft
// ring, and pixels that find nothing are dropped.
const char* const kOutlineFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform float uWidth;
uniform vec4 uColor;
// Sixteen directions a sixteenth of a turn apart, as cos and sin of i * 0.39269908 give them in single precision:
// a software rasteriser calls the maths library for each, at every pixel.
const vec2 kAround[16] = vec2[16](
    vec2(1.0, 0.0), vec2(0.923879504, 0.382683456), vec2(0.707106769, 0.707106769), vec2(0.382683426, 0.923879504),
    vec2(-4.37113883e-08, 1.0), vec2(-0.382683516, 0.923879504), vec2(-0.707106769, 0.707106769),
    vec2(-0.923879623, 0.382683277), vec2(-1.0, -8.74227766e-08), vec2(-0.923879504, -0.382683426),
    vec2(-0.70710665, -0.707106888), vec2(-0.382683128, -0.923879683), vec2(1.19248806e-08, -1.0),
    vec2(0.382683605, -0.923879445), vec2(0.707107008, -0.707106531), vec2(0.923879564, -0.382683426));
void main() {
    float inside = texture(uMask, vUv).r;
    if (inside > 0.5) discard;
    float near = 0.0;
    for (int i = 0; i < 16; ++i) {
        vec2 dir = kAround[i];
        near = max(near, texture(uMask, vUv + dir * uWidth * uTexel).r);
        near = max(near, texture(uMask, vUv + dir * uWidth * 0.5 * uTexel).r);
    }
    if (near <= 0.0) discard;
    fragColor = vec4(uColor.rgb, uColor.a * near);
}
)";

}  // namespace engine::gpu::shaders
