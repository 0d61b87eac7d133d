// A world with physics driven by the frame loop at 60 frames a second, and a component that writes every
// physics message it receives into a journal as "node: what other".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine::test {

// Holds a bare pointer, so the journal must outlive the component. Recorders on several nodes may
// share one journal, whose lines then stand in the order the messages came.
class Recorder final : public ComponentOf<Recorder> {
public:
    explicit Recorder(std::vector<std::string>* journal) : _journal(journal) {}
    void OnCollisionEnter(const Collision& c) override {
        // A copy, since tests look at the contact after the frame that brought it; a later Enter
        // overwrites it.
        lastEnter = c;
        Note("enter", c.GetNode());
    }
    void OnCollisionStay(const Collision& c) override { Note("stay", c.GetNode()); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.GetNode()); }
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other.GetNode()); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other.GetNode()); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other.GetNode()); }
    Collision lastEnter;

private:
    void Note(const char* what, const Node& other) {
        _journal->push_back(GetNode().Name() + ": " + what + " " + other.Name());
    }
    std::vector<std::string>* _journal;
};

struct PhysicsTest : ::testing::Test {
    std::vector<std::string> journal;  // first: outlives everything that writes to it
    // The references below are bound through engine, so it has to be declared before them.
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Physics& physics = engine.AddSystem(std::make_unique<Physics>(engine));
    Scene& scene = world.CreateScene("test", 0);

    // Frames are not physics steps: the world steps every 0.02 s, so 3 frames (0.05 s) hold two
    // steps and a single frame may hold none.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The cast holds because engine was built with a SimulatedClock.
            static_cast<SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
            engine.Frame();
        }
    }
    // A static box, `size` metres, centred at `position`.
    Node& StaticBox(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
        // No Rigidbody is added, which is what makes the box static.
        Node& node = scene.CreateNode(name);
        node.SetLayer(layer);
        node.SetPosition(position);
        node.AddComponent<BoxCollider>(size);
        return node;
    }
    // The top face lies at y = 0 (-0.5 + 1 / 2), so a box with 0.5 m sides rests with its centre
    // at 0.25.
    Node& Floor() { return StaticBox("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20)); }
    Node& DynamicBox(const std::string& name, Vec3 position, float size = 0.5f) {
        Node& node = scene.CreateNode(name);
        node.SetPosition(position);
        node.AddComponent<Rigidbody>();
        node.AddComponent<BoxCollider>(Vec3(size));
        return node;
    }
    // Journal lines that start with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        // A search that starts at index 0 and runs backwards can match only there, so "box:" skips
        // "floor: enter box".
        for (auto& line : journal)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // Compares whole lines: "box: enter floor" does not count "box: trigger-enter floor".
    std::size_t Count(const std::string& line) const {
        return std::size_t(std::count(journal.begin(), journal.end(), line));
    }
};

}  // namespace engine::test
