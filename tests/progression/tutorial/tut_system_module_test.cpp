// The guided tutorial on a small store: steps start in table order, only the running step's key finishes it, the
// pick-up step waits for its box, the gates answer by step number, and finishing the last base step is heard once.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/deliver/deliver_module.h"
#include "world/pool/pool_fixture.h"

namespace Game::Level::Modules {
namespace {

// The first two digits are the step number, and entry i holds step i + 1. Finished relies on that
// order: Finished(3) marks steps 01 to 03.
const char* const kBase[] = {"01_ClickLaptop", "02_AddToCard",       "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                             "06_ThrowBox",    "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
                             "11_ScanProduct", "12_OpenPayment",     "13_PayCash",  "14_PayCard"};
// The numbering goes on from the base table, but these keys live in a table of their own with its
// own lookup, so 15 is the first step here.
const char* const kExtra[] = {"15_ClickStore",    "16_ClickGacha",      "17_RewardGacha",
                              "18_GotoDecor",     "19_ClickStoreDecor", "20_ClickTabManager",
                              "21_ClickTabDecor", "22_ClickUseDecor",   "23_ConfirmUseDecor"};

// Sets up a store with a laptop, a bin, a hidden arrow and both step tables, and records the texts
// the tutorial shows or hides. The delivery and tutorial modules are built only in StartTutorial,
// which a test calls before anything else.
struct TutorialTest : PoolFixture {
    std::shared_ptr<Config::DeliverConfig> deliverConfig = std::make_shared<Config::DeliverConfig>();
    std::shared_ptr<Config::AdsConfig> adsConfig = std::make_shared<Config::AdsConfig>();
    std::shared_ptr<DeliverModule> deliver;
    std::shared_ptr<TutSystemModule> tut;
    TutSystemModuleView* view = nullptr;
    engine::Node* laptop = nullptr;
    std::vector<std::pair<bool, std::string>> texts;

    TutorialTest() {
        deliverConfig->DeliverTime = {{40, 50}};
        root->Install(deliverConfig, adsConfig);
        // The text is "do " plus the key, so a recorded text tells which step it belongs to.
        for (const char* key : kBase) tutorial->tuTDataDict.Set(key, {key, std::string("do ") + key});
        for (const char* key : kExtra) tutorial->tutExtraDataDict.Set(key, {key, std::string("do ") + key});
        engine::Node& node = scene.CreateNode("Tutorial");
        view = &node.AddComponent<TutSystemModuleView>();
        engine::Node& arrow = node.AddChild("Arrow");
        view->ArrowContainer = &arrow;
        view->ArrowContainerChild = &arrow.AddChild("Bob");
        // Hidden from the start, so a visible arrow means that the tutorial module turned it on.
        arrow.SetActive(false);
        laptop = &scene.CreateNode("Laptop");
        laptop->SetPosition({2, 0.75f, 3});
        view->LaptopObj = laptop;
        view->TrashBin = &scene.CreateNode("Bin");
        engine::Node& quests = scene.CreateNode("Quests");
        // Quest tracking works on the same model from which CompleteTutorialCount reads its
        // number.
        quests.AddComponent<Quest::QuestTracking>().LoadGameModel(hub->Model);
    }
    ~TutorialTest() override {
        // Null when a test did not get as far as StartTutorial.
        if (deliver) deliver->Dispose();
    }

    // The order matters: the delivery module is installed and initialized before the tutorial
    // module is injected. The text listener is added after Initialize, so the record holds only
    // what the test itself sets off.
    TutSystemModule& StartTutorial() {
        Start();
        deliver = std::make_shared<DeliverModule>(nullptr);
        injector->Inject(*deliver);
        root->InstallByType<DeliverModule>(deliver);
        deliver->Initialize();
        tut = std::make_shared<TutSystemModule>(view);
        injector->Inject(*tut);
        root->InstallByType<TutSystemModule>(tut);
        tut->Initialize();
        tut->EventShowContentTut.Add(engine::Delegate<bool, const std::string&>::From(
            [this](bool on, const std::string& text) { texts.emplace_back(on, text); }));
        return *tut;
    }
    // Writes straight to the model, past the module: no step runs, no event is raised, and the
    // module sees these steps as done when it next looks for one to start.
    void Finished(int upTo) {
        for (int i = 0; i < upTo; ++i) hub->Model->FinishTut(kBase[i]);
    }
    bool ArrowShown() const { return view->ArrowContainer->ActiveSelf(); }
    double CompleteTutorialCount() const {
        // A quest value that was not set yet counts as 0.
        return hub->Model
            ->GetValueKeyQuest(Quest::KeyQuestTracking::Unique_CompleteTutorial, Quest::QuestStageData::Discovery)
            .value_or(0);
    }
};

TEST_F(TutorialTest, StepKeysAreFoundByTheirTwoDigitsInTableOrder) {
    TutSystemModule& t = StartTutorial();
    EXPECT_EQ(t.GetKeyWithIndex(4), "04_PickUpBox");
    EXPECT_EQ(t.GetKeyWithIndex(14), "14_PayCard");
    // Key 15 exists, but only in the extra table, which this lookup does not search.
    EXPECT_EQ(t.GetKeyWithIndex(15), std::nullopt) << "base table only";
    EXPECT_EQ(t.GetKeyExtraWithIndex(22), "22_ClickUseDecor");
    EXPECT_EQ(t.GetKeyExtraWithIndex(0), std::nullopt);
    EXPECT_FALSE(t.IsFinishTut(99)) << "no key: the empty text is not finished";
    Finished(3);
    EXPECT_TRUE(t.IsFinishTut(3));
    EXPECT_FALSE(t.IsFinishTut(4));
}

TEST_F(TutorialTest, OnlyTheRunningStepsKeyFinishesItAndStartNextGoesOn) {
    TutSystemModule& t = StartTutorial();
    t.StartNextTut();
    ASSERT_TRUE(t.IsTutorial);
    EXPECT_EQ(t.KeyTutCurrent, "01_ClickLaptop");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], std::make_pair(true, std::string("do 01_ClickLaptop")));
    ASSERT_TRUE(ArrowShown()) << "over the laptop";
    // The arrow stands 0.55 above the laptop, at a height of 1.3.
    EXPECT_NEAR(view->ArrowContainer->Position().y, 0.75f + 0.55f, 1e-4f);
    EXPECT_EQ(t.Target3D(), laptop);

    t.FinishTut("02_AddToCard", true);
    EXPECT_TRUE(t.IsTutorial) << "a key that is not running does nothing";
    EXPECT_FALSE(hub->Model->IsFinishTut("02_AddToCard"));
    EXPECT_EQ(texts.size(), 1u);

    t.FinishTut("01_ClickLaptop", true);
    EXPECT_TRUE(hub->Model->IsFinishTut("01_ClickLaptop"));
    EXPECT_EQ(t.KeyTutCurrent, "02_AddToCard");
    EXPECT_FALSE(ArrowShown()) << "the ordering step points in the shop, not in the store";
    // One text for the start of step 1, one to hide it when it finishes, and one for the start of
    // step 2.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].first, false);
    EXPECT_EQ(texts[2], std::make_pair(true, std::string("do 02_AddToCard")));

    t.FinishTutIfOpen(2, false);
    EXPECT_FALSE(t.IsTutorial) << "nothing next without startNext";
    EXPECT_TRUE(t.IsFinishTut(2));
    // Step 2 is done and nothing is running, so even with startNext the call neither adds the key
    // again nor starts a step.
    t.FinishTutIfOpen(2, true);
    EXPECT_EQ(hub->Model->GameData().TuTFinishs->size(), 2u) << "a finished step is not added twice";
}

TEST_F(TutorialTest, TheFirstOrderComesInFiveSecondsAndThePickUpStepWaitsForItsBoxes) {
    TutSystemModule& t = StartTutorial();
    Finished(2);
    t.StartNextTut();
    ASSERT_EQ(t.KeyTutCurrent, "03_ClickBuy");
    ASSERT_TRUE(hub->ProductBoxes().empty());
    // No box stands in the store yet, so step 4 has nothing to point at.
    ASSERT_FALSE(Managers::GameManager::TutAnchors().Tut_ProductBox);
    const std::string apple = products->GetProductData(ProductType::Apple)->KeyCode;
    auto line = std::make_shared<Domain::ItemBuyInStore>();
    line->KeyCodeItem = line->NameProduct = apple;
    line->AmountItem = 1;
    // The test does not finish step 3 itself; starting a delivery does it.
    deliver->DeliverBuyStore({line});
    EXPECT_TRUE(t.IsFinishTut(3)) << "the delivery's start finishes the buying step";
    // The time to go is counted as a negative number, so -5 or more means at most five seconds
    // remain.
    EXPECT_GE(deliver->GetSecondDelivering(), -5);
    EXPECT_FALSE(t.IsTutorial) << "step 4 waits for the order; running " << t.KeyTutCurrent;
    EXPECT_FALSE(ArrowShown());
    const std::size_t before = texts.size();
    Seconds(3.5f);  // the arrival time is kept to the whole second
    EXPECT_FALSE(t.IsTutorial);
    // Together with the 3.5 s above this makes 6 s, enough for the five-second delivery with its
    // whole-second rounding.
    Seconds(2.5f);
    Settle();
    ASSERT_FALSE(hub->ProductBoxes().empty());
    ASSERT_TRUE(t.IsTutorial) << "the arrival brings the step";
    EXPECT_EQ(t.KeyTutCurrent, "04_PickUpBox");
    // Just one more text, the one that shows step 4. Step 3's text had been hidden before the
    // count was taken.
    EXPECT_EQ(texts.size(), before + 1);
    ASSERT_TRUE(ArrowShown());
    engine::Node* box = Managers::GameManager::TutAnchors().Tut_ProductBox.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(t.Target3D(), box);
    // The arrow rides on the box.
    box->SetPosition(box->Position() + engine::Vec3(1, 0, 0));
    // The box moves first and the arrow follows in the late step, so it is checked only after both
    // have run.
    Frame();
    timer->LateStep();  // the fixture's clock raises no late tick of its own
    EXPECT_NEAR(view->ArrowContainer->Position().x, box->Position().x, 1e-4f);
    // Over a box the arrow hangs 0.25 up, lower than the 0.55 used over the laptop.
    EXPECT_NEAR(view->ArrowContainer->Position().y, box->Position().y + 0.25f, 1e-4f);
}

TEST_F(TutorialTest, WithNoDeliveryThePickUpStepTakesTheNextBoxRegistered) {
    TutSystemModule& t = StartTutorial();
    // Step 3 is marked in the model without an order, so no delivery is on its way to bring the
    // box.
    Finished(3);
    t.StartNextTut();
    EXPECT_FALSE(t.IsTutorial) << "no box yet";
    EXPECT_FALSE(ArrowShown());
    // A reward box does not come from a delivery, yet its registration alone is enough to start
    // the waiting step.
    module->SpawnProductBoxReward(products->GetProductData(ProductType::Banana));
    Settle();
    ASSERT_TRUE(t.IsTutorial);
    EXPECT_EQ(t.KeyTutCurrent, "04_PickUpBox");
    EXPECT_TRUE(ArrowShown());
}

TEST_F(TutorialTest, ExtraStepsAreCurrentInTurnAndStep15NeedsALevelUpShownFirst) {
    TutSystemModule& t = StartTutorial();
    // A step is current when the one before it is finished and it is not finished itself. Step 15
    // has no predecessor in the extra table, so nothing holds it back.
    EXPECT_TRUE(t.IsCurrentTutExtra(15)) << "step 14 has no extra key";
    EXPECT_FALSE(t.IsCurrentTutExtra(16));
    hub->Model->FinishTutExtra("15_ClickStore");
    EXPECT_FALSE(t.IsCurrentTutExtra(15));
    EXPECT_TRUE(t.IsCurrentTutExtra(16));
    // Takes the mark back so that the run below begins at step 15 again.
    hub->Model->RemoveTutExtra("15_ClickStore");

    Finished(14);
    t.StartNextTutExtra();
    EXPECT_FALSE(t.IsTutorial) << "no level-up popup seen yet";
    // The popup flag and the level are set together, and the same call that did nothing before now
    // starts step 15.
    Data().IsFirstShowLevelUp = true;
    Data().Level = 1;
    t.StartNextTutExtra();
    ASSERT_TRUE(t.IsTutorial);
    EXPECT_EQ(t.KeyTutCurrent, "15_ClickStore");
    int finished = 0;
    t.EventFinishTut.Add(engine::Delegate<>::From([&] { ++finished; }));
    // The refused call leaves no mark on step 16 either, since that step still comes up as the
    // next one below.
    t.FinishTutExtra(16, true);
    EXPECT_EQ(finished, 0) << "not the running one";
    t.FinishTutExtra(15, true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(t.KeyTutCurrent, "16_ClickGacha");
}

TEST_F(TutorialTest, FinishingTheLastBaseStepIsHeardOnceAndCountedOnce) {
    TutSystemModule& t = StartTutorial();
    int heard = 0;
    // Adding the bool counts only calls that report true, so a report of "not all finished" would
    // not raise the number.
    t.EventCallBackFinishAllTut.Add(engine::Delegate<bool>::From([&](bool all) { heard += all; }));
    Finished(13);
    t.StartNextTut();
    ASSERT_EQ(t.KeyTutCurrent, "14_PayCard");
    // Step 14 is running but not finished, so this check must neither report the end nor use up
    // the one report.
    t.UpdateStateFinishAll();
    EXPECT_EQ(heard, 0);
    t.FinishTut("14_PayCard", false);
    EXPECT_TRUE(t.IsFinishAll);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(CompleteTutorialCount(), 1);
    // Three ways to trigger the end again: checking the state, finishing the last step twice, and
    // finishing an old step with startNext. None may raise the quest count to 2.
    t.UpdateStateFinishAll();
    t.FinishTut("14_PayCard", false);
    t.FinishTut("03_ClickBuy", true);
    EXPECT_EQ(heard, 1) << "its listeners were dropped";
    EXPECT_EQ(CompleteTutorialCount(), 1) << "calls that finish nothing report nothing";
}

TEST_F(TutorialTest, TheRacksArrowsWaitForTheEndOfTheTutorialAndBobInStep) {
    TutSystemModule& t = StartTutorial();
    engine::Node& hook = scene.CreateNode("Hook");
    engine::Node& arrow = hook.AddChild("RackArrow");
    arrow.SetActive(false);
    std::vector<std::pair<bool, std::string>> guides;
    t.EventShowContentCustom.Add(engine::Delegate<bool, const std::string&>::From(
        [&](bool on, const std::string& text) { guides.emplace_back(on, text); }));
    const engine::Vec3 half(0.5f);
    t.ActiveArrow3DCustom(true, &arrow, nullptr, "price me", {}, {}, half);
    EXPECT_FALSE(arrow.ActiveSelf()) << "not during the tutorial";
    EXPECT_TRUE(guides.empty());
    Finished(14);
    // Moves the clock off the whole second, so the bobbing cannot begin in the very next frame.
    Seconds(0.3f);
    t.ActiveArrow3DCustom(true, &arrow, nullptr, "price me", {}, {}, half);
    EXPECT_TRUE(arrow.ActiveSelf());
    // The scale goes to the arrow's parent, not to the arrow itself.
    EXPECT_EQ(hook.LocalScale(), half);
    Frame();
    EXPECT_NEAR(arrow.LocalPosition().y, 0, 1e-4f) << "waits for the next whole second";
    // Any 1.2 s span holds a whole second, so the bobbing has begun by its end.
    Seconds(1.2f);
    EXPECT_GT(arrow.LocalPosition().y, 0.05f);
    t.ActiveArrow3DCustom(false, &arrow, nullptr, "", {}, {}, half);
    EXPECT_FALSE(arrow.ActiveSelf());
    // One guide text for showing and one empty text for hiding. The call refused during the
    // tutorial left none.
    EXPECT_EQ(guides, (std::vector<std::pair<bool, std::string>>{{true, "price me"}, {false, ""}}));
}

}  // namespace
}  // namespace Game::Level::Modules
