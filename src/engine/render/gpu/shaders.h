// Engine-private: GLSL ES 3.00 sources. Mesh shaders read the layout of gpu/layout.h.
#pragma once

namespace engine::gpu::shaders {

// Lit surfaces. Defines: LAMPS (lamp slots, 0..8), SHADOW_TAPS (0: no sun shadow map, 1 or 4), VERTEX_LAMPS
// (1: lamp light worked out per vertex), SPOTS (1: some lamp is a spot).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the sun's shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Gradient sky behind everything, drawn where nothing else was.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Soft contact shadows: one darkening quad per instance.
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;
// Full-screen passes: ambient occlusion from depth, its blurred application, edge smoothing, the outline
// ring.
extern const char* const kScreenVertex;
extern const char* const kRectsVertex;
extern const char* const kOcclusionFragment;
extern const char* const kOcclusionApplyFragment;
extern const char* const kSmoothFragment;
extern const char* const kOutlineFragment;
// Flat colour over a mesh (outline mask and fill).
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;
// Unlit textured quads and ribbons with vertex colours (sprites, trails).
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

}  // namespace engine::gpu::shaders
