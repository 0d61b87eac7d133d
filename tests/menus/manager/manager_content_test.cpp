// The manager tab by taps on its cards: what a licence or section request is answered with, the order sections are
// bought in, the new-item dots and flags, and the hiring rows' states and hires.
#include "menus/manager/manager_fixture.h"

namespace manager_test {
namespace {

using Look = ItemUnlockUI::Look;

struct LicenceCase {
    const char* what;
    int level;
    float cash;
    const char* message;
    bool bought;
};

TEST_F(ManagerFixture, ALicenceRequestIsAnsweredWithWhatIsShortLevelFirst) {
    // "Dairy & Eggs": $150 at level 3.
    const LicenceCase cases[] = {
        {"level and cash short", 2, 100, "Not enough store level!", false},
        {"level short", 2, 900, "Not enough store level!", false},
        {"cash short", 3, 149.99f, "Not enough money!", false},
        {"exactly enough", 3, 150, "New products unlocked!", true},
    };
    Open();
    for (const LicenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Data().Level = c.level;
        Data().Cash = c.cash;
        Activate();
        ItemLicenseUI& row = License(LicenseKey::License_2);
        EXPECT_EQ(row.CurrentLook(), c.level < 3 ? Look::Locked : Look::ForSale);
        messages.clear();
        Tap(row._btnPurchase);  // a locked card still answers
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(licences.size(), c.bought ? 1u : 0u);
    }
    ItemLicenseUI& bought = License(LicenseKey::License_2);
    EXPECT_EQ(bought.CurrentLook(), Look::Owned);
    EXPECT_TRUE(bought._textOwned->GetNode().ActiveInHierarchy());
    // Owned stays owned at the next activation, and its button takes no more taps.
    Activate();
    EXPECT_EQ(bought.CurrentLook(), Look::Owned);
    EXPECT_TRUE(bought._textOwned->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(bought._btnPurchase->button->Interactable());
    Tap(bought._btnPurchase);
    EXPECT_EQ(licences.size(), 1u);
}

TEST_F(ManagerFixture, ALicenceCardShowsItsNamePriceLevelAndProducts) {
    Open();
    ItemLicenseUI& row = License(LicenseKey::License_1);
    EXPECT_EQ(row._textTitle->Text(), "Bakery & Pantry");
    EXPECT_EQ(row._textCost->Text(), "$120");
    EXPECT_EQ(row._textRequiredStoreLevel->Text(), "Level 2");
    ASSERT_FALSE(row.ContentMota().empty());
    EXPECT_NE(row.ContentMota()[0].find("Sandwich Loaf"), std::string::npos);
    ASSERT_TRUE(row._avatar);
    EXPECT_TRUE(row._avatar->GetSprite()) << "the card pictures the licence's products";
    // One card per licence, in the table's order.
    ASSERT_EQ(tab->Licenses().Rows().size(), licenseConfig->GetLicenseDataDict().size());
    EXPECT_EQ(tab->Licenses().Rows().front()->LicenseKey, LicenseKey::License_0);
}

TEST_F(ManagerFixture, SectionsAreBoughtInOrder) {
    Data().Level = 19;
    Data().Cash = 9000;
    Open();
    ShowList(tab->tagGrowth);
    ASSERT_EQ(tab->Growth().Rows().size(), 2u);
    EXPECT_EQ(Section(1)._textTitle->Text(), "Side Room");
    EXPECT_EQ(Section(2)._textCost->Text(), "$600");

    // The second waits for the first even with level and cash to spare; the order is checked before them.
    Tap(Section(2)._btnPurchase);
    EXPECT_EQ(LastMessage(), "Unlock Section 1 first!");
    EXPECT_TRUE(sections.empty());
    Data().Level = 1;
    Activate();
    Tap(Section(2)._btnPurchase);
    EXPECT_EQ(LastMessage(), "Unlock Section 1 first!");
    Tap(Section(1)._btnPurchase);
    EXPECT_EQ(LastMessage(), "Not enough store level!");

    Data().Level = 6;
    Data().Cash = 499;
    Activate();
    Tap(Section(1)._btnPurchase);
    EXPECT_EQ(LastMessage(), "Not enough money!");
    Data().Cash = 500;
    messages.clear();
    Tap(Section(1)._btnPurchase);
    EXPECT_EQ(sections, std::vector<int>{1});
    EXPECT_TRUE(messages.empty()) << "a bought section says nothing: the store shows it";
    EXPECT_EQ(Section(1).CurrentLook(), Look::Owned);

    // Ready now; what is short is said again.
    EXPECT_TRUE(Section(2).IsReadyUnLock());
    Tap(Section(2)._btnPurchase);
    EXPECT_EQ(LastMessage(), "Not enough store level!");
    Data().Level = 19;
    Data().Cash = 600;
    Activate();
    Tap(Section(2)._btnPurchase);
    EXPECT_EQ(sections, (std::vector<int>{1, 2}));
}

TEST_F(ManagerFixture, NewLicencesLightTheirDotsOnceTheFirstOrderIsBoughtAndGoOutWhenLookedAt) {
    Data().Level = 2;
    Data().LicenseNewActive = std::vector<std::string>{"License_0_See"};
    Open();
    ItemLicenseUI& bakery = License(LicenseKey::License_1);
    EXPECT_FALSE(bakery.GetIndicatorView()->GetNode().ActiveSelf()) << "nothing is new before the first order";
    EXPECT_FALSE(Data().NotificationModel->IsNewLicenses);

    FinishTutorial();
    Activate();
    EXPECT_TRUE(bakery.GetIndicatorView()->GetNode().ActiveSelf());
    EXPECT_FALSE(License(LicenseKey::License_2).GetIndicatorView()->GetNode().ActiveSelf()) << "not yet reachable";
    EXPECT_FALSE(License(LicenseKey::License_0).GetIndicatorView()->GetNode().ActiveSelf()) << "seen before";
    EXPECT_TRUE(Data().NotificationModel->IsNewLicenses);
    EXPECT_EQ(*Data().LicenseNewActive, (std::vector<std::string>{"License_0_See", "License_1"}));

    // A look (a tap, refused for cash) marks it seen for good.
    Data().Cash = 10;
    Tap(bakery._btnPurchase);
    EXPECT_EQ(LastMessage(), "Not enough money!");
    EXPECT_FALSE(bakery.GetIndicatorView()->GetNode().ActiveSelf());
    EXPECT_FALSE(Data().NotificationModel->IsNewLicenses);
    EXPECT_EQ(*Data().LicenseNewActive, (std::vector<std::string>{"License_0_See", "License_1_See"}));
    Activate();
    EXPECT_FALSE(bakery.GetIndicatorView()->GetNode().ActiveSelf());
}

TEST_F(ManagerFixture, ATappedSubTabThatIsAlreadyShownDoesNothing) {
    Open();
    engine::Node& licences = tab->Licenses().rectTransform->GetNode();
    engine::Node& sectionList = tab->Growth().rectTransform->GetNode();
    EXPECT_TRUE(licences.ActiveInHierarchy());
    EXPECT_FALSE(sectionList.ActiveInHierarchy());
    ShowList(tab->tagGrowth);
    EXPECT_FALSE(licences.ActiveInHierarchy());
    EXPECT_TRUE(sectionList.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(tab->Growth().rectTransform->AnchoredPosition().y, 0);
    ShowList(tab->tagGrowth);
    EXPECT_TRUE(sectionList.ActiveInHierarchy());
    ShowList(tab->tagLicenses);
    EXPECT_TRUE(licences.ActiveInHierarchy());
    EXPECT_FALSE(sectionList.ActiveInHierarchy());
}

TEST_F(ManagerFixture, AHiringRowIsLockedWaitsForTheBoardAndHiresByAdOrTickets) {
    AdsReady();
    FinishTutorial();
    Data().Level = 9;  // the restocker needs 12 by default, the cashier 10
    Data().Ticket = 0;
    Open();
    ShowList(tab->tagHiring);
    ItemHiringUI& cashier = Hiring(HiringType::Cashier);
    EXPECT_EQ(cashier.CurrentState(), ItemHiringUI::State::Locked);
    EXPECT_EQ(cashier._textRequireStoreLevel->Text(), "<color=#EE4D2E>Requires Store Level 10</color>");
    EXPECT_TRUE(cashier._textRequireStoreLevel->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(cashier._parentButtonState->ActiveInHierarchy());
    EXPECT_NE(cashier._textDuration->Text().find("minutes"), std::string::npos);

    // Unlocked at the next activation, but the board is down: looking for staff, with an ad ready.
    Data().Level = 10;
    Activate();
    EXPECT_EQ(cashier.CurrentState(), ItemHiringUI::State::Waiting);
    EXPECT_TRUE(cashier._findingstaff->ActiveInHierarchy());
    EXPECT_EQ(Hiring(HiringType::Restocker).CurrentState(), ItemHiringUI::State::Locked);

    // The board goes up: both ways to hire show. No tickets: the ticket button sends the player to the bank.
    Game::Core::GameStattics::CashierIsShowingAdsBoard().Invoke(true, false);
    ASSERT_EQ(cashier.CurrentState(), ItemHiringUI::State::CanHire);
    EXPECT_EQ(cashier._textTicketButton->Text(), "GET MORE?");
    Tap(cashier._btnSkipAd);
    EXPECT_EQ(bankOpened, 1);
    EXPECT_TRUE(hires.empty());
    EXPECT_EQ(Data().Ticket, 0);

    // By ad: an ad closed early hires nobody; one watched to its end does.
    Tap(cashier._btnPurchase);
    ASSERT_EQ(ads.shows.size(), 1u);
    ads.listener.onHidden(ads.shows.back());
    Frame(2);
    EXPECT_TRUE(hires.empty());
    EXPECT_EQ(cashier.CurrentState(), ItemHiringUI::State::Waiting) << "no ad left to offer";
    ads.ready = true;
    Activate();  // the next ad is asked for when the tab shows again
    ASSERT_EQ(cashier.CurrentState(), ItemHiringUI::State::CanHire);
    Tap(cashier._btnPurchase);
    ASSERT_EQ(ads.shows.size(), 2u);
    ads.listener.onReward(ads.shows.back());
    ads.listener.onHidden(ads.shows.back());
    Frame(2);
    EXPECT_EQ(hires, std::vector<HiringType>{HiringType::Cashier});
    EXPECT_EQ(cashier.CurrentState(), ItemHiringUI::State::Working);
    EXPECT_TRUE(cashier._staffworking->ActiveInHierarchy());
    // The board goes down while he works: still working; he leaves: looking again.
    Game::Core::GameStattics::CashierIsShowingAdsBoard().Invoke(false, true);
    EXPECT_EQ(cashier.CurrentState(), ItemHiringUI::State::Working);
    Game::Core::GameStattics::CashierIsShowingAdsBoard().Invoke(false, false);
    EXPECT_EQ(cashier.CurrentState(), ItemHiringUI::State::Waiting);

    // By tickets, for the restocker.
    Data().Level = 12;
    Data().Ticket = 1;
    Activate();
    ItemHiringUI& restocker = Hiring(HiringType::Restocker);
    ads.ready = true;
    Game::Core::GameStattics::ReStockerIsShowingAdsBoard().Invoke(true, false);
    ASSERT_EQ(restocker.CurrentState(), ItemHiringUI::State::CanHire);
    EXPECT_EQ(restocker._textTicketButton->Text(), "1 TICKET?");
    const std::size_t shown = ads.shows.size();
    Tap(restocker._btnSkipAd);
    EXPECT_EQ(Data().Ticket, 0);
    EXPECT_EQ(ads.shows.size(), shown) << "tickets replace the ad";
    EXPECT_EQ(hires, (std::vector<HiringType>{HiringType::Cashier, HiringType::Restocker}));
    EXPECT_EQ(restocker.CurrentState(), ItemHiringUI::State::Working);
}

}  // namespace
}  // namespace manager_test
