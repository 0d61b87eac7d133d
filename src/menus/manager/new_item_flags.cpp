/*
 * Keeps a saved list of item names per kind in step with the kind's flag and the red dots. Raise
 * adds a plain name and puts the flag up; See rewrites that entry with the suffix and lowers the
 * flag once no plain name is left. An item called Oven is stored as "Oven", then as "Oven_See",
 * and a later Raise finds the second form and adds nothing.
 */
#include "menus/manager/new_item_flags.h"

#include <algorithm>
#include <memory>

#include "hud/indicator/notification_controller.h"

namespace Game::UI::Shop::NewItemFlags {

namespace {

constexpr const char* kSeen = "_See";

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

void Raise(Domain::GameData& data, Domain::TextList& list, FlagOf flag, const std::string& name, IndicatorView* dot) {
    if (!list) list.emplace();
    const bool seen = Contains(*list, name + kSeen);
    // Sent before the early return, so a name already listed still gets its dot set again, on or
    // off.
    if (auto* dots = NotificationController::Instance(); dots && dot) dots->ON_CHANGED.Invoke(dot, !seen, !seen);
    if (seen || Contains(*list, name)) return;
    list->push_back(name);
    if (!data.NotificationModel) data.NotificationModel = std::make_shared<Domain::NotificationModel>();
    (*data.NotificationModel).*flag = true;
}

void See(Domain::GameData& data, Domain::TextList& list, FlagOf flag, const std::string& name, IndicatorView* dot) {
    if (!data.NotificationModel || !((*data.NotificationModel).*flag)) return;
    if (!list) list.emplace();
    auto* dots = NotificationController::Instance();
    if (!list->empty()) {
        if (auto it = std::find(list->begin(), list->end(), name); it != list->end()) *it = name + kSeen;
        if (dots && dot) dots->ON_CHANGED.Invoke(dot, false, false);
    }
    // An empty list counts as all seen, so the flag goes down then too.
    const bool allSeen = std::all_of(list->begin(), list->end(),
                                     [](const std::string& entry) { return entry.find(kSeen) != std::string::npos; });
    if (allSeen) {
        (*data.NotificationModel).*flag = false;
        if (dots && dot) dots->ON_CHANGED.Invoke(dot, false, true);
    }
    if (dots) dots->CheckIndicatorActives();
}

}  // namespace Game::UI::Shop::NewItemFlags
