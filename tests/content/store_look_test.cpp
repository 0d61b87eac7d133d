// Pictures of the shop's store tab and cart panel for a person to judge, at 16:9 and at a wide 20:9 (2400 x 1080): the
// catalogue with owned and locked products and one in the cart, then the cart over it. Both are checked as well: every
// button big enough to touch, every text big enough to read and inside its box, the bars clear of each other and
// inside the window. With QV_LOOK_DIR set, the pictures are written there.
#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "menus/store/store_fixture.h"

namespace store_test {
namespace {

using engine::Vec2;

struct StoreLook : StoreFixture {
    void ExpectReadableAndTouchable(engine::Node& root, const std::string& what) {
        ui->UpdateLayout();
        for (auto* widget : root.GetComponentsInChildren<engine::Selectable>()) {
            if (!widget->IsActiveAndEnabled()) continue;
            Vec2 size = widget->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_GE(std::min(size.x, size.y), content::ui::kMinTouch) << what << ": " << widget->GetNode().Name();
        }
        for (auto* label : root.GetComponentsInChildren<engine::Label>()) {
            if (!label->IsActiveAndEnabled() || label->PlainText().empty()) continue;
            EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->PlainText();
            EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
            Vec2 box = label->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_LE(label->Layout().size.x, box.x + 0.5f) << what << ": " << label->PlainText();
        }
    }
    void ExpectApart(engine::Node& root, const std::vector<std::string>& names, const std::string& what) {
        const engine::Rect window{{0, 0}, Vec2(screen.size)};
        std::vector<engine::Rect> rects;
        for (auto& name : names) {
            engine::Node* node = root.FindDescendant(name);
            ASSERT_NE(node, nullptr) << name;
            engine::Rect r = node->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_EQ(r.Intersect(window), r) << what << ": " << name << " leaves the window";
            rects.push_back(r);
        }
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << what << ": " << names[i] << " and " << names[j];
    }
};

TEST_F(StoreLook, TheCatalogueAndTheCartReadWellAtEveryWidth) {
    hub->Model->FinishTut("03_ClickBuy");  // instant delivery is on offer
    OpenShop();
    // The last owned products, so that locked ones show below them.
    auto rows = store->ParentProduct().LstItemProduct();
    std::size_t firstLocked = 0;
    while (firstLocked < rows.size() && !rows[firstLocked]->IsLocked()) ++firstLocked;
    ASSERT_GT(firstLocked, 2u);
    ItemProductUI& owned = *rows[firstLocked - 1];
    Reveal(rows[firstLocked]->GetNode());
    owned._btnAdd->button->Click();
    owned.OnClickAddToCart();
    rows[0]->OnClickAddToCart();
    Frame(30);
    engine::Node& tab = store->GetNode();
    // The test window is 1280 pixels wide: 2400 x 1080 is checked, and its shape pictured at 1280 x 576.
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{2400, 1080}, nullptr}, {{1280, 576}, "20x9"}};
    for (auto [size, picture] : shapes) {
        const std::string name = picture ? picture : "2400x1080";
        screen.size = size;
        Frame(2);
        ExpectReadableAndTouchable(tab, name);
        ExpectApart(tab, {"TagProducts", "TagFurniture", "Lists", "CartBar"}, name);
        ExpectApart(tab, {"ItemsAmount", "Total", "BtnClear", "BtnBuy"}, name);
        if (picture) LookShot(std::string("store-tab-") + name + ".png");

        store->btnBuy->button->Click();
        Frame(2);
        engine::Node& panel = *cartView->PanelCart();
        ASSERT_TRUE(panel.ActiveInHierarchy());
        ExpectReadableAndTouchable(panel, name);
        ExpectApart(panel, {"Title", "BtnClose", "Rows", "Figures", "InstantDelivery", "BtnClear", "BtnBuy"}, name);
        EXPECT_EQ(ui->FindWidget("TagFurniture").visibility, engine::WidgetVisibility::Hidden)
            << "the tab is out of the way behind the card";
        if (picture) LookShot(std::string("store-cart-") + name + ".png");
        Tap(cartView->_btnClose);
    }
}

}  // namespace
}  // namespace store_test
