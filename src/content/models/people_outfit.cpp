/*
 * Puts one of a set of ready-made looks on a figure that is already built. MakeLooks sculpts the
 * meshes beforehand, Wire finds the renderers, model node and animator, and each enabling then
 * draws an index and hands it to Dress. Without `looks`, Dress changes nothing, and before Wire it
 * has no targets unless they were set by hand.
 */
#include "content/models/people_outfit.h"

#include "content/models/people.h"
#include "engine/anim/animator.h"
#include "engine/loop/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content::models {

std::shared_ptr<const std::vector<PersonOutfit::Look>> PersonOutfit::MakeLooks(
    const std::vector<const PersonLook*>& looks) {
    auto made = std::make_shared<std::vector<Look>>();
    for (const PersonLook* look : looks) {
        Look dressed;
        dressed.height = look->height;
        for (int part = 0; part < kPersonPartCount; ++part) {
            dressed.parts.push_back(PersonPartMesh(*look, part));
            dressed.far.push_back(PersonPartMesh(*look, part, kPersonFarDetail));
        }
        made->push_back(std::move(dressed));
    }
    return made;
}

void PersonOutfit::Wire(engine::Node& root) {
    parts.clear();
    for (const char* name : kPersonParts) {
        engine::Node* node = root.FindDescendant(name);
        // A missing node still adds an empty entry, because Dress pairs renderers and meshes by
        // index.
        parts.emplace_back(node ? node->GetComponent<engine::MeshRenderer>() : nullptr);
    }
    model = root.FindDescendant("Model");
    animator = root.GetComponent<engine::Animator>();
}

void PersonOutfit::Dress(int index) {
    if (!looks || looks->empty()) return;
    const int count = int(looks->size());
    // The second remainder handles negatives: with 10 looks, -1 gives -1 and then 9, while 12
    // gives 2.
    index = ((index % count) + count) % count;
    const Look& look = (*looks)[std::size_t(index)];
    for (std::size_t i = 0; i < parts.size() && i < look.parts.size(); ++i)
        if (engine::MeshRenderer* renderer = parts[i].Get())
            WearPart(*renderer, look.parts[i], i < look.far.size() ? look.far[i] : nullptr);
    if (engine::Node* node = model.Get()) node->SetLocalScale(engine::Vec3(look.height));
    // At height 1.05 strides are 1.05 times as long, so the clips run at about 0.95 speed and
    // cover the same ground per second.
    if (engine::Animator* a = animator.Get()) a->SetSpeed(1 / look.height);
    _current = index;
}

void PersonOutfit::OnEnable() {
    if (!looks || looks->empty()) return;
    engine::Engine* engine = engine::Engine::Current();
    Dress(engine ? engine->GetRandom().Range(0, int(looks->size())) : 0);
}

void PersonOutfit::RemapReferences(const engine::CloneMap& map) {
    for (auto& part : parts) map.Remap(part);
    map.Remap(model);
    map.Remap(animator);
}

}  // namespace content::models
