// The placed store rebuilt from the save: shelves with their stock (a new store's default shelves first), then
// the decorations.
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"
#include "world/replace/decoration_item_controller.h"
#include "world/replace/decoration_item_view.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_view.h"

namespace Game::Level::Modules {

namespace {

// A saved pose onto `node`; a rotation text that gives no rotation (empty, all zero) leaves it unturned.
void PlaceAt(engine::Node& node, const std::string& position, const std::string& rotation) {
    // The length is checked before dividing, because dividing by one near zero would give a
    // useless pose. A quaternion of length 2 has each component halved, while one of length 0.0005
    // becomes the identity.
    engine::Quat turn = Core::MathUtil::StringToQuaternion(rotation);
    const float length = glm::length(turn);
    turn = length > 1e-3f ? turn / length : engine::Quat(1, 0, 0, 0);
    node.SetPositionAndRotation(Core::MathUtil::StringToVector3(position), turn);
}

// Called from the catch blocks of both rebuild methods, which then return normally. The log line
// is written in either case, but the analytics singleton is touched only while Core::IsRunning()
// holds.
void ReportFailure(const std::string& what, const std::exception& e) {
    engine::CurrentLog().Error("[GOPoolModule] {}: {}", what, e.what());
    if (Core::IsRunning()) Analytics::AnalyticsManager::Instance().WriteCustomLog(what + ": " + e.what());
}

}  // namespace

// One try block spans the whole rebuild: an exception ends the loop, shelves already added stay
// with the manager, and later ones are not built.
void GOPoolModule::SpawnShelfFromSavedData() {
    try {
        Domain::GameModel& game = *_gameManager->Model;
        auto& shelves = game.GameData().ShelfModels;
        // An empty list counts like an absent one, so a save that holds no shelves gets the
        // configured defaults again.
        if (!shelves || shelves->empty()) {
            shelves.emplace();
            for (const auto& shelf : _gameConfig->DefaultShelfDatas) {
                auto model = std::make_shared<Domain::ShelfModel>();
                model->FurnitureType = shelf.FurnitureType;
                model->Position = shelf.Position;
                model->Rotation = shelf.Rotation;
                shelves->push_back(std::move(model));
            }
            // Saved before any view is built, so the defaults are already on record if building
            // one of them throws.
            game.SaveGameData();
        }
        // A reference, so the assignments below set the shared tutorial anchor itself. An anchor
        // that is already set is left alone.
        auto& anchor = Managers::GameManager::TutAnchors().Tut_ProductTable;
        engine::Node* last = nullptr;
        // Copies the list of pointers, not the models: the loop keeps its own sequence, while each
        // controller still works on the record held in the save.
        const auto models = *shelves;
        for (const auto& model : models) {
            if (!model) continue;
            const Config::FurnitureData* data = _furnitureConfig->GetFurnitureData(model->FurnitureType);
            // No view is requested for a type without configuration. A non-null view therefore
            // implies non-null data, which the StorageType read below relies on.
            Entity::ShelfView* view = data ? GetFurniture(model->FurnitureType) : nullptr;
            if (!view) {
                // Kept in the save: only this start goes without it.
                engine::CurrentLog().Warning("[GOPoolModule] saved shelf skipped: no {} to build",
                                             Core::EnumUtils::GetName(model->FurnitureType));
                continue;
            }
            // The order matters: the controller is injected and posed before it is stocked, and
            // joins the manager only once InitProducts has returned, so a throw on the way leaves
            // no half-built shelf in the manager's list.
            auto shelf = Entity::ShelfController::Create(*view, model, data->StorageType, *_context);
            _injector->Inject(*shelf);
            PlaceAt(view->GetNode(), model->Position, model->Rotation);
            shelf->InitProducts([this](Entity::ProductType type) { return GetProduct(type); });
            // The first shelf of the target type wins: with matches in second and fourth place,
            // the second becomes the anchor.
            if (!anchor && model->FurnitureType == _tutSystemConfig->FurnitureTypeTarget) anchor = &view->GetNode();
            _gameManager->AddShelf(shelf);
            last = &view->GetNode();
        }
        // With no shelf of the target type, the last one built stands in. If none was built, the
        // anchor stays unset.
        if (!anchor && last) anchor = last;
    } catch (const std::exception& e) {
        ReportFailure("rebuilding the shelves failed", e);
    }
}

// Follows the same steps as the shelves, but has no defaults: an absent or empty list leaves the
// store undecorated.
void GOPoolModule::SpawnDecorationItemFromSavedData() {
    const auto& saved = _gameManager->Model->GameData().DecorationItemModels;
    if (!saved || saved->empty()) return;
    try {
        const auto models = *saved;
        for (const auto& model : models) {
            if (!model) continue;
            const Config::DecorationItemType type = model->DecorationItemType;
            Entity::DecorationItemView* view = GetDecorationItemView(type);
            if (!view) {
                engine::CurrentLog().Warning("[GOPoolModule] saved decoration skipped: no {} to build",
                                             Core::EnumUtils::GetName(type));
                // Only the loop moves on; the record stays in the saved list.
                continue;
            }
            auto decoration = Entity::DecorationItemController::Create(*view, model, *_context);
            _injector->Inject(*decoration);
            PlaceAt(view->GetNode(), model->Position, model->Rotation);
            _gameManager->AddDecorationItem(decoration, type);
        }
    } catch (const std::exception& e) {
        ReportFailure("rebuilding the decorations failed", e);
    }
}

}  // namespace Game::Level::Modules
