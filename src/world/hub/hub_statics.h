// What the world hub keeps as statics, per running game: the live hub, the "a menu is open" flags and the anchors
// the tutorial points at. Two games one after the other share none of it.
#pragma once

#include "engine/core/object.h"
#include "foundation/core/per_run.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace Game::Managers {

class GameManager;

// Scene objects and buttons the tutorial points at. Each reads none until its owner sets it, and again once its
// object is gone.
struct TutorialAnchors {
    engine::Weak<engine::Node> Tut_TableSetPrice;  // the price tag of the first rack showing its badge
    engine::Weak<engine::Node> Tut_ProductBox;
    engine::Weak<engine::Node> Tut_ProductTable;  // the shelf of the tutorial's furniture
    engine::Weak<engine::RectTransform> Tut_BtnAddToCart;
    engine::Weak<engine::RectTransform> Tut_BtnBuy;  // the cart overwrites it each time it shows
    engine::Weak<engine::RectTransform> Tut_BtnOpenGacha;
    engine::Weak<engine::Node> Tut_BtnGotoDecor;
    engine::Weak<engine::Node> Tut_BtnUseDecor;
    engine::Weak<engine::Node> Tut_BtnStore;  // the gameplay HUD's shop button
    engine::Weak<engine::Node> Tut_BtnTabManager;
    engine::Weak<engine::Node> Tut_BtnTabDecor;
    engine::Weak<engine::Node> Tut_BtnFreeRollGacha;
    engine::Weak<engine::Node> Tut_BtnConfirmUseDecor;

    // Writes only while the anchor is none: the first owner wins.
    template <class T>
    static void SetFirst(engine::Weak<T>& anchor, T* value) {
        if (!anchor) anchor = value;
    }
};

struct HubStatics {
    GameManager* instance = nullptr;  // not owning: the hub clears it when it goes
    bool isStoreUI = false;
    bool isPreviewDecor = false;
    bool isReplacing = false;
    TutorialAnchors anchors;

    // Throws while no game runs.
    static HubStatics& Get() { return Core::PerRun<HubStatics>(); }
    // None while no game runs or none was made yet (reads as the defaults); never throws.
    static HubStatics* Find() { return Core::FindPerRun<HubStatics>(); }
};

}  // namespace Game::Managers
