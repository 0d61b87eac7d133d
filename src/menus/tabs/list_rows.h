// The shop's lists fill themselves from one template row: the template serves as the first row and copies of it
// as the rest, all under the list's container.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Game::UI::Shop::Rows {

// A shown copy of `rowTemplate` under `container` (the template's own parent when none).
template <class T>
T* CopyRow(const engine::Weak<T>& rowTemplate, const engine::Weak<engine::Node>& container) {
    T* row = rowTemplate.Get();
    if (!row) return nullptr;
    engine::Node* parent = container ? container.Get() : row->GetNode().Parent();
    engine::Node& copy = row->GetNode().GetWorld().Instantiate(row->GetNode(), parent);
    copy.SetActive(true);
    return copy.GetComponent<T>();
}

// Destroys every row but the template and empties the list.
template <class T>
void DropCopies(std::vector<engine::Weak<T>>& rows, const engine::Weak<T>& rowTemplate) {
    for (auto& row : rows)
        if (T* r = row.Get(); r && row != rowTemplate) r->GetNode().Destroy();
    rows.clear();
}

// The rows still in the scene.
template <class T>
std::vector<T*> Live(const std::vector<engine::Weak<T>>& rows) {
    std::vector<T*> out;
    for (auto& row : rows)
        if (T* r = row.Get(); r && !r->GetNode().IsDestroying()) out.push_back(r);
    return out;
}

template <class T>
void Remap(const engine::CloneMap& map, std::vector<engine::Weak<T>>& rows) {
    for (auto& row : rows) map.Remap(row);
}

}  // namespace Game::UI::Shop::Rows
