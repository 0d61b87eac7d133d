// The style preview screen over a running store: opening it shows the style at once and asks "Use <name>?"; Equip
// swaps the old style's bonus for the new one's and saves the key; Cancel paints the saved style back and opens the
// shop window again. Bare views, buttons pressed as a tap would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/core/timer.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/decor/decor_tex_container_hud_mediator.h"
#include "menus/shop/shop_container_mediator.h"
#include "progression/stats/store_stat_data.h"
#include "progression/styles/decor_tex_module.h"
#include "world/box/product_box_controller.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"
#include "world/expand/expand_store_module.h"
#include "world/hub/hub_fixture.h"

namespace Game::UI::Hud {
namespace {

using Config::DecorationItemType;
using Config::IdDecor;
using Config::StatType;
using Config::TypeBackUp;
using Level::Modules::DecorTexModule;

// Builds a small store with a main wall and a wall in an expansion section, then drives the style
// preview through its mediator and buttons. The fixture fills the tables first, then installs the
// services, sets up the store modules and starts the HUD last, because each stage draws on the
// ones before it. The tests hold three things against each other: the material the walls wear, the
// style key in the save and the bonus totals. Looking may change only the first; Equip has to
// bring the other two into line, and Cancel has to undo the paint.
Config::StyleDecorTexData Style(std::string materialDefault) {
    Config::StyleDecorTexData style;
    style.Fields([&](const char*, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) field = materialDefault;
    });
    return style;
}

// The raw pointers below point at components owned by their scene nodes, while the modules and the
// HUD manager are shared with the injection context and are shut down in the destructor.
class DecorTexHudTest : public Managers::HubFixture {
protected:
    DecorTexHudTest() {
        // Each style carries one material name in all its string fields, so a surface gives the
        // same answer whichever field it reads. The wall has two styles because only the wall
        // changes here; floor and ceiling have just one each.
        for (auto [key, material] : {std::pair{"Wall_DD1", "wall/a"},
                                     {"Wall_B", "wall/b"},
                                     {"Floor_DD1", "floor/a"},
                                     {"Ceiling_DD1", "ceiling/a"}}) {
            styles->decorTexDict.Set(key, Style(material));
            // The material is registered under the same string that becomes its name, which is
            // what lets Wears tell the styles apart by name alone.
            Level::Modules::StyleMaterialRegistry::Of(engine.GetWorld()).materials[material] =
                engine::Material::Create(material);
        }
        styles->AfterLoad();
        // Both rows are wall styles, so one replaces the other. Their income bonuses differ, 1
        // against 3, so that a bonus left behind shows in the total: 104 instead of 103.
        oldWall = Row(DecorationItemType::Wall_DD1, "Wall_DD1", "Red Brick", {{StatType::Increase_Income, 1, ""}});
        // The style key Wall_B is deliberately unlike the item type Wall_DD2: a save that took the
        // type's name instead of StyleTex would fail the Equip test.
        newWall = Row(DecorationItemType::Wall_DD2, "Wall_B", "Sage Panels",
                      {{StatType::Increase_Income, 3, ""}, {StatType::Increase_CustomerBrowsing, 1, ""}});

        engine::Node& level = scene.CreateNode("Level");
        engine::Node& wallNode = level.AddChild("Wall");
        wallNode.AddComponent<engine::MeshRenderer>();
        wall = &wallNode.AddComponent<Level::Decor::ItemDecorTexObject>();
        wall->IdDecor = IdDecor::Tuong_1;
        engine::Node& sectionNode = level.AddChild("SectionWall");
        sectionNode.AddComponent<engine::MeshRenderer>();
        // This wall is handed to the expansion view and not to the decor manager, so it is painted
        // by a different route from the main wall. A preview that reached only one of them would
        // leave the two with different materials.
        sectionWall = &sectionNode.AddComponent<Level::Decor::ItemDecorTexObject>();
        sectionWall->IdDecor = IdDecor::Tuong_Expand_1;
        level.AddComponent<Level::Decor::MoskDecorManager>(Level::Decor::MoskDecorManager::Surfaces{},
                                                           Level::Decor::MoskDecorManager::Surfaces{wall},
                                                           Level::Decor::MoskDecorManager::Surfaces{});
        auto& expandView = level.AddComponent<Level::Modules::ExpandStoreModuleView>();
        expandView.Tuongs.emplace_back(sectionWall);

        // The screens: the preview's box and a shop window with nothing in it.
        engine::Node& screens = scene.CreateNode("Hud");
        // The whole screen tree stays off while it is put together and is switched on only after
        // the services and modules are installed, so nothing in it comes alive with half its
        // fields unset.
        screens.SetActive(false);
        auto& gameView = screens.AddComponent<GameView>();
        engine::Node& hudNode = screens.AddChild("DecorTexContainerHud");
        auto& view = hudNode.AddComponent<DecorTexContainerHudView>();
        engine::Node& boxNode = hudNode.AddChild("Confirm");
        box = &boxNode.AddComponent<DecorTexConfirmContainer>();
        box->_textMessger = &boxNode.AddChild("Message").AddComponent<engine::Label>();
        box->_btnEquip = Button(boxNode, "BtnEquip");
        box->_btnCancel = Button(boxNode, "BtnCancel");
        box->_btnOk = Button(boxNode, "BtnOk");
        // The box starts hidden, which gives meaning to the later checks that opening the preview
        // shows it.
        boxNode.SetActive(false);
        view.DecorTexConfirmContainer = box;
        hudNode.SetActive(false);
        engine::Node& shopNode = screens.AddChild("ShopContainerHud");
        auto& shopView = shopNode.AddComponent<Shop::ShopContainerHudView>();
        shopNode.SetActive(false);
        gameView.Huds = {&view, &shopView};

        // Everything the injector may be asked for goes into the context before the first Inject
        // call. The configs made on the spot have no rows added; they are here only to be found.
        root->Install(std::make_shared<Injection::Injector>(root), timer, styles, decorations,
                      std::make_shared<Config::ProductConfig>(), std::make_shared<Config::FurnitureConfig>(),
                      std::make_shared<Config::LicenseConfig>(), std::make_shared<Config::GrowthConfig>(),
                      std::make_shared<Config::BankConfig>(), std::make_shared<Config::AdsConfig>(),
                      std::make_shared<Config::HiringConfig>());
        // These objects belong to someone else: the hub and its config to the base fixture, the
        // game view to its node. The context gets them by reference, under the type they are
        // looked up by.
        root->InstallByType<Managers::GameManager>(*hub);
        root->InstallByType<Config::GameConfig>(config);
        root->InstallByType<GameView>(gameView);
        Injection::Injector& injector = root->Get<Injection::Injector>();
        // Injection comes before Init, as it does before Initialize for both modules below,
        // because the start-up work may already use what was injected. The decoration rows are in
        // the table by now, and the tests start from an income of 101.
        injector.Inject(*hub->StoreStatData);
        hub->StoreStatData->Init();
        expand = std::make_shared<Level::Modules::ExpandStoreModule>(&expandView);
        injector.Inject(*expand);
        expand->Initialize();
        root->InstallByType<Level::Modules::ExpandStoreModule>(expand);
        module = std::make_shared<DecorTexModule>(&level.AddComponent<Level::Modules::DecorTexModuleView>());
        injector.Inject(*module);
        module->Initialize();
        root->InstallByType<DecorTexModule>(module);
        hudManager = std::make_shared<HudManager>();
        root->Install(hudManager);
        injector.Inject(*hudManager);
        screens.SetActive(true);
        // One frame passes before the pad listener is added, so mainPad holds only what a test
        // causes and nothing from the start-up.
        engine.Frame();
        hub->CHANGE_STATE_MAIN_GAME_PAD.Add(engine::Delegate<bool>::From([this](bool on) { mainPad.push_back(on); }));
    }
    // The screens go before the modules they work on. Both are hidden whatever the test did, so
    // these calls also run for a screen that is already closed or was never opened.
    ~DecorTexHudTest() override {
        hudManager->HideAdditional<Shop::ShopContainerMediator>();
        hudManager->HideAdditional<DecorTexContainerHudMediator>();
        module->Dispose();
        expand->Dispose();
    }

    // The views refer to the feedback component, not to the button itself, so the two are joined
    // here and a press has to go through feedback.button.
    static ItemIPointBtn* Button(engine::Node& parent, const char* name) {
        engine::Node& node = parent.AddChild(name);
        auto& button = node.AddComponent<engine::Button>();
        auto& feedback = node.AddComponent<ItemIPointBtn>();
        feedback.button = &button;
        return &feedback;
    }
    // Stores the row, runs AfterLoad over the table and returns a copy read back from it, so the
    // caller holds the row as loaded. AfterLoad therefore runs once for each row added, the second
    // time over both.
    Config::DecorationItemData Row(DecorationItemType type, const char* styleTex, const char* name,
                                   std::vector<Config::Stat> stats) {
        Config::DecorationItemData row;
        row.Name = name;
        row.DecorationType = Config::DecorationType::TextureDecor;
        row.TypeStyle = TypeBackUp::Type_Tuong;
        row.StyleTex = styleTex;
        row.Stats = std::move(stats);
        decorations->decorationItemDict.Set(type, row);
        decorations->AfterLoad();
        return *decorations->GetDecorationItemData(type);
    }
    // Opens the preview the way the shop does.
    void Open(int* equipped = nullptr) {
        // The mediator is shown first and given its style afterwards. The callback keeps the bare
        // pointer, so the counter must outlive the preview; with null the equip is simply not
        // counted.
        auto mediator = hudManager->ShowAdditional<DecorTexContainerHudMediator>();
        mediator->InitLoadDataConfirm(newWall, [equipped] {
            if (equipped) ++*equipped;
        });
    }
    // Calling onClick would work on a hidden button too, so the box is checked first. A failed
    // check leaves only this helper, and the calling test runs on.
    static void Press(DecorTexConfirmContainer& box, ItemIPointBtn* button) {
        ASSERT_TRUE(box.GetNode().ActiveInHierarchy());
        button->button.Get()->onClick();
    }
    // Reads the shared material, the one registered in the constructor, so its name is one of the
    // strings given there, such as wall/b.
    static std::string Wears(Level::Decor::ItemDecorTexObject* surface) {
        return surface->MeshRenderer.Get()->SharedMaterial()->Name();
    }

    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Config::DecorTexMoskConfig> styles = std::make_shared<Config::DecorTexMoskConfig>();
    std::shared_ptr<Config::DecorationItemConfig> decorations = std::make_shared<Config::DecorationItemConfig>();
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    engine::Scene& scene = engine.GetWorld().CreateScene("level");
    // Copies taken from the table after loading. Only newWall is ever previewed; oldWall is the
    // style the save starts with.
    Config::DecorationItemData oldWall, newWall;
    Level::Decor::ItemDecorTexObject* wall = nullptr;
    Level::Decor::ItemDecorTexObject* sectionWall = nullptr;
    DecorTexConfirmContainer* box = nullptr;
    std::shared_ptr<Level::Modules::ExpandStoreModule> expand;
    std::shared_ptr<DecorTexModule> module;
    std::shared_ptr<HudManager> hudManager;
    // Each switch of the main action pad in the order it was sent, so a test can also catch one
    // that came twice or not at all.
    std::vector<bool> mainPad;
};

// The starting income of 101 is the base 100 plus 1 from the old wall. It is asserted so that the
// test stops at once if the store did not start with that style.
TEST_F(DecorTexHudTest, OpeningShowsTheStyleAtOnceAndAsksWhetherToUseIt) {
    ASSERT_FLOAT_EQ(hub->StoreStatData->BonusIncomePercent, 101);
    Open();
    EXPECT_TRUE(box->GetNode().ActiveInHierarchy());
    EXPECT_EQ(box->_textMessger.Get()->Text(), "Use <color=#fadc2e>Sage Panels</color>?");
    EXPECT_EQ(Wears(wall), "wall/b");
    EXPECT_EQ(Wears(sectionWall), "wall/b");
    EXPECT_TRUE(Managers::GameManager::IsLockTouchItem());
    // The tutorial finds the Equip button through this anchor, so it has to point at the button's
    // own node while the preview is open.
    EXPECT_EQ(Managers::GameManager::TutAnchors().Tut_BtnConfirmUseDecor.Get(), &box->_btnEquip.Get()->GetNode());
    EXPECT_EQ(Data().StyleTuong, "Wall_DD1") << "nothing is saved by looking";
}

// The income goes from 101 to 103: less 1 for the old wall, plus 3 for the new. Browsing goes from
// nothing to 1, as the old wall had no such bonus.
TEST_F(DecorTexHudTest, EquipSwapsTheBonusesSavesTheStyleAndClosesWithoutTheShop) {
    int equipped = 0;
    Open(&equipped);
    Press(*box, box->_btnEquip.Get());
    EXPECT_EQ(Data().StyleTuong, "Wall_B");
    EXPECT_FLOAT_EQ(hub->StoreStatData->BonusIncomePercent, 103) << "the old wall's 1 % gives way to the new 3 %";
    EXPECT_FLOAT_EQ(hub->StoreStatData->BonusCustomerBrowsingCount, 1);
    EXPECT_EQ(equipped, 1);
    EXPECT_FALSE(hudManager->IsHUDShowing<DecorTexContainerHudMediator>());
    EXPECT_FALSE(box->GetNode().ActiveSelf());
    EXPECT_FALSE(hudManager->IsHUDShowing<Shop::ShopContainerMediator>());
    EXPECT_FALSE(Managers::GameManager::IsPreviewDecor());
    EXPECT_EQ(Wears(wall), "wall/b");
    EXPECT_EQ(mainPad, std::vector<bool>{true}) << "the action pad comes back";
    // Once closed, the box must let go of the callback, which points at a counter that lives only
    // as long as this test.
    EXPECT_FALSE(box->CallBackEquip);

    // Equipping the style already worn takes its bonus off and puts it back: the totals stay.
    Open(&equipped);
    // Here the old and the new style are the same row: 103 - 3 + 3 is 103 again. Adding without
    // taking off would give 106.
    Press(*box, box->_btnEquip.Get());
    EXPECT_FLOAT_EQ(hub->StoreStatData->BonusIncomePercent, 103);
    EXPECT_EQ(Data().StyleTuong, "Wall_B");
}

// The local box is the one being carried and hides the fixture's member of that name, which is why
// the confirm box is written this->box below.
TEST_F(DecorTexHudTest, WhileABoxIsCarriedItsPadMakesWayForTheBoxAndComesBackAfter) {
    auto box = Managers::Token<Level::Entity::ProductBoxController>();
    hub->HoldingProductBoxController = box;
    std::vector<bool> boxPad;
    hub->CHANGE_STATE_HOLDING_BOX_GAME_PAD.Add(
        engine::Delegate<bool>::From([&boxPad](bool on) { boxPad.push_back(on); }));
    Open();
    EXPECT_EQ(boxPad, std::vector<bool>{false});
    Press(*this->box, this->box->_btnEquip.Get());
    EXPECT_EQ(boxPad, (std::vector<bool>{false, true}));
    // A single false over the whole round: the main pad hears nothing true while a box is held,
    // unlike the empty-handed Equip above.
    EXPECT_EQ(mainPad, std::vector<bool>{false}) << "the main pad stays hidden under the box's";
    hub->HoldingProductBoxController.reset();
}

TEST_F(DecorTexHudTest, CancelPaintsTheSavedStyleBackAndReopensTheShop) {
    int equipped = 0;
    Open(&equipped);
    Press(*box, box->_btnCancel.Get());
    EXPECT_EQ(Wears(wall), "wall/a");
    EXPECT_EQ(Wears(sectionWall), "wall/a");
    EXPECT_EQ(Data().StyleTuong, "Wall_DD1");
    // The total was never touched by the preview, so there is nothing to take back; only the paint
    // has to be restored.
    EXPECT_FLOAT_EQ(hub->StoreStatData->BonusIncomePercent, 101);
    EXPECT_EQ(equipped, 0);
    EXPECT_FALSE(hudManager->IsHUDShowing<DecorTexContainerHudMediator>());
    EXPECT_TRUE(hudManager->IsHUDShowing<Shop::ShopContainerMediator>());
    EXPECT_FALSE(Managers::GameManager::IsPreviewDecor());

    // OK goes the same way.
    hudManager->HideAdditional<Shop::ShopContainerMediator>();
    // The shop was hidden just before, so if it is showing at the end, this second round must have
    // opened it.
    Open(&equipped);
    box->_btnOk.Get()->GetNode().SetActive(true);
    Press(*box, box->_btnOk.Get());
    EXPECT_EQ(Wears(wall), "wall/a");
    EXPECT_TRUE(hudManager->IsHUDShowing<Shop::ShopContainerMediator>());
}

}  // namespace
}  // namespace Game::UI::Hud
