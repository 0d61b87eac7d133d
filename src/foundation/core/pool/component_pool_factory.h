// The one object pool of the game: copies of a template scene object (or of several templates), handed out live
// and taken back for reuse, so that products, boxes, shelves, decorations and people are not made and destroyed
// during play. A live object is active and under the content root; a free one is inactive, queued oldest first,
// and under the storage root when one is set. The scene owns the objects; the pool only holds weak handles, and
// an object destroyed behind its back simply drops out.
#pragma once

#include <deque>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Game::Core {

// One template of a pool that draws from several.
struct MultipleTemplatePool {
    engine::Weak<engine::Node> Template;
    int InitCount = 0;  // kept with the template; the pool makes one copy of each
};

class IComponentPoolFactory {
public:
    virtual ~IComponentPoolFactory() = default;
    // The live objects' parent (none: they sit at the top of the scene).
    virtual engine::Node* Content() const = 0;
    // Live objects: handed out and not yet released.
    virtual int CountInstances() const = 0;
    virtual void ReleaseAllInstances() = 0;
    virtual void Dispose() = 0;
};

class ComponentPoolFactory : public engine::ComponentOf<ComponentPoolFactory>, public IComponentPoolFactory {
public:
    ComponentPoolFactory() = default;
    // A copy takes the settings, not the objects.
    ComponentPoolFactory(const ComponentPoolFactory& other);

    // ---- settings, made before the pool wakes (warm-up runs then)
    void SetMultipleTemplate(bool multiple) { _isMultipleTemplate = multiple; }
    // Replaces the one template; a pool made at run time gets its template so, right after it is made.
    void SetTemplate(engine::Node* templateNode) { _template = templateNode; }
    void SetCount(int count) { _count = count; }
    void SetTemplates(std::vector<MultipleTemplatePool> templates) { _templates = std::move(templates); }
    void SetContent(engine::Node* content) { _content = content; }
    void SetPoolStorage(engine::Node* storage) { _poolStorage = storage; }

    // ---- handing out and taking back
    // The T component (engine::Node for the object itself) of a live object at `siblingIndex` under its parent:
    // the oldest free object, or a new copy when none is free. None when no copy can be made (no template) or
    // the object lacks T; such an object is then in neither the live set nor the queue.
    template <class T>
    T* Get(int siblingIndex) {
        bool made = false;
        engine::Node* node = TakeFree(made);
        if (!node) return nullptr;
        T* result;
        if constexpr (std::is_same_v<T, engine::Node>)
            result = node;
        else
            result = node->GetComponent<T>();
        if (!result) return nullptr;
        MakeLive(*node, made, siblingIndex);
        return result;
    }
    // At the index after the live objects.
    template <class T>
    T* Get() {
        return Get<T>(CountInstances());
    }
    // Gives the object of `component` back; one that is not live in this pool is ignored.
    template <class T>
    void Release(T& component) {
        if constexpr (std::is_same_v<T, engine::Node>)
            ReleaseNode(component);
        else
            ReleaseNode(component.GetNode());
    }
    void ReleaseNode(engine::Node& node);

    engine::Node* Content() const override { return _content.Get(); }
    int CountInstances() const override;
    void ReleaseAllInstances() override;
    // Releases everything, then destroys the free objects.
    void Dispose() override;
    // The live objects, then the free ones, become the free queue as they are (nothing deactivated or moved).
    void PutInstancesToPool();
    // Deactivates every free object.
    void HideUnusedInstances();

    int FreeCount() const;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { WarmUp(); }

private:
    void WarmUp();
    // The oldest free object; a new copy first when none is free. `made` tells which.
    engine::Node* TakeFree(bool& made);
    engine::Node* MakeCopy(const engine::Node& templateNode);
    void MakeLive(engine::Node& node, bool made, int siblingIndex);
    void Park(engine::Node& node);

    bool _isMultipleTemplate = false;
    engine::Weak<engine::Node> _template;
    int _count = 0;
    std::vector<MultipleTemplatePool> _templates;
    engine::Weak<engine::Node> _content;
    engine::Weak<engine::Node> _poolStorage;

    std::vector<engine::Weak<engine::Node>> _instances;  // in the order they went live
    std::deque<engine::Weak<engine::Node>> _pool;
};

}  // namespace Game::Core
