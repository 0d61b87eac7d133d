// A self-checkout machine on the shelf fixture's running game and hub, built as the level builds it (an item, the
// customer's spot, the scan point, a screen label, a trim renderer with the two tints), the remote settings it reads
// (level 3 unlocks it, two checkouts per activation) and a scripted rewarded-ad service.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/online/main_thread.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model.h"
#include "services/analytics/scripted_services.h"
#include "services/mediation/mediation_manager.h"
#include "services/mediation/ready_ads.h"
#include "world/entity/item_controller.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/machine/checkout_machine_states.h"
#include "world/machine/checkout_machine_view.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Entity {

struct MachineFixture : ShelfFixture {
    static constexpr int kLevelRequired = 3, kProcessCount = 2;

    MachineFixture() {
        engine.AddSystem(std::make_unique<engine::online::MainThread>());
        engine.GetWorld().SetSystem<engine::online::RewardedAds>(&ads);
        root->Install(experience);
        gameConfig->CheckoutMachineCooldownTime = 2;
        Config::RemoteConfigService::Instance().ApplyDocument(
            R"({"RemoteCheckoutMachineConfig": {"LevelRequired": 3},
                "RemoteInGameConfig": {"DayInRealTime": 12, "CheckoutMachineProcessCount": 2}})");
        Data().Level = kLevelRequired;
        active->SetEmission(engine::Color::Hex(0x00ff00));
        disabled->SetEmission(engine::Color::Hex(0xff0000));
    }
    ~MachineFixture() override {
        hub->CheckoutMachineController.reset();
        if (machine) machine->Dispose();
    }

    // The machine on a save holding `count` checkouts left.
    CheckoutMachineController& Build(int count) {
        if (machine) machine->Dispose();
        engine::Node& node = scene.CreateNode("Machine");
        node.SetActive(false);
        node.AddComponent<ItemView>().SetType(ItemType::Touchable);
        view = &node.AddComponent<CheckoutMachineView>();
        view->_customerPosition = &node.AddChild("CustomerSpot");
        view->_productToCheckoutPosition = &node.AddChild("ScanPoint");
        view->_monitorText = &node.AddChild("Screen").AddComponent<engine::Label>();
        view->_parentMeshRender = &node.AddChild("Trim").AddComponent<engine::MeshRenderer>(nullptr, trim);
        view->_activeTint = active;
        view->_disabledTint = disabled;
        node.SetActive(true);
        Frame();
        auto model = std::make_shared<Domain::CheckoutMachineModel>();
        model->RemainCheckoutCount = count;
        Data().CheckoutMachineModel = model;
        machine = EntityController::Create<CheckoutMachineController>(EntityType::CheckoutMachine, model, *view, *root);
        Injection::Injector(root).Inject(*machine);
        hub->CheckoutMachineController = machine;
        return *machine;
    }

    // Rewarded ads started, with one ad loaded.
    void AdsReady() {
        ReadyAds(ads, [this] { Frame(); });
    }
    // The ad on screen ends: watched to its end, or closed early.
    void EndAd(bool watched) {
        ads.EndShown(watched);
        Frame(2);
    }
    void Seconds(double seconds) { Frame(int(std::lround(seconds / kFrame))); }

    template <class S>
    S* StateIs() const {
        return dynamic_cast<S*>(machine->CurrentState());
    }
    std::string Screen() const { return view->MonitorText()->Text(); }
    engine::Color TrimEmission() const { return view->ParentMeshRender()->Material().Emission(); }
    ItemModel& Item() const { return machine->ItemController()->Model(); }

    scripted::RewardedAds ads;
    std::shared_ptr<Config::ExperienceConfig> experience = Config::ExperienceConfig::Load();
    std::shared_ptr<engine::Material> trim = engine::Material::Create("Trim");
    std::shared_ptr<engine::Material> active = engine::Material::Create("Active");
    std::shared_ptr<engine::Material> disabled = engine::Material::Create("Disabled");
    CheckoutMachineView* view = nullptr;
    std::shared_ptr<CheckoutMachineController> machine;
};

}  // namespace Game::Level::Entity
