// A sunlit floor and a camera added to a play fixture's level, for pictures of models: Shoot writes one to
// $QV_LOOK_DIR (when set) and checks that it shows more than a blank.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "look_checks.h"

namespace looks {

// Adds a sun, a camera that clears to sky and a floor to whatever level the fixture parameter
// brings, so a test has just to place its models and call Shoot. Shoot aims that one camera, draws
// a frame and reads it back, so models must be posed before the call. The base depends on a
// template parameter, hence the `this->` on its members.
template <class Fixture>
class LookStudio : public Fixture {
protected:
    LookStudio() {
        this->screen.size = {960, 540};
        engine::Node& sun = this->level.AddChild("Sun");
        sun.SetLocalEulerAngles({50, 30, 0});
        sun.AddComponent<engine::Light>(engine::Light::Type::Directional, engine::Color::Hex(0xfff0d8), 0.9f);
        engine::Node& eye = this->level.AddChild("Eye");
        camera = &eye.AddComponent<engine::Camera>();
        camera->clear = engine::Camera::Clear::Sky;
        engine::Node& room = this->level.AddChild("Room");
        room.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Create(engine::kit::RoundedBox({40, 0.1f, 30}, 0), "floor"),
            engine::Material::Create("LookFloor", engine::Color::Hex(0xe8dccb)));
        // With the slab centred on its node and 0.1 thick, lowering it by 0.05 brings its top to y
        // = 0, where the models stand.
        room.SetLocalPosition({0, -0.05f, 5});
    }

    void Shoot(const std::string& file, engine::Vec3 from, engine::Vec3 at) {
        camera->GetNode().SetLocalPosition(from);
        camera->GetNode().LookAt(at);
        this->screen.drawThisFrame = true;
        this->Frame();
        engine::Bitmap picture = this->world.template System<engine::Renderer>().ReadScreen();
        this->screen.drawThisFrame = false;
        if (const char* dir = std::getenv("QV_LOOK_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(engine::WritePng(picture, std::filesystem::path(dir) / file)) << file;
        }
        // Checked even when no file is written, so a blank picture fails without the variable too.
        EXPECT_GT(MiddleColours(picture, 4, 5), 20u) << file;
    }

    engine::Camera* camera = nullptr;
};

}  // namespace looks
