/*
 * Keeps a list of dots per kind and switches their nodes in answer to two events the controller
 * itself subscribes to. Registration does the tree work: it flattens a dot's ancestors into its
 * own parent list, so switching a dot later takes one pass over that list and no climb. Links
 * reach only dots registered earlier, so a root has to register before its tabs and a tab before
 * its rows. The lists hold weak references, and lookups pass over dots that are gone.
 */
#include "hud/indicator/notification_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "foundation/core/per_run.h"
#include "foundation/domain/game_model.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/hub/game_manager.h"

namespace Game::UI {

namespace {

struct FirstController : engine::Weak<NotificationController> {};

bool Contains(const std::vector<engine::Weak<IndicatorView>>& list, const IndicatorView* view) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.Get() == view; });
}

// The first non-empty part of a name split at "_".
std::string GroupOf(const std::string& name) {
    // When no "_" is left, find gives npos and min turns it into the end of the name.
    // "Furniture_3" gives "Furniture", "__Shop" skips two empty parts and gives "Shop", and a name
    // that is empty or made only of "_" gives an empty string.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('_', start), name.size());
        if (end > start) return name.substr(start, end - start);
        start = end + 1;
    }
    return {};
}

// The root dot of a kind is named after it.
std::string NameOf(IndicatorType type) {
    switch (type) {
        case IndicatorType::Shop:
            break;
    }
    return "Shop";
}

}  // namespace

void IndicatorView::Init() {
    if (engine::Image* icon = Icon.Get()) icon->GetNode().SetActive(false);
}

void IndicatorView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(Icon);
    for (auto& parent : Data.Parents) map.Remap(parent);
}

NotificationController* NotificationController::Instance() {
    return Core::IsRunning() ? Core::PerRun<FirstController>().Get() : nullptr;
}

void NotificationController::Awake() {
    engine::Weak<NotificationController>& slot = GetWorld().Shared<FirstController>();
    // A later controller still listens to its own events but leaves the slot to the first one.
    if (!slot) slot = this;
    ON_CHANGED.Add(this, &NotificationController::EventIndicatorChanged);
    ON_CHANGED_CUSTOM.Add(this, &NotificationController::EventIndicatorChangedCustom);
}

void NotificationController::OnDestroy() {
    ON_CHANGED.Remove(this, &NotificationController::EventIndicatorChanged);
    ON_CHANGED_CUSTOM.Remove(this, &NotificationController::EventIndicatorChangedCustom);
    engine::Weak<NotificationController>& slot = GetWorld().Shared<FirstController>();
    // Only the holder empties the slot, so the end of a second controller does not hide the first
    // from Instance.
    if (slot.Get() == this) slot.Reset();
}

std::vector<IndicatorView*> NotificationController::Registered(IndicatorType type) const {
    std::vector<IndicatorView*> out;
    auto it = _indicatorDict.find(type);
    if (it == _indicatorDict.end()) return out;
    for (const auto& w : it->second)
        if (IndicatorView* v = w.Get()) out.push_back(v);
    return out;
}

void NotificationController::Initialized(IndicatorType type, IndicatorView& view) {
    auto& list = _indicatorDict[type];
    const bool again = Contains(list, &view);
    // The first dot of a kind, or a lone dot registered again, has nothing to link to.
    if (!list.empty() && !(again && list.size() == 1)) {
        std::vector<engine::Weak<IndicatorView>>& parents = view.Data.Parents;
        IndicatorView* root = GetIndicatorViewsByLayerName(type, NameOf(type));
        if (root && root != &view && !Contains(parents, root)) parents.emplace_back(root);
        const std::string group = GroupOf(view.Data.LayerName);
        // Takes over the parents of the dot named like the group, then that dot itself. With
        // "Shop" and then "Furniture" registered, "Furniture_3" ends with the parents Shop and
        // Furniture. Contains keeps a repeated registration from adding duplicates, and leaving
        // out root here keeps a root dot from becoming its own parent.
        for (IndicatorView* other : Registered(type)) {
            if (other == &view || other->Data.LayerName != group) continue;
            for (const auto& p : other->Data.Parents)
                if (IndicatorView* parent = p.Get(); parent && parent != root && !Contains(parents, parent))
                    parents.emplace_back(parent);
            if (!Contains(parents, other)) parents.emplace_back(other);
        }
    }
    if (!again) list.emplace_back(&view);
    view.Init();
}

void NotificationController::EventIndicatorChanged(IndicatorView* view, bool show, bool withParents) {
    if (!view) return;
    view->GetNode().SetActive(show);
    // Showing lights the parents whatever withParents says; hiding reaches them only with it.
    // Hiding with parents also puts out a tab that another lit row shares, which is why
    // CheckIndicatorActives may be needed afterwards.
    if (!show && !withParents) return;
    for (const auto& p : view->Data.Parents)
        if (IndicatorView* parent = p.Get()) parent->GetNode().SetActive(show);
}

void NotificationController::EventIndicatorChangedCustom(IndicatorView* view, bool show) {
    if (view) view->GetNode().SetActive(show);
}

void NotificationController::CheckIndicatorActives() {
    // Registered returns a copy, so a listener that registers a dot during the event does not
    // disturb this loop.
    for (IndicatorView* dot : Registered(IndicatorType::Shop)) {
        if (!dot->GetNode().ActiveInHierarchy()) continue;
        engine::CurrentLog().Info("[CheckIndicatorActives] indicatorViews: {}", dot->Data.LayerName);
        ON_CHANGED.Invoke(dot, true, true);
    }
}

IndicatorView* NotificationController::GetIndicatorViewsByLayerName(IndicatorType type,
                                                                    const std::string& layerName) const {
    for (IndicatorView* v : Registered(type))
        if (v->Data.LayerName == layerName) return v;
    return nullptr;
}

std::vector<IndicatorView*> NotificationController::GetIndicatorViewsActive(IndicatorType type) const {
    std::vector<IndicatorView*> out;
    for (IndicatorView* v : Registered(type))
        if (v->GetNode().ActiveInHierarchy()) out.push_back(v);
    return out;
}

IndicatorView* NotificationController::GetIndicatorViews(const IndicatorView& view) const {
    return GetIndicatorViewsByLayerName(view.indicatorType, view.Data.LayerName);
}

bool NotificationController::IsFullTut() const {
    // Read through the running game's module, so a module gone with its game answers none.
    Level::Modules::TutSystemModule* tutorial = Level::Modules::TutSystemModule::Instance();
    return tutorial && tutorial == _tutSystemModule && tutorial->IsFinishedAllTut();
}

void NotificationController::CheckShopState(Managers::GameManager* gameManager,
                                            Level::Modules::TutSystemModule* tutSystemModule) {
    if (!gameManager || !tutSystemModule || !gameManager->Model) return;
    // Kept before the news and step tests, so IsFullTut has a module to compare with even when no
    // dot lights.
    _tutSystemModule = tutSystemModule;
    Domain::GameData& data = gameManager->Model->GameData();
    // Created on demand, so the reference below has an object; it then stays in the game data.
    if (!data.NotificationModel) data.NotificationModel = std::make_shared<Domain::NotificationModel>();
    const Domain::NotificationModel& news = *data.NotificationModel;
    const bool anything = news.IsBankTab || news.IsNewProduct || news.IsNewFurniture || news.IsNewLicenses ||
                          news.IsNewGrowth || news.IsGachabox || news.IsNewDecoration || news.IsNewHiring;
    if (!anything || !tutSystemModule->IsFinishTut(3)) return;
    if (IndicatorView* shop = GetIndicatorViewsByLayerName(IndicatorType::Shop, "Shop"))
        ON_CHANGED.Invoke(shop, true, true);
}

Domain::GameData* NotificationController::GameData() const {
    return _gameManager && _gameManager->Model ? &_gameManager->Model->GameData() : nullptr;
}

}  // namespace Game::UI
