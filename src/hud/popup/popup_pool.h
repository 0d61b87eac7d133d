// The queue of popups that open by themselves (the market price notice, the rating popup), so that only one of
// them is on screen at a time. A popup that finds another queued waits hidden; each, when it closes, pops itself
// off the front and shows the one queued after it. Entries are the popups' root objects, first in, first out,
// each with the way it opens when its turn comes, so that a popup shown late is the same as one shown at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "foundation/core/singleton.h"

namespace engine {
class Node;
}

namespace Game::UI {

class PopupPool final : public engine::ComponentOf<PopupPool, Core::Singleton<PopupPool>> {
public:
    // `show` opens the popup when it reaches the front of the queue; without it the root is just activated.
    void AddToPool(engine::Node& popup, std::function<void()> show = {});
    // The newest queued popup, or none.
    engine::Node* GetLastPopup() const;
    // Takes the front entry (the popup closing) off, then returns the new front, or none.
    engine::Node* PopLastPopup();
    std::size_t Count() const { return _poolPopup.size(); }

    // The protocol of a popup that opens by itself: hides `popup` when another is queued, then queues it.
    static void Enqueue(engine::Node& popup);
    // Its close: pops the queue and shows the next popup unless it is `popup` itself.
    static void HandOn(engine::Node& popup);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    struct Entry {
        engine::Weak<engine::Node> popup;
        std::function<void()> show;
    };
    std::vector<Entry> _poolPopup;
};

}  // namespace Game::UI
