/*
 * Creates and lists the root nodes a scene owns. A new root starts active only if the scene is
 * loaded and is not the templates scene, so nodes built during a load sleep until it finishes.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : _world(world), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

Node& Scene::CreateNode(std::string name) {
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node& n = *node;
    n._activeInHierarchy = _loaded && this != _world._templates.get();
    _roots.push_back(std::move(node));
    _world.NoteStructureChange();
    return n;
}

std::vector<Node*> Scene::RootNodes() const {
    std::vector<Node*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

}  // namespace engine
