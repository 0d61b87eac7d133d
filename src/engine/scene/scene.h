// A scene: a set of root nodes that load and unload together. Scenes are built by code (content registers a
// builder per build index with the SceneManager of engine/scene/world.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class World;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    World& GetWorld() const { return _world; }
    bool IsLoaded() const { return _loaded; }

    // A new root node, active, at the origin.
    Node& CreateNode(std::string name);
    std::vector<Node*> RootNodes() const;

private:
    friend class Node;
    friend class World;

    World& _world;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
