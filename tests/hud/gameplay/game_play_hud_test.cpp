// The gameplay HUD shown through the HUD manager over a new game: money bound to the game model, the message
// lines with their own show and hide rules, the long-press fill, the action button's icon and events, and the
// staff countdowns.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "foundation/core/timer.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/deliver_container.h"
#include "hud/gameplay/game_play_hud_fixture.h"
#include "hud/gameplay/game_play_hud_mediator.h"

namespace Game::UI::Hud {
namespace {

using Level::Entity::EntityType;

// Drives the shown gameplay HUD from outside and reads back what its view displays. Most steps
// raise a hub event or change the game model, then check the labels, icons and active flags of the
// view, so the path under test runs from hub or model through the mediator to the view. Timed
// behaviour is moved on with Seconds, which makes the order of calls and waits part of each case.
// Hiding the HUD must cut these links, which the money and action button tests check by repeating
// the same input afterwards.
TEST_F(GamePlayHudTest, MoneyAndTicketsFollowTheGameModelWhileShown) {
    EXPECT_EQ(view->_cashText->Text(), "<sprite=3> <color=#C5F67F>$100.00</color>");
    EXPECT_EQ(view->_cashText->PlainText(), " $100.00");
    hub->Model->AddTicket(3);  // any change redraws both
    // The expected text is built from the saved ticket count, so the check does not depend on how
    // many tickets a new game starts with.
    EXPECT_EQ(view->_enegyText->Text(), "<sprite=1> <color=#E5D7B7>" + std::to_string(Data().Ticket) + "</color>");
    // Starting from $100.00, taking 99.95 leaves 0.05, which must keep its leading zero; adding
    // 12345.62 then gives 12345.67, printed without a thousands separator.
    hub->Model->AddCash(-99.95f);
    EXPECT_EQ(view->_cashText->PlainText(), " $0.05");
    hub->Model->AddCash(12345.62f);
    EXPECT_EQ(view->_cashText->PlainText(), " $12345.67") << "cents however large the amount";

    hudManager->HideAdditional<GamePlayHudMediator>();
    // The text must keep the old amount here: the model now holds ten dollars more, but the hidden
    // HUD has let go of its subscription.
    hub->Model->AddCash(10);
    EXPECT_EQ(view->_cashText->PlainText(), " $12345.67") << "a hidden HUD no longer follows the model";
}

// The checkout screen raises false as it opens and true as it closes: the shop waits while the player serves.
TEST_F(GamePlayHudTest, TheShopButtonRestsWhileThePlayerServesAtTheDesk) {
    engine::Node& shop = screensNode->AddChild("Shop");
    auto& point = shop.AddComponent<ItemIPointBtn>();
    point.button = &shop.AddComponent<engine::Button>();
    // The button reaches the view after the HUD is already up, so the handler has to read this
    // field when the event arrives and not keep an earlier value.
    view->_shopContainerButton = &point;
    hub->OnPlayerChangeStateCheckout(false);
    EXPECT_FALSE(point.button->IsInteractable());
    hub->OnPlayerChangeStateCheckout(true);
    EXPECT_TRUE(point.button->IsInteractable());
}

TEST_F(GamePlayHudTest, TheLookAtLineFollowsMessageLook) {
    hub->MESSAGE_LOOK.Add(view, &GamePlayHudView::SetMessage);  // as the gameplay state wires it
    hub->SetMessage("Tap to pick up");
    EXPECT_TRUE(Shown(view->_messageContainer));
    EXPECT_EQ(view->_messageText->Text(), "Tap to pick up");
    Seconds(10);
    EXPECT_TRUE(Shown(view->_messageContainer)) << "stays until the next text";
    // An empty text is the signal to hide this line, as no timer runs for it.
    hub->SetMessage("");
    EXPECT_FALSE(Shown(view->_messageContainer));
}

TEST_F(GamePlayHudTest, EachTimedLineHidesAfterItsLatestText) {
    hub->STORE_EMPTY.Invoke(true);
    EXPECT_TRUE(Shown(view->_hintMessageContainer));
    EXPECT_EQ(view->_hintMessageText->Text(), "No products left, order more");
    Seconds(1);
    // Replacing the text one second in must restart the wait. The next check comes 3.5 s after the
    // first text but 2.5 s after this one, so the line is still up; one second later this text has
    // had 3.5 s and is gone.
    view->SetHintMessage("No customers will come at night");
    Seconds(2.5);
    EXPECT_TRUE(Shown(view->_hintMessageContainer)) << "the first wait was cancelled";
    Seconds(1);
    EXPECT_FALSE(Shown(view->_hintMessageContainer));

    // An untimed hint right after a timed one goes when the timed one's wait ends.
    view->SetHintMessage("No products left, order more");
    Seconds(1);
    // The hub's route sets the text without starting a wait of its own and without cancelling the
    // one already running. The check below is 3.5 s after the timed text, so the line goes
    // although this text has been up for 2.5 s.
    hub->SetHintMessage("Your store is closed, open it to sell products", nullptr);
    EXPECT_EQ(view->_hintMessageText->Text(), "Your store is closed, open it to sell products");
    Seconds(2.5);
    EXPECT_FALSE(Shown(view->_hintMessageContainer));
    // With no earlier wait pending, the same untimed text outlasts ten seconds, and the door sign
    // event is what takes it down.
    hub->SetHintMessage("Your store is closed, open it to sell products", nullptr);
    Seconds(10);
    EXPECT_TRUE(Shown(view->_hintMessageContainer)) << "untimed";
    hub->OPEN_SIGN_DOOR.Invoke();
    EXPECT_FALSE(Shown(view->_hintMessageContainer));

    view->SetNotification("Self-checkout machine unlocked!");
    view->SetNotification("");
    EXPECT_FALSE(Shown(view->_notificationContainer)) << "empty hides at once";
    // Shown again after the empty text to prove that hiding early leaves nothing behind that would
    // shorten the new wait: up at 2.9 s, gone at 3.1 s.
    view->SetNotification("Self-checkout machine unlocked!");
    Seconds(2.9);
    EXPECT_TRUE(Shown(view->_notificationContainer));
    Seconds(0.2);
    EXPECT_FALSE(Shown(view->_notificationContainer));

    // The frame-counted notification: three seconds of frames, whatever the view's own time.
    view->NotificationShowTime = std::chrono::milliseconds(60000);
    // The view's own time has just been raised to a minute, so a line that is gone at 3.1 s can
    // only have been ended by the mediator's own count.
    mediator->OnNotification("Your cashier will arrive shortly!");
    Seconds(2.9);
    EXPECT_TRUE(Shown(view->_notificationContainer));
    Seconds(0.2);
    EXPECT_FALSE(Shown(view->_notificationContainer));
}

TEST_F(GamePlayHudTest, TheLongPressFillShowsOnlyWhileHolding) {
    engine::Node& fill = view->_holdingFillImage->GetNode();
    EXPECT_FALSE(fill.ActiveSelf()) << "hidden when the view wakes";
    // The order matters: 0.7 follows 0 to show that the fill comes back after being hidden, and -1
    // checks that a negative progress hides it just as zero does. The fill amount is compared for
    // the shown values alone.
    for (auto [progress, shown] : {std::tuple{0.4f, true}, {1.f, true}, {0.f, false}, {0.7f, true}, {-1.f, false}}) {
        mediator->SetLongHoldProgress(progress);
        EXPECT_EQ(fill.ActiveSelf(), shown) << progress;
        if (shown) {
            EXPECT_FLOAT_EQ(view->_holdingFillImage->FillAmount(), progress);
        }
    }
}

TEST_F(GamePlayHudTest, TheActionButtonShowsWhatTheLookAllows) {
    // Each row gives the looked-at type, whether the ring shows, and the icon index. The rows run
    // in sequence on one view, so order counts: Product keeps what Rack set, which is why it
    // follows Rack. Icon 0 also appears with the ring hidden, so the ring is what tells ProductBox
    // from None and Shelf.
    const std::tuple<EntityType, bool, int> table[] = {
        {EntityType::Rack, true, 4},          {EntityType::Product, true, 4},  // a product leaves it as it was
        {EntityType::None, false, 0},         {EntityType::Shelf, false, 0},
        {EntityType::ProductBox, true, 0},    {EntityType::CheckoutMachine, true, 3},
        {EntityType::PriceTag, true, 4},      {EntityType::TrashCan, true, 4},
        {EntityType::OpenCloseDoor, true, 1},  // the new store is closed
    };
    for (auto [type, ring, icon] : table) {
        hub->PLAYER_LOOK_ITEM.Invoke(type);
        EXPECT_EQ(Shown(view->_strokeAllInButton), ring) << int(type);
        EXPECT_EQ(IconIndex(), icon) << int(type);
    }
    // The table ends on the door, so the door's icon is the one being redrawn. Opening the sign
    // moves it from index 1 to index 2.
    hub->SetSignOpenClose(true);
    hub->UpdateOpenCloseIconButton();
    EXPECT_EQ(IconIndex(), 2);

    hub->ChangeStateMainGamePad(false);
    EXPECT_FALSE(Shown(view->_groupButtonPad));
    hub->ChangeStateMainGamePad(true);
    EXPECT_TRUE(Shown(view->_groupButtonPad));
    // The pad was shown by the call before, so asking for it again with the crosshair off must
    // actively hide it, not merely skip showing it.
    view->_centerPoint->SetActive(false);
    hub->ChangeStateMainGamePad(true);
    EXPECT_FALSE(Shown(view->_groupButtonPad)) << "only with the crosshair";
}

TEST_F(GamePlayHudTest, TheActionButtonSpeaksToTheHubUntilHidden) {
    // Records the hub's three button events in the order they arrive. It derives from
    // engine::Object because the events take an object together with a member function.
    struct Journal : engine::Object {
        std::vector<std::string> lines;
        void Click() { lines.push_back("click"); }
        void Down(bool) { lines.push_back("down"); }
        void Up() { lines.push_back("up"); }
    } journal;
    hub->ON_CLICK_ALL_IN_BUTTON.Add(&journal, &Journal::Click);
    hub->ON_CLICK_DOWN_ALL_IN_BUTTON.Add(&journal, &Journal::Down);
    hub->ON_CLICK_UP_ALL_IN_BUTTON.Add(&journal, &Journal::Up);
    // Plays a whole tap in the order down, up, click. The loops run over copies of the action
    // lists, so an action that adds or removes entries cannot disturb the iteration.
    auto press = [&] {
        for (auto& action : std::vector(view->_allInButton->ON_BUTTON_CLICK_DOWN)) action();
        for (auto& action : std::vector(view->_allInButton->ON_BUTTON_CLICK_UP)) action();
        view->_allInButton->button->Click();
    };
    press();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"down", "up", "click"}));
    hudManager->HideAdditional<GamePlayHudMediator>();
    // The same tap is played after hiding. The journal must stay at its three lines, which shows
    // that the view's actions no longer reach the hub.
    press();
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST_F(GamePlayHudTest, CountdownTextsReadAsMinutesAndSeconds) {
    // Fractions of a second are cut, not rounded: 65.9 becomes 65, so 01:05, and 599.9 stays at
    // 09:59. Minutes are padded to two digits but may grow past them, as 6000 / 60 = 100 shows,
    // since there is no hour part.
    const std::pair<float, const char*> cases[] = {{65.9f, "01:05"}, {600, "10:00"}, {599.9f, "09:59"},
                                                   {5, "00:05"},     {0, "00:00"},   {6000, "100:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(GamePlayHudMediator::ConvertSecondtoString(seconds), text);
}

TEST_F(GamePlayHudTest, AHireAnnouncesItselfAndItsCountdownEndsByItself) {
    hub->ActiveEventCashierRented();
    EXPECT_EQ(view->_notificationText->Text(), "Your cashier will arrive shortly!");
    EXPECT_TRUE(Shown(view->_cashierCountDownTimeContainer));
    EXPECT_TRUE(Shown(view->_parentCoundDown));
    // Both hires share one notification line, so the restocker's text replaces the cashier's while
    // both countdowns run.
    hub->ActiveEventRestockerRented();
    EXPECT_EQ(view->_notificationText->Text(), "Your restocker will arrive shortly!");
    // With no remote staff settings the hire lasts no time: both end at the next whole second.
    Seconds(1.1);
    EXPECT_FALSE(Shown(view->_cashierCountDownTimeContainer));
    EXPECT_FALSE(Shown(view->_restockerCountDownTimeContainer));
    // The parent group goes once neither countdown is left in it.
    EXPECT_FALSE(Shown(view->_parentCoundDown));
    // Counting the subscribers proves that both countdowns removed themselves from the one-second
    // tick; a leftover handler would raise this number with every hire.
    EXPECT_EQ(timer.ONE_SECOND_TICK.Count(), 2) << "only the frame-rate sampling and the day clock are left";
    hub->ActiveEventCashierRented();
    EXPECT_TRUE(Shown(view->_parentCoundDown)) << "a new hire shows the group again";
}

TEST_F(GamePlayHudTest, TheDeliveryPanelReadsTheTimeLeftAndAsksForTicketsWhenThereAreNone) {
    engine::Node& node = scene.CreateNode("DeliverContainer");
    auto& panel = node.AddComponent<DeliverContainer>();
    auto label = [&](const char* name) { return &node.AddChild(name).AddComponent<engine::Label>(); };
    engine::Label* time = label("Time");
    engine::Label* getMore = label("GetMore");
    engine::Label* price = label("Price");
    panel._textTime = time;
    panel._textGetMore = getMore;
    panel._textValueSpeedEnegy = price;
    // Minutes are not padded here, unlike in the staff countdowns: 125 = 2 * 60 + 5 reads 2:05,
    // and 3600 stays 60:00 because there is no hour part. Seconds keep two digits.
    for (auto [seconds, text] :
         {std::pair{125, "Next delivery in 2:05"}, {59, "Next delivery in 0:59"}, {3600, "Next delivery in 60:00"}}) {
        panel.UpdateTextTimeDeliver(seconds);
        EXPECT_EQ(time->Text(), text);
    }
    // The ticket count is set before the panel calls because they read it as they run: with none
    // the price is the icon alone, with five the price of 3 follows it.
    Data().Ticket = 0;
    panel.SettingEnegySpeedUp(3);
    panel.OnActiveDeliver(true);
    EXPECT_EQ(getMore->Text(), "GET MORE?");
    EXPECT_EQ(price->Text(), "<sprite=1>");
    Data().Ticket = 5;
    panel.SettingEnegySpeedUp(3);
    EXPECT_EQ(price->Text(), "<sprite=1> 3");
    EXPECT_EQ(getMore->Text(), "GET MORE?") << "until the panel next slides in";
    // Sliding in again is what refreshes this label, so a change in tickets reaches it at the next
    // activation.
    panel.OnActiveDeliver(true);
    EXPECT_EQ(getMore->Text(), "SPEED UP");
    EXPECT_TRUE(node.ActiveSelf());
}

}  // namespace
}  // namespace Game::UI::Hud
