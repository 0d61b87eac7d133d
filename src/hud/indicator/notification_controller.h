// Red dots on new or unclaimed content. A dot is an IndicatorView with a name; dots form trees by name, so a dot
// that shows also shows its parents: a new product row lights its tab, the tab lights the shop button ("Shop", the
// root of its kind). The controller is the one registry and switch of all dots; the HUDs and menus that own the
// dots register them, raise ON_CHANGED to show or hide one, and call CheckIndicatorActives to re-light the parents
// of the dots still on. The on/off state is not saved: the owners rebuild it from the saved new-content flags.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "world/hub/event.h"

namespace engine {
class Image;
}
namespace Game::Domain {
struct GameData;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Modules {
class TutSystemModule;
}

namespace Game::UI {

enum class IndicatorType : std::int32_t { Shop = 0 };

class IndicatorView;

struct IndicatorData {
    std::string LayerName;  // parts joined by "_"; the root of a kind is named after it
    std::vector<engine::Weak<IndicatorView>> Parents;
};

class IndicatorView final : public engine::ComponentOf<IndicatorView> {
public:
    engine::Weak<engine::Image> Icon;  // the dot itself
    IndicatorType indicatorType = IndicatorType::Shop;
    IndicatorData Data;

    // Hides the dot.
    void Init();
    void RemapReferences(const engine::CloneMap& map) override;
};

class NotificationController final : public engine::ComponentOf<NotificationController> {
public:
    // The first controller that woke, in the running game; none before.
    static NotificationController* Instance();

    // Show or hide a dot; with parents (or when showing) its parents follow.
    Managers::Event<IndicatorView*, bool, bool> ON_CHANGED;
    // Show or hide the dot alone.
    Managers::Event<IndicatorView*, bool> ON_CHANGED_CUSTOM;

    // Registers a dot under its kind, links it to its root and its group's dots, and hides it. A dot registered
    // again keeps its one place in the list (a menu built anew each time it opens registers its dots each time).
    void Initialized(IndicatorType type, IndicatorView& view);
    // Re-lights the parents of every Shop dot that is on.
    void CheckIndicatorActives();
    IndicatorView* GetIndicatorViewsByLayerName(IndicatorType type, const std::string& layerName) const;
    // The kind's dots whose object is active in the scene, in registration order.
    std::vector<IndicatorView*> GetIndicatorViewsActive(IndicatorType type) const;
    IndicatorView* GetIndicatorViews(const IndicatorView& view) const;

    void SetGameManager(Managers::GameManager* gameManager) { _gameManager = gameManager; }
    // The given game manager's game data; none before one is given.
    Domain::GameData* GameData() const;
    Level::Modules::TutSystemModule* TutSystemModule() const { return _tutSystemModule; }
    // Every base tutorial step is finished; false while no tutorial is known.
    bool IsFullTut() const;
    // Lights the shop button's root dot while something new waits in the shop, once the first order is bought
    // (its tutorial step done). It never puts the dot out. Nothing without both arguments; keeps the tutorial.
    void CheckShopState(Managers::GameManager* gameManager, Level::Modules::TutSystemModule* tutSystemModule);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EventIndicatorChanged(IndicatorView* view, bool show, bool withParents);
    void EventIndicatorChangedCustom(IndicatorView* view, bool show);
    std::vector<IndicatorView*> Registered(IndicatorType type) const;

    Managers::GameManager* _gameManager = nullptr;
    Level::Modules::TutSystemModule* _tutSystemModule = nullptr;  // not owning; the running game's module
    std::map<IndicatorType, std::vector<engine::Weak<IndicatorView>>> _indicatorDict;
};

}  // namespace Game::UI
