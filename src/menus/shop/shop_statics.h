// The shop window's statics, per running game: whether its tutorial overlay is on, and the message bar that every
// menu writes to ("Not enough money"). Before the window first shows the bar has no listener and a message does
// nothing.
#pragma once

#include <functional>
#include <string>

#include "foundation/core/per_run.h"
#include "world/hub/event.h"

namespace Game::UI::Shop {

struct ShopStatics {
    bool isTut2D = false;
    Managers::Event<const std::string&> onSetNotifi;
    // A tap on a locked decoration row: opens the mystery box (set by the window's mediator at each show).
    std::function<void()> eventTabDecorationItemLock;

    static ShopStatics* Find() { return Core::IsRunning() ? &Core::PerRun<ShopStatics>() : nullptr; }
};

// The tutorial overlay is on: the window's close paths, the store tab's furniture sub-tab and clear button refuse.
inline bool IsTut2D() {
    auto* statics = ShopStatics::Find();
    return statics && statics->isTut2D;
}
// Sends a text to the shop window's message bar.
inline void SetShopNotification(const std::string& text) {
    if (auto* statics = ShopStatics::Find()) statics->onSetNotifi.Invoke(text);
}

}  // namespace Game::UI::Shop
