/*
 * Draws one view's lit batches, sky and contact shadow quads into the bound framebuffer. BeginLit
 * comes first: it chooses the programs and loads what stays fixed for the view, so that
 * DrawBatches only has to switch program, material, texture and mesh. Texture unit 0 carries
 * material textures and unit 1 the shadow map. The drawing functions hand back depth writes
 * switched on, and later passes rely on such shared GL state.
 */
#include "engine/render/gpu/world_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/shadow_map.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gpu {

namespace {

// Uniform values belong to one program, so BeginLit calls this once for each program it hands out.
// Use comes first because glUniform calls write to the program in use.
void SetView(Program& p, const LitView& lit, int slots) {
    p.Use();
    const Environment& env = *lit.environment;
    const FrameLights& lights = *lit.lights;
    p.Set("uViewProjection", lit.view->viewProjection);
    p.Set("uEye", lit.view->eye);
    p.Set("uSunToward", lights.sunToward);
    p.Set("uSunColor", lights.sunColor);
    p.Set("uSkyTint", env.skyTint.Rgb() * env.ambientIntensity);
    p.Set("uGroundTint", env.groundTint.Rgb() * env.ambientIntensity);
    if (slots > 0) {  // slots past the lamp count hold black lamps
        // Reads `slots` consecutive vectors starting at the first, so the light arrays must be at
        // least that long.
        glUniform4fv(p.Location("uLightPosition"), slots, &lights.position[0].x);
        glUniform4fv(p.Location("uLightColor"), slots, &lights.color[0].x);
        glUniform4fv(p.Location("uLightSpot"), slots, &lights.spot[0].x);
    }
    p.Set("uTexture", 0);
    if (lit.shadow && lit.shadowTaps > 0) {
        p.Set("uShadowMap", 1);
        p.Set("uShadowMatrix", lit.shadow->Matrix());
        p.Set("uShadowTexel", lit.shadow->Texel());
        // The bias follows the shadow map's resolution: a texel of 0.02 m gives 0.03 m.
        p.Set("uNormalBias", lit.shadow->TexelMetres() * 1.5f);
    }
}

void SetMaterial(Program& p, const Material& m) {
    p.Set("uBaseColor", m.BaseColor());
    p.Set("uEmission", m.Emission().Rgb());
    p.Set("uSmoothness", m.GetFloat("_Smoothness", 0.2f));
    p.Set("uUvTransform", Vec4(m.tiling, m.offset));
}

}  // namespace

LitPrograms BeginLit(Device& device, const LitView& lit) {
    const bool shadows = lit.shadow && lit.shadowTaps > 0;
    const int taps = shadows ? lit.shadowTaps : 0;
    const bool spots = lit.lights->spots;
    if (shadows) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, lit.shadow->Texture());
        // DrawBatches binds material textures on whichever unit is active; left on unit 1, it
        // would replace the shadow map.
        glActiveTexture(GL_TEXTURE0);
    }
    const int slots = LampSlots(lit.lights->lampCount);
    LitPrograms out;
    out.pixel = &device.Lit(taps, slots, false, spots);
    SetView(*out.pixel, lit, slots);
    // Without lamp slots or an edge limit `vertex` stays null, and LitPrograms::For then gives the
    // pixel program for every batch.
    if (lit.vertexLampEdge > 0 && slots > 0) {
        out.vertex = &device.Lit(taps, slots, true, spots);
        out.vertexLampEdge = lit.vertexLampEdge;
        SetView(*out.vertex, lit, slots);
    }
    out.pixel->Use();
    return out;
}

int DrawBatches(Device& device, const LitPrograms& programs, const std::vector<Batch>& batches, unsigned instanceBuffer,
                bool transparent) {
    if (transparent) {
        glEnable(GL_BLEND);
        // Colour blends by source alpha while alpha builds up as coverage: 0.5 drawn over 0.5
        // gives 0.5 + 0.5 * 0.5 = 0.75. Depth writes are off so that transparent surfaces do not
        // hide each other.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Each program keeps its own uniforms: remember which material each was last given.
    struct InUse {
        Program* program;
        const Material* material;
    };
    // The null materials force a SetMaterial the first time each program is used. Switching back
    // to a program whose material has not changed skips it.
    InUse state[2] = {{programs.pixel, nullptr}, {programs.vertex, nullptr}};
    Program* current = nullptr;
    unsigned texture = ~0u;
    int calls = 0;
    // A slice small enough that the software rasteriser's threads start early, large enough that the picture is
    // stored and reloaded only a few times a frame.
    constexpr std::size_t kSliceTriangles = 20000;
    std::size_t slice = 0;
    for (const Batch& b : batches) {
        Program& p = programs.For(b);
        InUse& s = &p == state[0].program ? state[0] : state[1];
        if (&p != current) {
            p.Use();
            current = &p;
        }
        if (b.material != s.material) {
            s.material = b.material;
            SetMaterial(p, *b.material);
        }
        const unsigned t = b.material->texture ? b.material->texture->Id() : device.WhiteTexture();
        if (t != texture) glBindTexture(GL_TEXTURE_2D, texture = t);
        p.Set("uReceiveShadows", b.receiveShadows ? 1.f : 0.f);
        // The batch's first instance is chosen by byte offset into the shared buffer, as GLES 3
        // has no base instance argument for draws.
        b.mesh->Bind(instanceBuffer, b.first * sizeof(Instance));
        b.mesh->DrawInstanced(int(b.count));
        ++calls;
        // Counts triangles over all instances: 500 triangles drawn 50 times add 25000, enough to
        // flush on a software rasteriser.
        slice += b.mesh->TriangleCount() * b.count;
        if (device.SoftwareRasterizer() && slice >= kSliceTriangles) {
            glFlush();
            slice = 0;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

void DrawSky(Device& device, const ViewSetup& view, const Environment& env, const FrameLights& lights) {
    Program& p = device.Sky();
    p.Use();
    // Only where nothing was drawn: the sky sits on the far plane and the depth test keeps it behind.
    glEnable(GL_DEPTH_TEST);
    // A sky at far depth 1 would fail GL_LESS against a buffer cleared to 1. GL_LESS is put back
    // afterwards for the mesh passes.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    p.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    p.Set("uZenith", env.skyZenith.Rgb());
    p.Set("uHorizon", env.skyHorizon.Rgb());
    p.Set("uGround", env.skyGround.Rgb());
    p.Set("uSunToward", lights.sunToward);
    p.Set("uSunColor", lights.sunColor);
    device.DrawFullScreen();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void DrawContactShadows(Device& device, const std::vector<Instance>& quads, const ViewSetup& view) {
    if (quads.empty()) return;
    device.extraInstances.Upload(quads.data(), quads.size() * sizeof(Instance));
    Program& p = device.Blob();
    p.Use();
    p.Set("uViewProjection", view.viewProjection);
    glBindVertexArray(device.EmptyVertexArray());
    SetInstanceLayout(0);
    glEnable(GL_BLEND);
    // Only darkens: the colour already there is multiplied by one minus the quad's alpha, so alpha
    // 0.4 leaves 60 percent. Destination alpha is kept as it was.
    glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quads slightly toward the viewer so they win the depth test against the surface
    // they lie on.
    glPolygonOffset(-1.f, -2.f);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(quads.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Attribute switches are stored in the vertex array object, which belongs to the device and
    // outlives this call, so attributes 4 to 6 are turned off again.
    for (GLuint row = 0; row < 3; ++row) glDisableVertexAttribArray(4 + row);
}

}  // namespace engine::gpu
