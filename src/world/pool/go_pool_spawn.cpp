// The boxes: rebuilt from the save at start, and spawned for bought goods and rewards.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_view.h"
#include "world/deliver/deliver_module.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"

namespace Game::Level::Modules {

using namespace std::chrono_literals;
using Domain::ProductBoxModel;

namespace {

constexpr auto kBoxInterval = 500ms;       // between the boxes of an order line
constexpr auto kSavedPlacedWait = 10ms;    // after a saved box put back where it lay
constexpr auto kSavedDroppedWait = 150ms;  // after a saved box dropped at the drop point, to let it fall clear
constexpr float kPileClearance = 3;        // metres above the last box (plus one per box) for the next order

// The text names a value that is no place: "NaN", "Infinity" (as a save writes them) or a number beyond a float.
// Any other text reads as MathUtil reads it.
bool NamesNonFinite(std::string_view text) {
    std::string part;
    auto check = [&part] {
        std::string_view p = part;
        while (!p.empty() && std::isspace(static_cast<unsigned char>(p.front()))) p.remove_prefix(1);
        while (!p.empty() && std::isspace(static_cast<unsigned char>(p.back()))) p.remove_suffix(1);
        if (!p.empty() && (p.front() == '+' || p.front() == '-')) p.remove_prefix(1);
        std::string lower(p);
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) return true;
        double value = 0;
        auto [end, error] = std::from_chars(p.data(), p.data() + p.size(), value);
        if (error == std::errc::result_out_of_range) return lower.find("e-") == std::string::npos;
        return error == std::errc() && std::abs(value) > double(std::numeric_limits<float>::max());
    };
    for (char c : text) {
        if (c == '(' || c == ')') continue;
        if (c != ',') {
            part.push_back(c);
            continue;
        }
        if (check()) return true;
        part.clear();
    }
    return check();
}

// The saved pose of a box, when it has one it can be rebuilt at: both texts present, finite, a rotation that is
// one, and not below the fall limit.
bool ReadSavedPose(const ProductBoxModel& model, engine::Vec3& position, engine::Quat& rotation) {
    if (model.Position.empty() || model.Rotation.empty()) return false;
    if (NamesNonFinite(model.Position) || NamesNonFinite(model.Rotation)) return false;
    position = Core::MathUtil::StringToVector3(model.Position);
    rotation = Core::MathUtil::StringToQuaternion(model.Rotation);
    const float length = glm::length(rotation);
    if (!(length > 1e-3f) || position.y < Entity::ProductBoxController::kFallLimit) return false;
    rotation /= length;
    return true;
}

}  // namespace

class GOPoolModule::SpawnGuard {
public:
    explicit SpawnGuard(const GOPoolModule& module) : _count(module._pendingSpawns) { ++*_count; }
    ~SpawnGuard() { --*_count; }
    SpawnGuard(const SpawnGuard&) = delete;
    SpawnGuard& operator=(const SpawnGuard&) = delete;

private:
    std::shared_ptr<int> _count;
};

engine::Task GOPoolModule::SpawnProductBoxFromSavedData() {
    const auto& saved = _gameManager->Model->GameData().ProductBoxModels;
    if (!saved || saved->empty()) co_return;
    SpawnGuard guard(*this);
    const engine::CancelToken cancel = _cts.Token();
    // A copy: boxes bought while these are placed join the saved list, and are placed by their own routine.
    const std::vector<std::shared_ptr<ProductBoxModel>> models = *saved;
    for (const auto& model : models) {
        const auto& now = _gameManager->Model->GameData().ProductBoxModels;
        if (!model || !now || std::find(now->begin(), now->end(), model) == now->end()) continue;
        const BoxKind kind{model->ProductType, model->FurnitureType, model->DecorationItemType};
        Entity::ProductBoxView* view = GetProductBox(kind);
        if (!view) {
            engine::CurrentLog().Warning("[GOPoolModule] saved box skipped: no box for {} / {} / {}",
                                         Core::EnumUtils::GetName(model->ProductType),
                                         Core::EnumUtils::GetName(model->FurnitureType),
                                         Core::EnumUtils::GetName(model->DecorationItemType));
            continue;
        }
        engine::Vec3 position;
        engine::Quat rotation;
        const bool placed = ReadSavedPose(*model, position, rotation);
        if (!placed && !model->Position.empty())
            engine::CurrentLog().Warning("[GOPoolModule] saved box at {} cannot stand there: back at the drop point",
                                         model->Position);
        auto box = MakeBox(*view, model);
        if (placed) {
            view->GetNode().SetPositionAndRotation(position, rotation);
        } else {
            const int yaw = engine::Engine::Current()->GetRandom().Range(0, 360);
            view->GetNode().SetRotation(engine::FromEuler({0, float(yaw), 0}));
            // The record gets a pose it can be rebuilt at.
            box->WritePose();
        }
        const auto wait = placed ? kSavedPlacedWait : kSavedDroppedWait;
        co_await engine::Delay(wait, cancel);
    }
}

void GOPoolModule::RaiseDropPoint(int amountItem) {
    GOPoolModuleView* view = View();
    engine::Node* point = view ? view->ProductBoxDropPoint.Get() : nullptr;
    const auto& boxes = _gameManager->ProductBoxes();
    if (!point || boxes.empty() || !boxes.back()) return;
    Entity::ProductBoxView* last = boxes.back()->View();
    if (!last) return;
    const float height = last->GetNode().Position().y;
    if (height <= _productBoxDropPointInit.y - kPileClearance) return;
    const engine::Vec3 at = point->Position();
    point->SetPosition({at.x, height + float(amountItem) + kPileClearance, at.z});
}

std::vector<std::shared_ptr<ProductBoxModel>> GOPoolModule::RecordBoxes(const Domain::ItemBuyInStore& itemBuyInStore,
                                                                        BoxKind& kind) {
    const Config::ProductData* productData = nullptr;
    switch (itemBuyInStore.TypeItemBuy) {
        case Domain::TypeItemBuy::Product:
            kind.product = _productConfig->GetProductType(itemBuyInStore.KeyCodeItem, productData);
            break;
        case Domain::TypeItemBuy::Furniture:
            kind.furniture = _furnitureConfig->GetFurnitureType(itemBuyInStore.KeyCodeItem);
            break;
        case Domain::TypeItemBuy::Decoration:
            kind.decoration = _decorationItemConfig->GetDecorationItemType(itemBuyInStore.KeyCodeItem);
            break;
        default:
            return {};
    }
    if (itemBuyInStore.TypeItemBuy == Domain::TypeItemBuy::Product && !productData) return {};
    if (!BoxPool(kind)) {
        engine::CurrentLog().Error("[GOPoolModule] no box for \"{}\": the order line is not delivered",
                                   itemBuyInStore.KeyCodeItem);
        return {};
    }
    std::vector<std::shared_ptr<ProductBoxModel>> models;
    for (int i = 0; i < std::min(itemBuyInStore.AmountItem, Domain::kMaxPieces); ++i) {
        auto model = std::make_shared<ProductBoxModel>();
        model->ProductType = kind.product;
        model->FurnitureType = kind.furniture;
        model->DecorationItemType = kind.decoration;
        model->ProductMax = model->ProductRemain = productData ? productData->CountItem : 1;
        models.push_back(std::move(model));
    }
    auto& saved = _gameManager->Model->GameData().ProductBoxModels;
    if (!saved) saved.emplace();
    saved->insert(saved->end(), models.begin(), models.end());
    return models;
}

engine::Task GOPoolModule::SpawnProductBox(Domain::ItemBuyInStore itemBuyInStore) {
    SpawnGuard guard(*this);
    const engine::CancelToken cancel = _cts.Token();
    RaiseDropPoint(itemBuyInStore.AmountItem);
    BoxKind kind;
    // The whole line is saved before its first box shows: a game ended half way finds the rest at the drop point.
    const auto models = RecordBoxes(itemBuyInStore, kind);
    if (models.empty()) co_return;
    _gameManager->Model->SaveGameData();
    for (auto& model : models) {
        if (Entity::ProductBoxView* view = GetProductBox(kind)) MakeBox(*view, model);
        co_await engine::Delay(kBoxInterval, cancel);
    }
}

engine::Task GOPoolModule::SpawnInstanceDeliver(std::vector<Domain::ItemBuyInStore> itemBuyInStores) {
    SpawnGuard guard(*this);
    const engine::CancelToken cancel = _cts.Token();
    // Every line is saved, with the payment made before, ahead of the first box: a game ended (or killed) while
    // the boxes come down finds the rest at the drop point: nothing paid for is lost.
    std::vector<std::pair<BoxKind, std::vector<std::shared_ptr<ProductBoxModel>>>> lines;
    for (const auto& line : itemBuyInStores) {
        BoxKind kind;
        auto models = RecordBoxes(line, kind);
        if (!models.empty()) lines.emplace_back(kind, std::move(models));
    }
    if (lines.empty()) co_return;
    _gameManager->Model->SaveGameData();
    // The next line starts when this one has shown its last box.
    for (const auto& line : lines) {
        RaiseDropPoint(int(line.second.size()));
        for (const auto& model : line.second) {
            if (Entity::ProductBoxView* view = GetProductBox(line.first)) MakeBox(*view, model);
            co_await engine::Delay(kBoxInterval, cancel);
        }
    }
}

void GOPoolModule::SpawnProductBoxReward(const Config::ProductData* productData) {
    if (!productData) return;
    const Config::ProductData* data = nullptr;
    const BoxKind kind{.product = _productConfig->GetProductType(productData->KeyCode, data)};
    if (!data || !BoxPool(kind)) {
        engine::CurrentLog().Error("[GOPoolModule] no box for reward \"{}\"", productData->KeyCode);
        return;
    }
    auto model = std::make_shared<ProductBoxModel>();
    model->ProductType = kind.product;
    model->ProductMax = model->ProductRemain = data->CountItem;
    auto& saved = _gameManager->Model->GameData().ProductBoxModels;
    if (!saved) saved.emplace();
    saved->push_back(model);
    _gameManager->Model->SaveGameData();
    if (Entity::ProductBoxView* view = GetProductBox(kind)) MakeBox(*view, model);
}

void GOPoolModule::QuestSpawnProductBox(const Domain::ItemBuyInStore& itemBuyInStore) {
    SpawnProductBox(itemBuyInStore);
    if (DeliverModule* deliver = DeliverModule::Instance(); deliver && deliver->EventCallNotiDeliver)
        deliver->EventCallNotiDeliver();
}

}  // namespace Game::Level::Modules
