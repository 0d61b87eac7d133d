// The furniture-holding HUD: each button raises its own event while the HUD shows, and nothing once it is hidden;
// it takes the place of the gameplay HUD's action button meanwhile.
#include <gtest/gtest.h>

#include <optional>

#include "hud/holding/holding_fixture.h"

namespace Game::UI::Hud {
namespace {

// Shows the furniture HUD through the manager, clicks its five buttons one by one and counts which
// mediator events they raise, then hides it and clicks them again. The gameplay HUD's pad is
// followed through a hub event, which must say off at the show and on at the hide.
struct ShelfHudTest : HoldingFixture {};

TEST_F(ShelfHudTest, EachButtonRaisesItsEventWhileShownAndNoneAfterTheHide) {
    std::optional<bool> mainPad;
    hub->CHANGE_STATE_MAIN_GAME_PAD.Add(engine::Delegate<bool>::From([&](bool on) { mainPad = on; }));
    auto hud = hudManager->ShowAdditional<HoldingShelfMediator>();
    EXPECT_TRUE(shelfHud->GetNode().ActiveSelf());
    EXPECT_FALSE(shelfHud->_messageGroup->ActiveSelf());
    EXPECT_EQ(mainPad, false);

    using Button = ItemIPointBtn* (HoldingShelfHudView::*)() const;
    // Pairs a button getter of the view with the mediator event it should raise, both as member
    // pointers, so one loop can cover the five.
    const std::pair<Button, Managers::Event<> HoldingShelfMediator::*> wiring[] = {
        {&HoldingShelfHudView::ButtonPlace, &HoldingShelfMediator::PLACE_SHELF},
        {&HoldingShelfHudView::ButtonRotateLeft, &HoldingShelfMediator::ROTATE_SHELF_LEFT},
        {&HoldingShelfHudView::ButtonRotateRight, &HoldingShelfMediator::ROTATE_SHELF_RIGHT},
        {&HoldingShelfHudView::ButtonCancel, &HoldingShelfMediator::CANCEL_MOVE_SHELF},
        {&HoldingShelfHudView::ButtonPutToStorage, &HoldingShelfMediator::PUT_TO_STOREAGE},
    };
    int raised[5] = {};
    // The index is captured by value, since the loop variable is gone by the time the event fires.
    for (int i = 0; i < 5; ++i) ((*hud).*wiring[i].second).Add(engine::Delegate<>::From([&raised, i] { ++raised[i]; }));
    for (int i = 0; i < 5; ++i) {
        Press((shelfHud->*wiring[i].first)());
        // After press i the events 0 to i stand at 1 and the later ones at 0: after button 2 the
        // counts are 1, 1, 1, 0, 0.
        for (int j = 0; j < 5; ++j) EXPECT_EQ(raised[j], j <= i ? 1 : 0) << "button " << i << " raised event " << j;
    }

    hudManager->HideAdditional<HoldingShelfMediator>();
    EXPECT_FALSE(shelfHud->GetNode().ActiveSelf());
    EXPECT_EQ(mainPad, true);
    for (auto& [button, event] : wiring) (shelfHud->*button)()->button->Click();
    for (int count : raised) EXPECT_EQ(count, 1) << "a hidden HUD's buttons are let go";
}

}  // namespace
}  // namespace Game::UI::Hud
