// Pictures of the shop's manager tab for a person to judge, at 16:9, at a wide 20:9 (2400 x 1080) and at 4:3: the
// licence cards (owned, for sale with a new dot, locked by level), the section cards (one for sale, one waiting
// behind a lock) and the hiring cards (one offering a hire, one locked). Each list is checked as well: every
// button big enough to touch, every text big enough to read and inside its box, and the cards inside the list and
// clear of each other. With QV_LOOK_DIR set, the pictures are written there.
#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "look_checks.h"
#include "menus/manager/manager_fixture.h"

namespace manager_test {
namespace {

using engine::Vec2;

struct ManagerLook : ManagerFixture {
    // The cards of a list that lie in its view, clear of each other and of the sub-tab bar.
    void ExpectCardsApart(engine::Node& list, const std::string& what) {
        ui->UpdateLayout();
        const engine::Rect view = list.GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect bar =
            tab->GetNode().FindDescendant("TabBar")->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_FALSE(view.Overlaps(bar)) << what << ": the list runs under the sub-tabs";
        std::vector<engine::Rect> cards;
        engine::Node& content = *list.Find("Content");
        for (engine::Node* card : content.Children()) {
            if (!card->ActiveSelf()) continue;
            const engine::Rect r = card->GetComponent<engine::RectTransform>()->ScreenRect();
            // A card the list has to scroll to is judged where it is fully in view.
            if (r.Intersect(view) != r) continue;
            for (const engine::Rect& other : cards) EXPECT_FALSE(r.Overlaps(other)) << what << ": cards overlap";
            cards.push_back(r);
        }
        EXPECT_FALSE(cards.empty()) << what << ": no card fully in view";
        // Nothing wider than the list: a card cut at the side is a card too wide for the window.
        for (engine::Node* card : content.Children()) {
            if (!card->ActiveSelf()) continue;
            const engine::Rect r = card->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_GE(r.min.x, view.min.x - 0.5f) << what << ": a card leaves the list on the left";
            EXPECT_LE(r.Max().x, view.Max().x + 0.5f) << what << ": a card leaves the list on the right";
        }
    }
};

TEST_F(ManagerLook, EachListReadsWellAtEveryWindowShape) {
    AdsReady();
    FinishTutorial();
    Data().Level = 10;
    Data().Ticket = 2;
    Data().LicenseKeysActive = std::vector<std::string>{"License_0", "License_1"};
    Open();
    Game::Core::GameStattics::CashierIsShowingAdsBoard().Invoke(true, false);
    ASSERT_EQ(Hiring(HiringType::Cashier).CurrentState(), ItemHiringUI::State::CanHire);
    ASSERT_EQ(License(LicenseKey::License_9).CurrentLook(), ItemUnlockUI::Look::Locked);

    // The test window is 1280 pixels wide: 2400 x 1080 is checked, and its shape pictured at 1280 x 576.
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{2400, 1080}, nullptr}, {{1280, 576}, "20x9"}, {{960, 720}, "4x3"}};
    const std::pair<engine::Weak<Game::UI::ItemTagBtn>*, const char*> lists[] = {
        {&tab->tagLicenses, "licences"}, {&tab->tagGrowth, "sections"}, {&tab->tagHiring, "hiring"}};
    for (auto [size, picture] : shapes) {
        const std::string shape = picture ? picture : "2400x1080";
        screen.size = size;
        Frame(2);
        for (auto [tag, name] : lists) {
            const std::string what = shape + " " + name;
            ShowList(*tag);
            engine::Node* list = nullptr;
            for (auto* sub : std::initializer_list<Game::UI::Shop::ManagerSubList*>{&tab->Licenses(), &tab->Growth(),
                                                                                    &tab->GetParentHiring()})
                if (sub->IsShown()) list = &sub->rectTransform->GetNode();
            ASSERT_NE(list, nullptr) << what;
            looks::ExpectReadableAndTouchable(*list, what);
            looks::ExpectApart(
                {"TagLicenses", "TagGrowth", "TagHiring"},
                tab->GetNode().GetComponent<engine::RectTransform>()->ScreenRect(),
                [&](const std::string& part) { return tab->GetNode().FindDescendant(part); }, what);
            ExpectCardsApart(*list, what);
            if (picture) LookShot(std::string("manager-") + name + "-" + shape + ".png");
        }
    }
}

}  // namespace
}  // namespace manager_test
