// A scene to build draw lists from, with no GL: a camera at the origin looking along +Z (60 degrees, 0.1..100 m).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/material.h"
#include "engine/render/merged_batches.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine::testing {

// A test places renderers, calls Build and reads list. The engine is declared first because the
// scene reference is taken from its world.
struct DrawListFixture : ::testing::Test {
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    Scene& scene = engine.GetWorld().CreateScene("list", 0);
    std::shared_ptr<Mesh> cube = Mesh::Create(kit::RoundedBox(Vec3(1), 0));
    ViewSetup view;
    DrawList list;

    DrawListFixture() {
        view.view = glm::lookAtLH(Vec3(0), kForward, kUp);
        view.projection = glm::perspectiveLH_NO(glm::radians(60.f), 1.f, 0.1f, 100.f);
        // Nothing here works this product out again, so a test that changes view or projection
        // must also reset it.
        view.viewProjection = view.projection * view.view;
    }
    MeshRenderer& Place(const std::string& name, Vec3 at, const std::shared_ptr<Mesh>& mesh,
                        const std::shared_ptr<Material>& material) {
        Node& n = scene.CreateNode(name);
        n.SetPosition(at);
        return n.AddComponent<MeshRenderer>(mesh, material);
    }
    // The same list is passed each time, so a later Build has to replace what an earlier one left.
    // With no merged argument the builder gets null.
    void Build(MergedBatches* merged = nullptr) {
        BuildDrawList(engine.GetWorld().Registry<MeshRenderer>(), view, list, merged);
    }
    // Triangles the opaque batches draw.
    std::size_t Triangles() const {
        // Instances are counted: one batch of 100 plain cubes of 12 triangles adds 1200.
        std::size_t n = 0;
        for (const Batch& b : list.opaque) n += b.mesh->TriangleCount() * b.count;
        return n;
    }
};

}  // namespace engine::testing
