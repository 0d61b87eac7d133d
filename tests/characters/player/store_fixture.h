// A small store around the first-person player, on the simulated 60 Hz clock of the play fixture: the world hub on
// a new game in a data folder of its own, the game clock stepped by the frame loop, the level view, the gameplay
// HUD (its long-press fill), the holding HUDs, the object pools with plain box, shelf and decoration templates, and
// the player made and idled as play starts. Stand-in items are colliders with an item view and a counting listener.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/player/player_controller.h"
#include "characters/player/player_view.h"
#include "characters/player/states/player_find_item_state.h"
#include "characters/player/states/player_holding_states.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/player_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/timer.h"
#include "foundation/domain/game_model.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "progression/stats/store_stat_data.h"
#include "support/play_fixture.h"
#include "world/box/product_box_view.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/level/layers.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"
#include "world/replace/decoration_item_view.h"
#include "world/replace/replaceable_entity_view.h"
#include "world/shelf/shelf_view.h"
#include "world/slots/product_slot_view.h"

namespace play {

using Game::Level::Entity::EntityType;
using Game::Level::Entity::ItemController;
using Game::Level::Entity::ItemType;
using Game::Level::Entity::ItemView;
using Game::Level::Player::PlayerController;
using Game::Level::Player::PlayerView;

// Steps the game clock as the start-up component does: frame, late and physics steps.
class ClockDriver final : public engine::ComponentOf<ClockDriver> {
public:
    ClockDriver() { WantCallbacks(engine::kUpdate | engine::kLateUpdate | engine::kFixedUpdate); }
    Game::Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
    void LateUpdate() override {
        if (timer) timer->LateStep();
    }
    void FixedUpdate() override {
        if (timer) timer->PhysicsStep();
    }
};

// What reached a stand-in item's controller.
struct ItemCounts {
    int touched = 0, held = 0;
    void OnTouched(ItemController&) { ++touched; }
    void OnHeld(ItemController&) { ++held; }
};

struct Item {
    engine::Node& node;
    ItemView& view;
    ItemController& controller;
    ItemCounts& counts;
};

class StoreFixture : public PlayFixture {
protected:
    static constexpr engine::Vec3 kEye{0, 1.68f, 0};  // the camera of a body standing at the origin
    static constexpr auto kDecoration = Game::Config::DecorationItemType::Floor_Table;
    static constexpr auto kFurniture = Game::Config::FurnitureType::Vegetables_Rack;

    StoreFixture() {
        folder = std::make_unique<engine::DataFolder>(MakeFolder());
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        world.SetSystem<engine::DataFolder>(folder.get());
        world.SetSystem<engine::Settings>(settings.get());
        config->DefaultCash = 100;
        config->StyleSanDefault = "Floor_DD1";
        config->StyleTuongDefault = "Wall_DD1";
        config->StyleTranDefault = "Ceiling_DD1";
    }
    ~StoreFixture() override {
        if (hub && hub->Player) std::exchange(hub->Player, nullptr)->Dispose();
        Frame();
        if (pool) pool->Dispose();
        // Writes still queued would bring the folder back after it is removed.
        if (hub && hub->Model) hub->Model->FlushSaves();
        hub.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder->Path(), ignored);
    }

    // Builds the store on the saved game as it stands in the data folder and starts play: pools, HUD, player
    // idle. Tests that prepare a save write it first.
    void StartPlay() {
        hub = std::make_unique<Game::Managers::GameManager>(*config);
        BuildScene();
        BuildHuds();
        root->Install(injector, timer, config, products, furniture, decorations, tutorials);
        root->InstallByType<Game::Managers::GameManager>(*hub);
        root->InstallByType<Game::Level::LevelView>(*levelView);
        root->InstallByType<Game::UI::Hud::GameView>(*gameView);
        root->Install(hudManager);
        root->Install(hub->StoreStatData);
        // What the gameplay HUD's day clock and level bar read.
        root->Install(Game::Config::ExperienceConfig::Load());
        root->Install(Game::Config::DailyReportConfig::Load());
        root->Install(Game::Config::RatingConfig::Load());
        root->Install(Game::Config::LicenseConfig::Load());
        root->Install(Game::Config::GrowthConfig::Load());
        injector->Inject(*hudManager);
        injector->Inject(*hub->StoreStatData);
        hub->StoreStatData->Init();
        Wake();
        pool = std::make_shared<Game::Level::Modules::GOPoolModule>(poolView);
        injector->Inject(*pool);
        root->InstallByType<Game::Level::Modules::GOPoolModule>(pool);
        pool->Initialize();
        hub->Player = PlayerController::Create(*playerView, *root);
        gameplayHud = hudManager->ShowAdditional<Game::UI::Hud::GamePlayHudMediator>();
        hub->Player->SwitchToState<Game::Level::Player::PlayerIdleState>();
        Frame(3);
    }

    // ---- time
    // One frame `seconds` long.
    void Step(double seconds) {
        clock.Advance(seconds);
        engine.Frame();
    }

    // ---- the player
    PlayerController& Controller() { return *hub->Player; }
    template <class S>
    S* StateAs() {
        return dynamic_cast<S*>(Controller().CurrentState());
    }
    Game::Level::Player::PlayerFindItemState& FindState() {
        auto* state = StateAs<Game::Level::Player::PlayerFindItemState>();
        if (!state) throw std::logic_error("the player is not empty-handed");
        return *state;
    }
    // Turns the body to `yaw` degrees (positive to the right) and lets the look catch up.
    void Face(float yaw) {
        body->SetRotation(engine::FromEuler({0, yaw, 0}));
        Frame(2);
    }
    // Aims the crosshair at `point`: the body turns, the camera pivot pitches.
    void LookAt(engine::Vec3 point) {
        const engine::Vec3 d = point - (body->Position() + engine::Vec3(0, pivot->LocalPosition().y, 0));
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
        body->SetRotation(engine::FromEuler({0, yaw, 0}));
        pivot->SetLocalRotation(engine::FromEuler({pitch, 0, 0}));
        Frame(2);
    }
    // Where `world` shows on screen, in window pixels.
    engine::Vec2 OnScreen(engine::Vec3 worldPoint) const {
        return engine::Vec2(camera->WorldToScreenPoint(worldPoint));
    }
    static engine::Vec2 Crosshair() { return {640, 360}; }

    // ---- the gameplay HUD's long-press fill
    bool RingShown() const { return fill->GetNode().ActiveSelf(); }
    float RingFill() const { return fill->FillAmount(); }

    // ---- stand-in items
    // A `size` box collider with an item view of `kind` whose lowest middle point is at `base`.
    Item MakeItem(EntityType kind, engine::Vec3 base, std::string tag = "", ItemType type = ItemType::Touchable,
                  engine::Vec3 size = engine::Vec3(0.5f)) {
        engine::Node& node = level.AddChild("Item" + std::to_string(items.size()));
        // Out of sight until its controller listens, as a pooled object is.
        node.SetPosition({0, -100, 0});
        node.SetTag(std::move(tag));
        node.AddComponent<engine::BoxCollider>(size, engine::Vec3(0, size.y / 2, 0));
        auto& view = node.AddComponent<ItemView>();
        view.SetType(type);
        Frame();
        auto controller = ItemController::Create(view, kind);
        auto& counts = *itemCounts.emplace_back(std::make_unique<ItemCounts>());
        controller->PLAYER_TOUCHED_ITEM.Add(&counts, &ItemCounts::OnTouched);
        controller->PLAYER_LONGHOLD_ITEM.Add(&counts, &ItemCounts::OnHeld);
        items.push_back(controller);
        node.SetPosition(base);
        engine::Physics::Of(world)->SyncTransforms();
        return {node, view, *controller, counts};
    }
    // An item whose collider sits at eye height `distance` metres ahead of the body (straight-line from the body).
    Item ItemAhead(EntityType kind, float distance, std::string tag = "", ItemType type = ItemType::Touchable) {
        return MakeItem(kind, {0, 0.08f, distance}, std::move(tag), type, {0.5f, 3.4f, 0.2f});
    }
    engine::Node& MakeWall(engine::Vec3 centre, engine::Vec3 size) {
        engine::Node& wall = level.AddChild("Wall");
        wall.SetTag("Wall");
        wall.SetLayer(Game::Level::Layers::kWall);
        wall.SetPosition(centre);
        wall.AddComponent<engine::BoxCollider>(size);
        return wall;
    }

    // ---- the saved game
    // Before StartPlay: the game as an earlier run saved it: a new game changed by `edit`.
    template <class F>
    void SavedBefore(F edit) {
        Game::Managers::GameManager earlier(*config);
        edit(earlier.Model->GameData());
        earlier.Model->SaveGameData();
    }
    Game::Domain::GameData& Data() { return hub->Model->GameData(); }
    // The save file as it is on disk.
    engine::Json SavedFile() const {
        auto text = engine::ReadFile(folder->File("quorvel-save.json"));
        if (!text) throw std::runtime_error("no save file");
        return engine::Json::parse(*text);
    }

    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    std::shared_ptr<Game::Config::GameConfig> config = std::make_shared<Game::Config::GameConfig>();
    std::shared_ptr<Game::Config::ProductConfig> products = Game::Config::ProductConfig::Load();
    std::shared_ptr<Game::Config::FurnitureConfig> furniture = Game::Config::FurnitureConfig::Load();
    std::shared_ptr<Game::Config::DecorationItemConfig> decorations = Game::Config::DecorationItemConfig::Load();
    std::shared_ptr<Game::Config::TutSystemConfig> tutorials = Game::Config::TutSystemConfig::Load();
    std::shared_ptr<Game::Core::Timer> timer = std::make_shared<Game::Core::Timer>(engine);
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(root);
    std::shared_ptr<Game::UI::Hud::HudManager> hudManager = std::make_shared<Game::UI::Hud::HudManager>();
    std::unique_ptr<Game::Managers::GameManager> hub;
    std::shared_ptr<Game::Level::Modules::GOPoolModule> pool;
    std::shared_ptr<Game::UI::Hud::GamePlayHudMediator> gameplayHud;

    engine::Node* body = nullptr;
    engine::Node* hands = nullptr;
    engine::Node* pivot = nullptr;
    engine::Node* wallSensor = nullptr;
    engine::Camera* camera = nullptr;
    PlayerView* playerView = nullptr;
    Game::Level::LevelView* levelView = nullptr;
    Game::UI::Hud::GameView* gameView = nullptr;
    Game::UI::Hud::HoldingShelfHudView* shelfHudView = nullptr;
    Game::UI::Hud::HoldingProductBoxHudView* boxHudView = nullptr;
    Game::Level::Modules::GOPoolModuleView* poolView = nullptr;
    engine::Image* fill = nullptr;
    engine::RectTransform* actionButton = nullptr;
    engine::Node* cancelButton = nullptr;
    engine::Node* storageGroup = nullptr;
    std::vector<std::shared_ptr<ItemController>> items;
    std::vector<std::unique_ptr<ItemCounts>> itemCounts;

private:
    void BuildScene();
    void BuildHuds();
    void BuildTemplates(engine::Node& pools);

    static std::filesystem::path MakeFolder() {
        std::string path = (std::filesystem::temp_directory_path() / "quorvel-player-XXXXXX").string();
        if (!::mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
        return path;
    }
};

}  // namespace play
