/*
 * Marks meshes as repaintable surfaces, then sorts them into lists by id. FinishDecorSurface marks
 * the node that holds the finished mesh, and InnerWallSurface goes through it with a wall built
 * for looks only. ListDecorSurfaces finds the marked nodes by walking the tree, so it has to run
 * once the surfaces below root exist.
 */
#include "content/level/decor_surfaces.h"

#include <vector>

#include "content/level/builder.h"
#include "content/level/walls.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"
#include "world/expand/expand_store_module.h"

namespace content::level {

using Game::Config::IdDecor;
using Game::Level::Decor::ItemDecorTexObject;

engine::Node& FinishDecorSurface(Builder& builder, engine::Node& parent, const std::string& name, IdDecor id) {
    builder.Finish(name, &parent);
    // Finish returns nothing, so its group is picked up as the last child of parent.
    engine::Node* group = parent.Children().back();
    engine::Node* surface = group;
    // With several materials only the last renderer's node would be marked, hence one material per
    // surface. If nothing was drawn, the group itself carries the mark.
    for (engine::Node* child : group->Children())
        if (child->GetComponent<engine::MeshRenderer>()) surface = child;
    auto& decor = surface->AddComponent<ItemDecorTexObject>();
    decor.IdDecor = id;
    // Set here too, as a surface in a closed section wakes only when the section opens.
    decor.MeshRenderer = surface->GetComponent<engine::MeshRenderer>();
    return *surface;
}

engine::Node& InnerWallSurface(engine::Node& parent, WallPlan plan, const std::string& name, IdDecor id) {
    // The plan is a copy, so the caller's own keeps its solid flag.
    plan.solid = false;
    Builder builder(parent);
    BuildWall(builder, plan);
    return FinishDecorSurface(builder, parent, name, id);
}

namespace {
void Collect(engine::Node& node, std::vector<ItemDecorTexObject*>& out) {
    if (auto* surface = node.GetComponent<ItemDecorTexObject>()) out.push_back(surface);
    for (engine::Node* child : node.Children()) Collect(*child, out);
}
}  // namespace

void ListDecorSurfaces(engine::Node& root, Game::Level::Modules::ExpandStoreModuleView& expand) {
    std::vector<ItemDecorTexObject*> all;
    Collect(root, all);
    Game::Level::Decor::MoskDecorManager::Surfaces sans, tuongs, trans;
    for (ItemDecorTexObject* surface : all) {
        const int id = int(surface->IdDecor);
        // The range tests rely on the enum's order: every id between the two ends counts as the
        // same kind. An id that passes none of the tests is listed nowhere.
        if (id >= int(IdDecor::San_1) && id <= int(IdDecor::San_2))
            sans.emplace_back(surface);
        else if (id >= int(IdDecor::Tuong_1) && id <= int(IdDecor::Tuong_10))
            tuongs.emplace_back(surface);
        else if (id == int(IdDecor::Tuong_Expand_1) || id == int(IdDecor::Tuong_Expand_2))
            expand.Tuongs.emplace_back(surface);
        else if (id >= int(IdDecor::Tran_1) && id <= int(IdDecor::Tran_3))
            trans.emplace_back(surface);
    }
    root.AddComponent<Game::Level::Decor::MoskDecorManager>(std::move(sans), std::move(tuongs), std::move(trans));
}

}  // namespace content::level
