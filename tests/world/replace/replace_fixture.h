// A store room with real physics for moving furniture and decorations: a floor, a wall and a ceiling on their layers
// with their tags, the main camera at eye height, the player on the floor below it (with the furniture-holding HUD
// its moving state opens), and builders of movable pieces laid out as the content lays them: a solid body on
// "Item", an outline, and a "Placement" child with a trigger box reaching 2 cm into its surface.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/player/player_controller.h"
#include "characters/player/player_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "world/level/layers.h"
#include "world/pool/go_pool_module.h"
#include "world/replace/decoration_item_controller.h"
#include "world/replace/decoration_item_view.h"
#include "world/replace/replaceable_entity_view.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Entity {

struct ReplaceFixture : ShelfFixture {
    static constexpr engine::Vec3 kEye{0, 1.6f, 0};
    static constexpr float kWallZ = 9.9f;     // the wall's face toward the room
    static constexpr float kCeilingY = 3.0f;  // the ceiling's underside

    ReplaceFixture() {
        engine.AddSystem(std::make_unique<engine::Physics>(engine));
        MakeSurface("Floor", Layers::kFloor, {0, -0.1f, 0}, {40, 0.2f, 40});
        MakeSurface("Wall", Layers::kWall, {0, 2, kWallZ + 0.1f}, {40, 4, 0.2f});
        MakeSurface("Ceiling", Layers::kCeiling, {0, kCeilingY + 0.1f, 0}, {40, 0.2f, 40});

        engine::Node& eye = scene.CreateNode("MainCamera");
        eye.SetTag("MainCamera");
        eye.SetPosition(kEye);
        camera = &eye.AddComponent<engine::Camera>();
        engine::Node& body = scene.CreateNode("Player");
        playerView = &body.AddComponent<Player::PlayerView>();
        LevelView::References refs;
        refs.mainCamera = camera;
        refs.playerView = playerView;
        root->Install(scene.CreateNode("Level").AddComponent<LevelView>(refs));

        engine::Node& screens = scene.CreateNode("Hud");
        screens.SetActive(false);
        auto& gameView = screens.AddComponent<UI::Hud::GameView>();
        engine::Node& shelfHud = screens.AddChild("HoldingShelfHud");
        shelfHud.SetActive(false);
        gameView.Huds = {&shelfHud.AddComponent<UI::Hud::HoldingShelfHudView>()};
        root->Install(injector, pools, hudManager);
        root->InstallByType<UI::Hud::GameView>(gameView);
        injector->Inject(*hudManager);
        screens.SetActive(true);
        Frame();
    }
    ~ReplaceFixture() override {
        if (hub->Player) hub->Player->Dispose();
        hub->Player.reset();
        for (auto& decoration : decorations) decoration->Dispose();
        for (auto& shelf : shelves) shelf->Dispose();
    }

    engine::Collider& MakeSurface(const std::string& tag, int layer, engine::Vec3 center, engine::Vec3 size) {
        engine::Node& node = scene.CreateNode(tag);
        node.SetTag(tag);
        node.SetLayer(layer);
        node.SetPosition(center);
        return node.AddComponent<engine::BoxCollider>(size);
    }
    // Something in the way: untagged, on the default layer.
    engine::Node& MakeObstacle(engine::Vec3 center, engine::Vec3 size, const std::string& tag = "Untagged") {
        engine::Node& node = scene.CreateNode("Obstacle");
        node.SetTag(tag);
        node.SetPosition(center);
        node.AddComponent<engine::BoxCollider>(size);
        return node;
    }

    // The body, outline and placement trigger of a piece of `size` standing (or hanging) on its origin.
    static void MakePlaceable(ReplaceableEntityView& view, engine::Vec3 size) {
        engine::Node& node = view.GetNode();
        node.SetLayer(kItemLayer);
        engine::Vec3 center{0, size.y / 2, 0};
        engine::Vec3 trigger = size - engine::Vec3(0.02f);
        engine::Vec3 middle = center;
        switch (view.PlaceableType()) {
            case PlaceableType::Floor:
                trigger.y = size.y + 0.01f;
                middle.y -= 0.015f;
                break;
            case PlaceableType::Wall:  // the back on z = 0, facing +Z
                center = {0, 0, size.z / 2};
                middle = center;
                trigger.z = size.z + 0.01f;
                middle.z -= 0.015f;
                break;
            case PlaceableType::Ceiling:  // the top on y = 0
                center = {0, -size.y / 2, 0};
                middle = center;
                trigger.y = size.y + 0.01f;
                middle.y += 0.015f;
                break;
        }
        node.AddComponent<engine::BoxCollider>(size, center);
        auto& outline = node.AddComponent<engine::Outline>();
        outline.SetVisible(false);
        view._outlinable = &outline;
        engine::Node& placement = node.AddChild("Placement");
        placement.SetLayer(Layers::kIgnoreRaycast);
        placement.AddComponent<engine::BoxCollider>(trigger, middle).SetTrigger(true);
        placement.AddComponent<PlacementTrigger>();
    }

    // A one-rack produce shelf standing at `at`, made and injected as the pool makes it.
    ShelfController& MakePlacedShelf(engine::Vec3 at) {
        ShelfView& view = MakeShelfView(Config::FurnitureType::Vegetables_Rack, {3});
        view.GetNode().SetPosition(at);
        MakePlaceable(view, kShelfSize);
        shelves.push_back(MakeShelf(view, Config::StorageType::Vegetables_Rack));
        injector->Inject(*shelves.back());
        Frame();
        return *shelves.back();
    }

    // A decoration for `kind` of surface at `at`, with one renderer below it wearing `material`.
    DecorationItemController& MakeDecoration(PlaceableType kind, engine::Vec3 at,
                                             std::shared_ptr<engine::Material> material = nullptr) {
        engine::Node& node = scene.CreateNode("Decoration");
        node.SetActive(false);
        node.SetTag("Decoration");
        node.SetPosition(at);
        node.AddComponent<ItemView>().SetType(ItemType::LongHold);
        auto& view = node.AddComponent<DecorationItemView>();
        view._placeableType = kind;
        if (!material) material = engine::Material::Create("Decor");
        node.AddChild("Model").AddComponent<engine::MeshRenderer>(nullptr, material);
        MakePlaceable(view, {0.6f, 0.4f, 0.2f});
        node.SetActive(true);
        Frame();
        auto model = std::make_shared<Domain::DecorationItemModel>();
        model->DecorationItemType = Config::DecorationItemType::Floor_Table;
        decorations.push_back(DecorationItemController::Create(view, model, *root));
        injector->Inject(*decorations.back());
        return *decorations.back();
    }

    // The player, made as play starts it, in the hub.
    Player::PlayerController& MakePlayer() {
        hub->Player = Player::PlayerController::Create(*playerView, *root);
        return *hub->Player;
    }

    // Turns the camera onto `point`.
    void Aim(engine::Vec3 point) { camera->GetNode().SetRotation(engine::LookRotation(point - kEye)); }
    // Frames enough for a move to follow the aim and its contacts to come in and be judged.
    void Settle() { Frame(6); }

    // The hint line as the gameplay HUD last got it.
    void OnMessage(const std::string& text) { message = text; }
    void ListenToMessages() { hub->MESSAGE_LOOK.Add(this, &ReplaceFixture::OnMessage); }

    static engine::Color Fill(ReplaceableEntityView& view) { return view._outlinable->GetColor("_PublicColor"); }

    static constexpr engine::Vec3 kShelfSize{1.2f, 1.0f, 0.5f};

    engine::Camera* camera = nullptr;
    Player::PlayerView* playerView = nullptr;
    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(root);
    std::shared_ptr<Modules::GOPoolModule> pools = std::make_shared<Modules::GOPoolModule>(nullptr);
    std::shared_ptr<UI::Hud::HudManager> hudManager = std::make_shared<UI::Hud::HudManager>();
    std::vector<std::shared_ptr<DecorationItemController>> decorations;
    std::string message = "(none)";
};

}  // namespace Game::Level::Entity
