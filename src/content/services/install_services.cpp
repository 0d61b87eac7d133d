/*
 * Creates the local service providers, hands them to the engine to own, and registers them in the
 * world under the interfaces the game looks up. One provider may answer for several interfaces:
 * the journal serves analytics, crash log and attribution, and the consent object also stands as
 * the ad network. Rewarded ads come last, with a card when there is a UI.
 */
#include "content/services/install_services.h"

#include <memory>
#include <stdexcept>

#include "content/services/house_ad_card.h"
#include "content/ui/theme.h"
#include "engine/loop/engine.h"
#include "engine/online/device.h"
#include "engine/online/house_ads.h"
#include "engine/online/journal.h"
#include "engine/online/local_services.h"
#include "engine/online/main_thread.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {

constexpr int kHouseAdOrder = 1000;  // over every screen of the game

// Owns the providers that are not engine systems themselves; the engine owns this for the whole run.
struct LocalProviders final : engine::System {
    // The journal is given its file path and the settings here, so both systems must exist before
    // this is built.
    LocalProviders(const engine::DataFolder& folder, const engine::Settings& settings)
        : journal(folder.File(engine::online::Journal::kFileName), settings) {}

    engine::online::Journal journal;
    engine::online::LocalAdConsent consent;
    engine::online::LocalReview review;
    engine::online::LocalCloudCore cloud;
    engine::online::LocalReachability reachability;
    engine::online::DeviceInfo device{engine::online::LocalDeviceIdentifier()};
};

}  // namespace

void InstallServices(engine::Engine& engine) {
    namespace online = engine::online;
    engine::World& world = engine.GetWorld();
    auto* folder = world.GetSystem<engine::DataFolder>();
    auto* settings = world.GetSystem<engine::Settings>();
    // Checked before anything is added, so a failure leaves the engine without half of the
    // services.
    if (!folder || !settings) throw std::logic_error("services need the data folder and the stored settings");

    engine.AddSystem(std::make_unique<online::MainThread>());
    auto& local = engine.AddSystem(std::make_unique<LocalProviders>(*folder, *settings));
    // The world receives plain pointers into LocalProviders, so that object must stay alive as
    // long as the services are looked up.
    world.SetSystem<online::Analytics>(&local.journal);
    world.SetSystem<online::CrashLog>(&local.journal);
    world.SetSystem<online::Attribution>(&local.journal);
    world.SetSystem<online::AdConsent>(&local.consent);
    world.SetSystem<online::AdNetwork>(&local.consent);
    world.SetSystem<online::Review>(&local.review);
    world.SetSystem<online::CloudCore>(&local.cloud);
    world.SetSystem<online::Reachability>(&local.reachability);
    world.SetSystem<online::DeviceInfo>(&local.device);

    auto& ads = engine.AddSystem(std::make_unique<online::HouseAds>(engine));
    world.SetSystem<online::RewardedAds>(&ads);
    if (auto* ui = world.GetSystem<engine::UiSystem>()) {
        // A local theme is enough: the card uses it while building its widgets and keeps no
        // reference to it.
        ui::Theme theme(*ui);
        engine::Node& root = world.PersistentScene().CreateNode("Services");
        ads.SetCard(std::make_unique<services::HouseAdCard>(theme, root, kHouseAdOrder));
    }
}

}  // namespace content
