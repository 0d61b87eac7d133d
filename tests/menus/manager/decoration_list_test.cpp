// The manager tab's decoration list as the game builds it, over the real decoration table: owned rows move to the
// top (those found in one refresh in reverse table order), a placeable one places one piece per tap and nothing
// with none in storage, the style on the floor reads "In use" while the other owned floor styles read "Use", and a
// locked row leads to the mystery box only from the mystery box's store level.
#include "menus/manager/decoration_list.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/remote_config_service.h"
#include "menus/manager/item_decoration_ui.h"
#include "menus/manager/manager_fixture.h"

namespace manager_test {
namespace {

using Game::UI::Shop::ItemDecorationUI;
using Lines = std::vector<std::shared_ptr<Game::Domain::ItemBuyInStore>>;

// Runs the decoration list over the loaded table, with the window's requests answered from the
// save data or recorded in placed and previewed. A test sets what is owned and in use, then calls
// OpenDecorations, which binds the requests, loads the table, refreshes, activates the tab and
// shows the list. Ownership or style changes made later reach the rows at the next Refresh. Styles
// are owned through DecorationsTextureActive, placeable pieces through the counts that Own adds.
struct DecorationList : ManagerFixture {
    DecorationList() {
        // Sets the mystery box's level that the locked-row test crosses: a tap at level 2 does
        // nothing, at level 3 it gets through.
        Game::Config::RemoteConfigService::Instance().ApplyDocument(R"({"RemoteGachaConfig": {"StoreLevel": 3}})");
        FinishTutorial();
        // Owned styles are listed by their table key, while the three fields below hold the name
        // of the style in use. Floor_Free goes with StyleFloor_00, and Floor_DD1 with
        // StyleFloor_01.
        Data().DecorationsTextureActive = std::vector<std::string>{"Floor_Free", "Wall_Free", "Ceiling_Free"};
        Data().StyleSan = "StyleFloor_00";
        Data().StyleTuong = "StyleWall_00";
        Data().StyleTran = "StyleCeiling_00";
    }
    // The window's first show, with the decoration list's requests bound as the window binds them.
    void OpenDecorations() {
        // Bound before the table is loaded and refreshed, so that an answer is ready whenever the
        // list asks. The lambdas read the data at each call, so a test may change it after
        // opening.
        tab->EventGetDataDecorTex = [this] {
            return std::vector<std::string>{Data().StyleSan, Data().StyleTuong, Data().StyleTran};
        };
        tab->EventGetDecorationActive = [this] { return *Data().DecorationsTextureActive; };
        // Just records the lines. It takes nothing from storage, so a drop in the stored count is
        // the list's own work.
        tab->EventBuyDecorItems = [this](const Lines& lines) {
            placed.insert(placed.end(), lines.begin(), lines.end());
        };
        tab->EventShowDecorPreview = [this](const Game::Config::DecorationItemData& data) {
            previewed.push_back(data.KeyCode);
        };
        tab->EventGetCurrentLevelStore = [this] { return Data().Level; };
        Game::UI::Shop::DataConfigScriptsTable table;
        table.Add(Game::UI::Shop::ConfigShopContent::DecorationItem_Content, decorationConfig.get());
        static_cast<Game::UI::Shop::IShopContent*>(tab)->InitLoadContent(table);
        Refresh();
        Activate();
        ShowList(tab->tagDecoration);
    }
    void Refresh() { tab->RefreshItemUIWithDecorationItem(*Data().DecorationsTextureActive); }
    // `current` is the number in storage and `owned` the number held in all. The optional list is
    // created first because it may be empty, and each call appends, so a key should be added once
    // per test.
    void Own(const std::string& key, int current, int owned) {
        if (!Data().DecorationsItemCount) Data().DecorationsItemCount.emplace();
        Data().DecorationsItemCount->push_back(
            std::make_shared<Game::Domain::DecorationItemCount>(key, current, owned));
    }
    // Throws with the key's name instead of returning null, so a mistyped key fails the test with
    // a clear message.
    ItemDecorationUI& Row(const std::string& key) {
        ItemDecorationUI* row = tab->GetParentDecoration().GetItemDecorationUI(key);
        if (!row) throw std::logic_error("no decoration row " + key);
        return *row;
    }
    // Follows the list's own row order, not the display's; the sibling index is checked
    // separately. With fewer rows than asked for, the result is just shorter.
    std::vector<std::string> Top(std::size_t count) {
        std::vector<std::string> keys;
        for (ItemDecorationUI* row : tab->GetParentDecoration().Rows())
            if (keys.size() < count) keys.push_back(row->DecorationItemData().KeyCode);
        return keys;
    }
    static std::string Caption(ItemDecorationUI& row) { return row._textBtnPurchase->Text(); }
    // Needs an earlier Own, since the optional is read unchecked. -1 means no entry for the key,
    // which keeps it apart from an entry with 0 stored.
    int Stored(const std::string& key) {
        for (const auto& count : *Data().DecorationsItemCount)
            if (count->Key == key) return count->CountCurrent;
        return -1;
    }

    std::shared_ptr<Game::Config::DecorationItemConfig> decorationConfig = Game::Config::DecorationItemConfig::Load();
    Lines placed;
    std::vector<std::string> previewed;
    int lockTaps = 0;
};

TEST_F(DecorationList, OwnedRowsComeFirstInReverseTableOrderAndANewOneHeadsTheListLater) {
    Own("Wall_Sign", 1, 1);
    // None in storage but one owned: the row still belongs among the owned ones at the top.
    Own("Ceiling_Light1", 0, 1);
    OpenDecorations();
    // Table order: Wall_Sign, ..., Ceiling_Light1, ..., Floor_Free, Wall_Free, Ceiling_Free.
    EXPECT_EQ(Top(5),
              (std::vector<std::string>{"Ceiling_Free", "Wall_Free", "Floor_Free", "Ceiling_Light1", "Wall_Sign"}));
    EXPECT_EQ(Row("Floor_DD3").CurrentLook(), ItemDecorationUI::Look::Locked);
    EXPECT_TRUE(Row("Floor_DD3")._lockPanel->GetNode().ActiveSelf());
    EXPECT_EQ(Row("Wall_Sign")._textCountOwned->Text(), "Owned:1");

    Data().DecorationsTextureActive->push_back("Floor_DD3");
    // The newly owned row goes above those moved earlier, and Ceiling_Free, first until now,
    // becomes second.
    Refresh();
    EXPECT_EQ(Top(2), (std::vector<std::string>{"Floor_DD3", "Ceiling_Free"}));
    EXPECT_EQ(Row("Floor_DD3").CurrentLook(), ItemDecorationUI::Look::Usable);
    // The display follows the list.
    EXPECT_EQ(Row("Floor_DD3").GetNode().SiblingIndex(), 0);
}

TEST_F(DecorationList, APlaceableDecorationPlacesOnePiecePerTapAndNothingWithNoneInStorage) {
    Own("Wall_Sign", 2, 3);
    Own("Ceiling_Light1", 0, 1);
    OpenDecorations();
    // The button shows the 2 in storage, not the 3 owned.
    EXPECT_EQ(Caption(Row("Wall_Sign")), "Place(2)");
    EXPECT_EQ(Caption(Row("Ceiling_Light1")), "Place(0)");
    EXPECT_EQ(Row("Ceiling_Light1").CurrentLook(), ItemDecorationUI::Look::Usable) << "usable with none stored";

    Tap(Row("Ceiling_Light1")._btnPurchase);
    EXPECT_TRUE(placed.empty());
    // Still 0: the refused tap neither took the count below zero nor removed the entry.
    EXPECT_EQ(Stored("Ceiling_Light1"), 0);

    Tap(Row("Wall_Sign")._btnPurchase);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->TypeItemBuy, Game::Domain::TypeItemBuy::Decoration);
    EXPECT_EQ(placed[0]->KeyCodeItem, "Wall_Sign");
    // One piece, though two were stored, and at no price because it is already owned.
    EXPECT_EQ(placed[0]->AmountItem, 1);
    EXPECT_EQ(placed[0]->Price.GetMoneyFloatValue(), 0);
    EXPECT_EQ(Stored("Wall_Sign"), 1) << "the piece left storage when its box was asked for";
    EXPECT_EQ(Caption(Row("Wall_Sign")), "Place(1)");
}

TEST_F(DecorationList, TheFloorStyleInUseSaysSoWhileAnotherOwnedOneOpensThePreview) {
    Data().DecorationsTextureActive->push_back("Floor_DD1");
    OpenDecorations();
    EXPECT_EQ(Row("Floor_Free").CurrentLook(), ItemDecorationUI::Look::InUse);
    EXPECT_TRUE(Row("Floor_Free")._textUsed->GetNode().ActiveSelf());
    // The style in use cannot be tapped, so it cannot be asked for again.
    EXPECT_FALSE(Row("Floor_Free")._btnPurchase->button->Interactable());
    EXPECT_EQ(Row("Floor_DD1").CurrentLook(), ItemDecorationUI::Look::Usable);
    EXPECT_EQ(Caption(Row("Floor_DD1")), "Use");
    EXPECT_FALSE(Row("Floor_DD1")._textCountOwned->GetNode().ActiveSelf()) << "styles have no count";
    Tap(Row("Floor_DD1")._btnPurchase);
    // The tap asks for a preview and equips nothing; the test sets the style itself below.
    EXPECT_EQ(previewed, (std::vector<std::string>{"Floor_DD1"}));

    // Equipped: the looks swap at the next refresh.
    Data().StyleSan = "StyleFloor_01";
    // The refresh asks again for the three styles in use, which is how both rows learn of the
    // change.
    Refresh();
    EXPECT_EQ(Row("Floor_Free").CurrentLook(), ItemDecorationUI::Look::Usable);
    EXPECT_EQ(Row("Floor_DD1").CurrentLook(), ItemDecorationUI::Look::InUse);
}

TEST_F(DecorationList, ALockedRowLeadsToTheMysteryBoxOnlyFromItsStoreLevel) {
    auto& statics = Game::Core::PerRun<Game::UI::Shop::ShopStatics>();
    // Set before the taps, as this is the call that a permitted tap on the lock makes.
    statics.eventTabDecorationItemLock = [this] { ++lockTaps; };
    Data().Level = 2;
    OpenDecorations();
    Tap(Row("Floor_DD3")._btnLock);
    EXPECT_EQ(lockTaps, 0);
    EXPECT_TRUE(messages.empty()) << "and says nothing";
    // No refresh follows, so the second tap passes because the level is asked for at the tap, not
    // kept from when the row was built.
    Data().Level = 3;
    Tap(Row("Floor_DD3")._btnLock);
    EXPECT_EQ(lockTaps, 1);
}

TEST_F(DecorationList, ANewlyOwnedDecorationLightsItsDotUntilLookedAt) {
    // The dot depends on the store level as well as on owning the piece.
    Data().Level = 2;  // the sign's own level
    Own("Wall_Sign", 1, 1);
    OpenDecorations();
    ItemDecorationUI& sign = Row("Wall_Sign");
    EXPECT_TRUE(sign._indicatorIcon->GetNode().ActiveSelf());
    EXPECT_TRUE(Data().NotificationModel->IsNewDecoration);
    ASSERT_TRUE(Data().DecorationsNewActive);
    // This list holds the decoration's title, not its key Wall_Sign. Exactly one entry is expected
    // although opening both refreshes and activates the tab, so a repeated pass must not add it
    // twice.
    EXPECT_EQ(
        std::count(Data().DecorationsNewActive->begin(), Data().DecorationsNewActive->end(), "Opening Hours Sign"), 1);
    // The place button also counts as a look: it puts the dot out and records the title with the
    // _See ending, once.
    Tap(sign._btnPurchase);
    EXPECT_FALSE(sign._indicatorIcon->GetNode().ActiveSelf());
    EXPECT_EQ(
        std::count(Data().DecorationsNewActive->begin(), Data().DecorationsNewActive->end(), "Opening Hours Sign_See"),
        1);
}

}  // namespace
}  // namespace manager_test
