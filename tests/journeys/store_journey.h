// A journey in a store that was saved mid-game: three pieces of furniture with some stock, three boxes lying on
// the floor (bread, milk and a fridge), and two equal tables. The fixture finds things by what the game holds and
// reaches them only as a player would: walking with the joystick, turning with a drag, tapping the screen.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_data.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"
#include "journey.h"
#include "support/desk_touches.h"
#include "support/saved_store.h"
#include "world/box/product_box_controller.h"
#include "world/hub/game_manager.h"
#include "world/replace/decoration_item_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_view.h"

namespace journeys {

using Game::Config::DecorationItemType;
using Game::Config::FurnitureType;
using Game::Level::Entity::ProductType;

using support::AddShelf;

// A player past the tutorial at level 1 with $400, the sign open and no furniture yet.
inline Game::Domain::GameData OpenStoreData() {
    Game::Domain::GameData data;
    data.Cash = 400;
    data.Level = 1;
    data.IsSignOpen = true;
    data.TuTFinishs = support::TutorialDone();
    data.ShelfModels.emplace();
    return data;
}

class StoreJourney : public Journey {
protected:
    static constexpr const char* kTurned = support::kTurned;  // front towards +X
    static constexpr const char* kStraight = support::kStraight;

    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data;
        data.Cash = 400;
        data.Level = 1;
        support::AddSavedStore(data);
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    Game::Managers::GameManager& Hub() { return *Game::Managers::GameManager::Instance(); }
    Game::Domain::GameData& Data() { return Hub().Model->GameData(); }

    Game::Level::Entity::ShelfController& ShelfOf(FurnitureType type, int nth = 0) {
        for (auto& shelf : Hub().Shelves())
            if (shelf->FurnitureType() == type && nth-- == 0) return *shelf;
        throw std::runtime_error("no such shelf");
    }
    Game::Level::Entity::ShelfRackController& RackOf(FurnitureType type, int rack) {
        return *ShelfOf(type).ShelfRackControllers().at(std::size_t(rack));
    }
    std::shared_ptr<Game::Level::Entity::ProductBoxController> BoxOf(ProductType product,
                                                                     FurnitureType furniture = FurnitureType::None) {
        for (auto& box : Hub().ProductBoxes())
            if (box->Model().ProductType == product && box->Model().FurnitureType == furniture) return box;
        return nullptr;
    }
    std::shared_ptr<Game::Level::Entity::ProductBoxController> Held() {
        return Hub().HoldingProductBoxController.lock();
    }

    // The middle of what a collider on `node` covers.
    static engine::Vec3 CentreOf(engine::Node& node) { return support::CentreOf(node); }
    static engine::Vec3 RackCentre(Game::Level::Entity::ShelfRackController& rack) {
        return CentreOf(rack.View()->GetNode());
    }

    void WalkTo(engine::Vec3 at) { Play(fmt::format("walk-to {:.2f} 0 {:.2f}", at.x, at.z)); }
    void Aim(engine::Vec3 at) { Play(fmt::format("look-at {:.3f} {:.3f} {:.3f}\nwait 0.2", at.x, at.y, at.z)); }
    // A short tap on whatever is under the crosshair.
    void TapCrosshair() { Play("tap 640 360\nwait 0.8"); }
    // A finger held on the crosshair for longer than a long hold.
    void HoldCrosshair() { Play("down 1 640 360\nwait 1.3\nup 1\nwait 0.2"); }
    std::string Shown() {
        _shownBefore = Printed().size();
        Play("texts");
        return Printed().substr(_shownBefore);
    }
    bool Shows(const std::string& text) { return Shown().find("\"" + text + "\"") != std::string::npos; }

private:
    std::size_t _shownBefore = 0;
};

}  // namespace journeys
