// The developer tools played by touches. On a developer device the gameplay HUD has a developer button; it opens
// the developer card, where a decoration is chosen in the drop-down and added: one box of it arrives at the drop
// point, for free. On a player's device the button is not there.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "engine/online/device.h"
#include "engine/storage/files.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/domain/game_model.h"
#include "journey.h"
#include "world/hub/game_manager.h"

namespace journeys {
namespace {

using Game::Config::DecorationItemType;

// The developer device of the game's list; any other identifier is a player's device.
constexpr const char* kDeveloperDevice = "5f0c9a3e7b21d48e6a90c3f17d2b8e45a1c06f93";
constexpr const char* kPlayerDevice = "0123456789abcdef0123456789abcdef01234567";

class DeveloperJourney : public Journey {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 3, "LicenseKeysActive": ["License_0"], "TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy",
                 "04_PickUpBox", "05_PlaceProduct", "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore",
                 "10_GoToCheckout", "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
    }
    bool BootsToTheStore() const override { return false; }
    // The game as it runs on the device with `id`.
    void BootOn(const char* id) {
        _device.uniqueIdentifier = id;
        World().SetSystem<engine::online::DeviceInfo>(&_device);
        Boot();
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    bool Shows(const std::string& text) {
        std::string error;
        return TryPlay("until \"" + text + "\" 0.1", error);
    }
    bool Visible(const std::string& node) {
        return World().GetSystem<engine::UiSystem>()->FindWidget(node).visibility == engine::WidgetVisibility::Visible;
    }
    Game::Domain::GameData& Data() { return Game::Managers::GameManager::Instance()->Model->GameData(); }
    std::size_t SavedBoxes() { return Data().ProductBoxModels ? Data().ProductBoxModels->size() : 0; }

    engine::online::DeviceInfo _device;
};

TEST_F(DeveloperJourney, OnADeveloperDeviceADecorationChosenInTheDropDownArrivesInABoxForFree) {
    BootOn(kDeveloperDevice);
    ASSERT_TRUE(Visible("DeveloperButton"));
    Play("tap \"DeveloperButton\"\nwait 0.4");
    ASSERT_TRUE(Shows("Developer tools"));
    EXPECT_TRUE(Shows("Tasting Table")) << "the first decoration is chosen to begin with";
    Shot("developer-hud.png");

    // The list opens over the card; the second row is the wall sign, whose name is not its key code.
    Play("tap \"DecorationDropdown\"\nwait 0.3");
    Shot("developer-dropdown.png");
    EXPECT_TRUE(Shows("Security Camera"));
    Play("tap \"Opening Hours Sign\"\nwait 0.3");
    EXPECT_FALSE(Shows("Security Camera")) << "a choice closes the list";
    EXPECT_TRUE(Shows("Opening Hours Sign")) << "and shows in the field";

    const float cash = Data().Cash;
    const std::size_t boxes = SavedBoxes();
    const std::size_t registered = Game::Managers::GameManager::Instance()->ProductBoxes().size();
    Play("tap \"BtnAddProductBox\"\nwait 1");
    ASSERT_EQ(SavedBoxes(), boxes + 1) << "one box, saved";
    EXPECT_EQ(Game::Managers::GameManager::Instance()->ProductBoxes().size(), registered + 1) << "and in the store";
    const auto& box = *Data().ProductBoxModels->back();
    EXPECT_EQ(box.DecorationItemType, DecorationItemType::Wall_Sign);
    EXPECT_EQ(box.ProductMax, 1);
    EXPECT_FLOAT_EQ(Data().Cash, cash) << "free";
    EXPECT_TRUE(!Data().ItemBuyInStoresPackage || Data().ItemBuyInStoresPackage->empty()) << "not an order";
    EXPECT_TRUE(Data().DailyModel->ItemProductBuyInStores->empty()) << "nor in the day's orders";
    // What the save file holds, once the write handed in has landed.
    const nlohmann::json saved =
        nlohmann::json::parse(engine::ReadFile(DataDir() / "quorvel-save.json").value_or("{}"));
    EXPECT_EQ(saved["ProductBoxModels"].back()["DecorationItemType"], int(DecorationItemType::Wall_Sign));
    Shot("developer-added.png");

    Play("tap \"BtnClose\"\nwait 0.4");
    EXPECT_FALSE(Shows("Developer tools"));
    EXPECT_TRUE(Visible("DeveloperButton"));
}

TEST_F(DeveloperJourney, OnAPlayersDeviceTheButtonIsNotThere) {
    BootOn(kPlayerDevice);
#ifdef NDEBUG
    std::string error;
    EXPECT_FALSE(Visible("DeveloperButton"));
    EXPECT_FALSE(TryPlay("tap \"DeveloperButton\"", error));
    EXPECT_FALSE(Shows("Developer tools"));
#else
    // A debug build is a developer's wherever it runs.
    EXPECT_TRUE(Visible("DeveloperButton"));
#endif
}

}  // namespace
}  // namespace journeys
