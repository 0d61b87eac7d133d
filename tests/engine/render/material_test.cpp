/*
 * Checks that materials and outlines can be addressed by shader property names, and that a
 * renderer changes a material without touching others that share it. Renderers start out pointing
 * at a shared material; asking for Material() swaps in a private copy, and setting a shared
 * material again drops it. No mesh is set and no frame is drawn, so the tests concern ownership
 * and stored values alone.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesByShaderName) {
    Material m("sign", Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0.5f, 0.5f, 0.5f));
    // Alpha is 0 too, so this differs from an opaque black.
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 0, 0, 0)) << "unset emission is black";
    m.SetColor("_EmissionColor", Color(1, 0.2f, 0));
    m.SetColor("_PublicColor", Color(0, 1, 0, 0.4f));
    m.SetFloat("_Smoothness", 0.7f);
    EXPECT_EQ(m.Emission(), Color(1, 0.2f, 0));
    EXPECT_EQ(m.GetColor("_PublicColor"), Color(0, 1, 0, 0.4f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.7f);
    // The second argument is what comes back when the property is not set.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 3), 3);
    EXPECT_TRUE(m.HasProperty("_PublicColor"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // The clone carries over values set by name, such as the emission, and later changes on either
    // side stay apart.
    auto copy = m.Clone();
    copy->SetBaseColor(Color(1, 0, 0));
    EXPECT_EQ(m.BaseColor(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(copy->Name(), "sign (Instance)");
    EXPECT_EQ(copy->Emission(), Color(1, 0.2f, 0));
}

TEST(MaterialTest, OwnMaterialIsCopiedOnFirstUseAndNeverShared) {
    Engine engine(std::make_unique<SimulatedClock>(0), 1);
    World& world = engine.GetWorld();
    Scene& scene = world.CreateScene("m", 0);
    auto shared = Material::Create("shared", Color(0.2f, 0.2f, 0.2f));
    Node& a = scene.CreateNode("a");
    auto& ra = a.AddComponent<MeshRenderer>(nullptr, shared);
    Node& b = scene.CreateNode("b");
    auto& rb = b.AddComponent<MeshRenderer>(nullptr, shared);

    // The first call makes the copy, and from then on SharedMaterial() returns that copy as well,
    // which is why it no longer equals shared below.
    Material& own = ra.Material();
    EXPECT_EQ(&own, &ra.Material()) << "the copy is made once";
    own.SetBaseColor(Color(1, 0, 0));
    EXPECT_EQ(shared->BaseColor(), Color(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(rb.SharedMaterial(), shared);
    EXPECT_NE(ra.SharedMaterial(), shared);

    // The source already has its own material, yet the new renderer starts without one. Its first
    // write must therefore make another copy; otherwise the blue set here would replace the red in
    // ra.
    Node& copy = world.Instantiate(a);
    auto* rc = copy.GetComponent<MeshRenderer>();
    EXPECT_FALSE(rc->HasOwnMaterial());
    rc->Material().SetBaseColor(Color(0, 0, 1));
    EXPECT_EQ(ra.Material().BaseColor(), Color(1, 0, 0)) << "a copied renderer writes into its own copy";

    ra.SetSharedMaterial(shared);  // back to the shared one
    EXPECT_FALSE(ra.HasOwnMaterial());
    EXPECT_EQ(ra.SharedMaterial(), shared);
}

TEST(MaterialTest, OutlineColoursByPropertyName) {
    Outline o;
    // The names lead to plain fields: this one sets fillColor, alpha included.
    o.SetColor("_PublicColor", Color(0, 1, 0, 0.5f));
    o.SetColor("_OutlineColor", Color(1, 1, 1));
    EXPECT_EQ(o.fillColor, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(o.GetColor("_OutlineColor"), Color(1, 1, 1));
}

}  // namespace
}  // namespace engine
