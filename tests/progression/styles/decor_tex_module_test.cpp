// The floor, wall and ceiling styles: painted at start (the sections' walls too) with their bonuses counted, and
// the preview's show, keep and go-back; saved keys that name no style stand for the surface's default.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"
#include "progression/stats/store_stat_data.h"
#include "progression/styles/decor_tex_module.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"
#include "world/expand/expand_store_module.h"
#include "world/hub/hub_fixture.h"

namespace Game::Level::Modules {
namespace {

using Config::DecorationItemType;
using Config::DecorMatId;
using Config::IdDecor;
using Config::StatType;
using Config::TypeBackUp;
using Decor::ItemDecorTexObject;

// Builds a style by walking its fields rather than naming them: string fields take the default
// material, the others take the list of materials per surface id. With no ids given, a surface can
// only get the default.
Config::StyleDecorTexData Style(std::string materialDefault, std::vector<DecorMatId> ids = {}) {
    Config::StyleDecorTexData style;
    style.Fields([&](const char*, auto& field) {
        // The choice has to be made at compile time, since a plain if would need both assignments
        // to compile for both field types.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
            field = materialDefault;
        else
            field = ids;
    });
    return style;
}

// Sets up a small store with two floors, two walls, one ceiling and two section walls, plus the
// tables that tie a style key to materials and bonuses. The style module itself is not built until
// Start, so a test can change the saved keys in Data() first and see what initialization makes of
// them.
class DecorTexModuleTest : public Managers::HubFixture {
protected:
    DecorTexModuleTest() {
        // The fixture's new game starts on Floor_DD1, Wall_DD1 and Ceiling_DD1.
        styles->decorTexDict.Set("Floor_DD1", Style("floor/a"));
        styles->decorTexDict.Set("Floor_B", Style("floor/b"));
        styles->decorTexDict.Set("Wall_DD1", Style("wall/a"));
        styles->decorTexDict.Set("Wall_B", Style("wall/b"));
        // Covers three cases in one style: Tuong_Expand_1 has its own material, Tuong_2 has an
        // entry with an empty name, and the other walls have no entry.
        styles->decorTexDict.Set("Wall_Partial",
                                 Style("wall/p", {{IdDecor::Tuong_Expand_1, "wall/p_accent"}, {IdDecor::Tuong_2, ""}}));
        styles->decorTexDict.Set("Ceiling_DD1", Style("ceiling/a"));
        styles->decorTexDict.Set("Ceiling_Bare", Style(""));
        styles->AfterLoad();
        // Materials are registered under their own names, so a test can compare what a surface
        // wears by name. No style uses "marker", which makes it a sign that nothing has painted
        // the surface since.
        for (const char* name :
             {"floor/a", "floor/b", "wall/a", "wall/b", "wall/p", "wall/p_accent", "ceiling/a", "marker"})
            Registry().materials[name] = engine::Material::Create(name);

        Row(DecorationItemType::Floor_DD1, "Floor_DD1", {{StatType::Increase_Income, 1, ""}});
        // The row's type is Floor_DD2 while its style key is Floor_B, so the bonus of 4 can only
        // be found through StyleTex. Wall_B and the other extra styles have no row and bring no
        // bonus.
        Row(DecorationItemType::Floor_DD2, "Floor_B", {{StatType::Increase_Income, 4, ""}});
        Row(DecorationItemType::Wall_DD1, "Wall_DD1", {{StatType::Increase_CustomerBrowsing, 2, ""}});
        Row(DecorationItemType::Ceiling_DD1, "Ceiling_DD1", {{StatType::Decrease_SpawnCustomerInterval, 0.5f, ""}});

        floors = {Surface("Floor1", IdDecor::San_1), Surface("Floor2", IdDecor::San_2)};
        walls = {Surface("Wall1", IdDecor::Tuong_1), Surface("Wall2", IdDecor::Tuong_2)};
        ceilings = {Surface("Ceiling1", IdDecor::Tran_1)};
        sectionWalls = {Surface("Section1", IdDecor::Tuong_Expand_1), Surface("Section2", IdDecor::Tuong_Expand_2)};
        Decor::MoskDecorManager::Surfaces sans(floors.begin(), floors.end()), tuongs(walls.begin(), walls.end()),
            trans(ceilings.begin(), ceilings.end());
        // The manager is handed the floors, walls and ceiling only. The section walls go to the
        // expand view below, so a wall style has to reach them by a second path.
        level.AddComponent<Decor::MoskDecorManager>(sans, tuongs, trans);
        for (auto* wall : sectionWalls) expandView.Tuongs.emplace_back(wall);

        root->Install(std::make_shared<Injection::Injector>(root), timer, styles, decorations);
        root->InstallByType<Managers::GameManager>(*hub);
        root->InstallByType<Config::GameConfig>(config);
        // The hub's stat data is not installed in this context as a service of its own, so it is
        // injected by hand, and before its Init.
        root->Get<Injection::Injector>().Inject(*hub->StoreStatData);
        hub->StoreStatData->Init();
        expand = std::make_shared<ExpandStoreModule>(&expandView);
        root->Get<Injection::Injector>().Inject(*expand);
        expand->Initialize();
        // The expand module has to be in the context before Start injects the style module.
        root->InstallByType<ExpandStoreModule>(expand);
    }
    ~DecorTexModuleTest() override {
        // Torn down in the reverse of the building order; the module is null when a test has not
        // called Start.
        if (module) module->Dispose();
        expand->Dispose();
    }

    Modules::StyleMaterialRegistry& Registry() { return StyleMaterialRegistry::Of(engine.GetWorld()); }
    // AfterLoad runs again after each row, so the table is ready for lookups whenever this
    // returns.
    void Row(DecorationItemType type, const char* styleTex, std::vector<Config::Stat> stats) {
        Config::DecorationItemData row;
        row.DecorationType = Config::DecorationType::TextureDecor;
        row.StyleTex = styleTex;
        row.Stats = std::move(stats);
        decorations->decorationItemDict.Set(type, row);
        decorations->AfterLoad();
    }
    // The node carries both the renderer that gets painted and the surface component whose id
    // picks the material. Wears reads the result back from that same renderer.
    ItemDecorTexObject* Surface(const char* name, IdDecor id) {
        engine::Node& node = level.AddChild(name);
        node.AddComponent<engine::MeshRenderer>();
        auto& surface = node.AddComponent<ItemDecorTexObject>();
        surface.IdDecor = id;
        return &surface;
    }
    // Replaces the module held by the fixture without disposing the old one, so a test that starts
    // twice has to dispose the first itself.
    DecorTexModule& Start() {
        module = std::make_shared<DecorTexModule>(&level.AddComponent<DecorTexModuleView>());
        root->Get<Injection::Injector>().Inject(*module);
        module->Initialize();
        return *module;
    }
    static std::string Wears(ItemDecorTexObject* surface) {
        const auto& material = surface->MeshRenderer.Get()->SharedMaterial();
        return material ? material->Name() : "(none)";
    }
    static void ExpectAll(const std::vector<ItemDecorTexObject*>& surfaces, const std::string& material) {
        for (auto* surface : surfaces) {
            EXPECT_EQ(Wears(surface), material) << surface->GetNode().Name();
        }
    }
    // Puts on the marker material so that a repaint can be told from no repaint, even when the
    // style painted is the one worn before.
    void Mark(const std::vector<ItemDecorTexObject*>& surfaces) {
        for (auto* surface : surfaces) surface->MeshRenderer.Get()->SetSharedMaterial(Registry().materials["marker"]);
    }
    Managers::StoreStatData& Stats() { return *hub->StoreStatData; }

    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Config::DecorTexMoskConfig> styles = std::make_shared<Config::DecorTexMoskConfig>();
    std::shared_ptr<Config::DecorationItemConfig> decorations = std::make_shared<Config::DecorationItemConfig>();
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    // These three depend on their order of declaration: the level node is made in the scene, and
    // the expand view sits on the level node.
    engine::Scene& scene = engine.GetWorld().CreateScene("level");
    engine::Node& level = scene.CreateNode("Level");
    ExpandStoreModuleView& expandView = level.AddComponent<ExpandStoreModuleView>();
    std::shared_ptr<ExpandStoreModule> expand;
    std::shared_ptr<DecorTexModule> module;
    std::vector<ItemDecorTexObject*> floors, walls, ceilings, sectionWalls;
};

TEST_F(DecorTexModuleTest, AFreshGameWearsTheDefaultStylesEverywhereAndCountsTheirBonuses) {
    // With all three keys empty, start writes the default keys into the save. A single empty wall
    // key beside a set floor key is left empty, as the last test shows.
    Data().StyleSan.clear();
    Data().StyleTuong.clear();
    Data().StyleTran.clear();
    Start();
    EXPECT_EQ(Data().StyleSan, "Floor_DD1");
    EXPECT_EQ(Data().StyleTuong, "Wall_DD1");
    EXPECT_EQ(Data().StyleTran, "Ceiling_DD1");
    ExpectAll(floors, "floor/a");
    ExpectAll(walls, "wall/a");
    ExpectAll(sectionWalls, "wall/a");
    ExpectAll(ceilings, "ceiling/a");
    // The base of 100 plus 1 from Floor_DD1's row.
    EXPECT_FLOAT_EQ(Stats().BonusIncomePercent, 101);
    EXPECT_FLOAT_EQ(Stats().BonusCustomerBrowsingCount, 2);
    EXPECT_FLOAT_EQ(Stats().BonusSpawnCustomerIntervalReduce, 0.5f);
    ASSERT_EQ(Stats().Stats().size(), 3u);
    EXPECT_EQ(Stats().Stats()[0]->StatType, StatType::Increase_CustomerBrowsing) << "the wall style's first";
    EXPECT_EQ(Stats().Stats()[1]->StatType, StatType::Increase_Income);
}

TEST_F(DecorTexModuleTest, PreviewingTheSavedStylePaintsNothingYetLocksTheStoreUntilSavedOrBackedUp) {
    DecorTexModule& styles = Start();
    Mark(floors);
    // Floor_DD1 is already worn, so there is nothing to keep for going back and the marker stays.
    // The preview flag and the touch lock are raised all the same.
    styles.PreviewStyle(TypeBackUp::Type_San, "Floor_DD1");
    ExpectAll(floors, "marker");
    EXPECT_EQ(styles.PreviewBackUp().TypeBackUpCurrent, TypeBackUp::None);
    EXPECT_TRUE(Managers::GameManager::IsPreviewDecor());
    EXPECT_TRUE(Managers::GameManager::IsLockTouchItem());
    // Saving has to lift the lock even though no back-up was taken; otherwise the store would stay
    // locked after a preview of the worn style.
    styles.SaveStyle(TypeBackUp::Type_San, "Floor_DD1");
    EXPECT_FALSE(Managers::GameManager::IsPreviewDecor());
    EXPECT_EQ(Data().StyleSan, "Floor_DD1");
    ExpectAll(floors, "marker");
}

TEST_F(DecorTexModuleTest, APreviewThenGoingBackShowsTheSavedStyleAgainAndSavesNothing) {
    DecorTexModule& styles = Start();
    // Only the floors change, since a preview touches the surfaces of its own kind.
    styles.PreviewStyle(TypeBackUp::Type_San, "Floor_B");
    ExpectAll(floors, "floor/b");
    ExpectAll(walls, "wall/a");
    EXPECT_TRUE(Managers::GameManager::IsPreviewDecor());
    // Going back on another kind touches nothing.
    styles.BackUpStyle(TypeBackUp::Type_Tuong);
    ExpectAll(floors, "floor/b");
    styles.BackUpStyle(TypeBackUp::Type_San);
    ExpectAll(floors, "floor/a");
    EXPECT_FALSE(Managers::GameManager::IsPreviewDecor());
    EXPECT_EQ(Data().StyleSan, "Floor_DD1");
    // Counting the previewed floor would have given 104, from the 4 of Floor_B's row.
    EXPECT_FLOAT_EQ(Stats().BonusIncomePercent, 101) << "the module leaves the bonuses to the preview screen";
}

TEST_F(DecorTexModuleTest, APreviewThenSaveKeepsTheStyleOnEveryWallIncludingTheSections) {
    DecorTexModule& styles = Start();
    styles.PreviewStyle(TypeBackUp::Type_Tuong, "Wall_B");
    ExpectAll(walls, "wall/b");
    ExpectAll(sectionWalls, "wall/b");
    // The back-up remembers which kind is being previewed, and BackUpStyle acts only on that kind.
    EXPECT_EQ(styles.PreviewBackUp().TypeBackUpCurrent, TypeBackUp::Type_Tuong);
    styles.SaveStyle(TypeBackUp::Type_Tuong, "Wall_B");
    EXPECT_EQ(Data().StyleTuong, "Wall_B");
    // Saving drops the back-up as well as writing the key. Were it kept, the later BackUpStyle
    // would paint the old wall/a over the saved style.
    EXPECT_EQ(styles.PreviewBackUp().TypeBackUpCurrent, TypeBackUp::None);
    EXPECT_EQ(styles.PreviewBackUp().styleDecorTexBackUp, nullptr);
    EXPECT_FALSE(Managers::GameManager::IsPreviewDecor());
    styles.BackUpStyle(TypeBackUp::Type_Tuong);  // nothing left to go back to
    ExpectAll(walls, "wall/b");
    ExpectAll(sectionWalls, "wall/b");
}

TEST_F(DecorTexModuleTest, AStyleWithMaterialsForSomeSurfacesPaintsTheRestWithItsDefault) {
    DecorTexModule& styles = Start();
    styles.PreviewStyle(TypeBackUp::Type_Tuong, "Wall_Partial");
    // Tuong_1 has no entry in the style, so it takes the default.
    EXPECT_EQ(Wears(walls[0]), "wall/p");
    EXPECT_EQ(Wears(walls[1]), "wall/p") << "an entry without a material falls back to the default";
    EXPECT_EQ(Wears(sectionWalls[0]), "wall/p_accent");
    EXPECT_EQ(Wears(sectionWalls[1]), "wall/p");
}

TEST_F(DecorTexModuleTest, KeysThatNameNoStyleAndSurfacesOtherThanTheThreeChangeNothing) {
    DecorTexModule& styles = Start();
    // The lookup fails before anything is painted or backed up, so the kind stays None.
    styles.PreviewStyle(TypeBackUp::Type_Tuong, "NoSuchStyle");
    ExpectAll(walls, "wall/a");
    EXPECT_EQ(styles.PreviewBackUp().TypeBackUpCurrent, TypeBackUp::None);
    // Floor_B is a real style, so it is the kind None that makes both calls do nothing.
    styles.PreviewStyle(TypeBackUp::None, "Floor_B");
    styles.SaveStyle(TypeBackUp::None, "Floor_B");
    ExpectAll(floors, "floor/a");
    EXPECT_EQ(Data().StyleSan, "Floor_DD1");
    // A style with neither its own materials nor a default repaints nothing.
    styles.PreviewStyle(TypeBackUp::Type_Tran, "Ceiling_Bare");
    ExpectAll(ceilings, "ceiling/a");
    // The result tells whether the key named a style; the floors change only for the second call.
    EXPECT_FALSE(styles.InitStyleSan("NoSuchStyle"));
    EXPECT_TRUE(styles.InitStyleSan("Floor_B"));
    ExpectAll(floors, "floor/b");
}

TEST_F(DecorTexModuleTest, AnEmptyOrUnknownSavedKeyWearsThatSurfacesDefault) {
    struct Case {
        const char* what;
        std::string wall;
    };
    for (const Case& c :
         {Case{"an empty wall key beside a set floor key", ""}, Case{"a wall key the table lacks", "Wall_Removed"}}) {
        SCOPED_TRACE(c.what);
        // Clears the totals of the round before, so both rounds count from 100 and 0.
        Stats().Init();
        Data().StyleSan = "Floor_B";
        Data().StyleTuong = c.wall;
        // The marker proves that start really paints the default on the walls, as they may still
        // wear wall/a from the round before.
        Mark(walls);
        Mark(sectionWalls);
        // The first round has no module yet; the second has to let go of the first round's before
        // Start replaces it.
        if (module) module->Dispose();
        DecorTexModule& styles = Start();
        ExpectAll(floors, "floor/b");
        ExpectAll(walls, "wall/a");
        ExpectAll(sectionWalls, "wall/a");
        EXPECT_FLOAT_EQ(Stats().BonusCustomerBrowsingCount, 2) << "the default wall's bonus";
        // 100 plus the 4 that Floor_B's row brings. A bad wall key does not disturb the saved
        // floor.
        EXPECT_FLOAT_EQ(Stats().BonusIncomePercent, 104) << "the saved floor's";
        // The effective key is the style actually worn, which here differs from the saved key.
        // Previews compare against and go back to this one.
        EXPECT_EQ(styles.EffectiveKey(TypeBackUp::Type_Tuong), "Wall_DD1");
        // The default is what the walls wear: previewing it paints nothing, and another style goes back to it.
        Mark(walls);
        styles.PreviewStyle(TypeBackUp::Type_Tuong, "Wall_DD1");
        ExpectAll(walls, "marker");
        styles.PreviewStyle(TypeBackUp::Type_Tuong, "Wall_B");
        ExpectAll(walls, "wall/b");
        styles.BackUpStyle(TypeBackUp::Type_Tuong);
        ExpectAll(walls, "wall/a");
        EXPECT_EQ(Data().StyleTuong, c.wall) << "the saved key itself is left as it was";
    }
}

}  // namespace
}  // namespace Game::Level::Modules
