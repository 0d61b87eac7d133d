// The side-panel queue: tiers, the visible count, pushed-out timed panels keeping their seconds, the two offers
// never together, and the delivery notice's two seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "hud/gameplay/projection_container.h"

namespace Game::UI::Hud {
namespace {

// Registers entries in a side-panel queue with two visible places and checks which of them are
// shown as others come and go. Each entry's callbacks write to a journal, so a test can check the
// order of showing and hiding as well as the final state. Time is a simulated clock moved frame by
// frame, which lets the tests measure how many seconds a timed panel has left. The queue itself
// decides visibility; the helpers create entries and read the result.
struct ProjectionTest : ::testing::Test {
    engine::SimulatedClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    ProjectionContainer* queue = nullptr;
    std::vector<std::string> journal;

    ProjectionTest() {
        auto owned = std::make_unique<engine::SimulatedClock>(0);
        // The raw pointer is taken before the clock is moved into the engine, which owns it from
        // then on; it stays valid as long as the engine lives.
        clock = owned.get();
        engine = std::make_unique<engine::Engine>(std::move(owned), 1);
        engine->AddSystem(std::make_unique<engine::Routines>(*engine));
        engine::Scene& scene = engine->GetWorld().CreateScene("hud", 0);
        queue = &scene.CreateNode("Panels").AddComponent<ProjectionContainer>();
        queue->Count = 2;
        Seconds(0.1f);
    }
    void Seconds(float s) {
        // Rounds to whole frames of a sixtieth, so 0.1 s is six frames.
        for (int i = 0; i < int(std::lround(s * 60)); ++i) {
            clock->Advance(1.0 / 60);
            engine->Frame();
        }
    }
    std::shared_ptr<ProjectionData> Entry(ProjectionType type, int tier, float seconds = 0) {
        auto d = std::make_shared<ProjectionData>();
        d->projectionType = type;
        d->Tier = tier;
        d->ParamFloat = seconds;
        const std::string name = std::to_string(int(type));
        // The seconds are cut to a whole number in the journal: 30 is written as 30, but 19.98
        // would be written as 19.
        d->ActiveEvent = [this, name](float s) { journal.push_back("show " + name + " " + std::to_string(int(s))); };
        d->ShowEvent = [this, name] { journal.push_back("then " + name); };
        d->UnShowEvent = [this, name] { journal.push_back("out " + name); };
        return d;
    }
    // Lists the shown types in queue order, so comparing with a vector checks the sorting as well
    // as the visibility.
    std::vector<ProjectionType> Visible() const {
        std::vector<ProjectionType> out;
        for (const auto& d : queue->projectionDatas())
            if (d->IsShow) out.push_back(d->projectionType);
        return out;
    }
};

using T = ProjectionType;

TEST_F(ProjectionTest, HigherTiersShowFirstAndALowerOneWaitsForAFreePlace) {
    queue->RegisterProjection(Entry(T::Tutorial, 10));
    queue->RegisterProjection(Entry(T::Delivery, 9));
    auto tip = Entry(T::MarketPrice, 5, 10);
    // Both places are held by tiers 10 and 9, so tier 5 is queued without being shown until
    // Delivery leaves.
    queue->RegisterProjection(tip);
    EXPECT_EQ(Visible(), (std::vector<T>{T::Tutorial, T::Delivery}));
    EXPECT_FALSE(tip->IsShow);
    queue->UnregisterProjection(T::Delivery);
    EXPECT_EQ(Visible(), (std::vector<T>{T::Tutorial, T::MarketPrice}));
    EXPECT_EQ(journal.back(), "then 3");
    // Showing runs ActiveEvent with the seconds and then ShowEvent, so the line before the last
    // one carries the time. The tip waited with its 10 seconds untouched.
    EXPECT_EQ(journal[journal.size() - 2], "show 3 10") << "with its full seconds";

    // A new entry of a type already in the queue, with other seconds; the queue keeps the two it
    // has, Tutorial and the first MarketPrice.
    auto again = Entry(T::MarketPrice, 5, 99);
    queue->RegisterProjection(again);
    EXPECT_EQ(queue->projectionDatas().size(), 2u) << "a second registration of a queued type is ignored";
}

TEST_F(ProjectionTest, APushedOutTimedPanelKeepsItsSecondsAndComesBackWithThem) {
    auto reward = Entry(T::RewardFree, 1, 30);
    queue->RegisterProjection(reward);
    queue->RegisterProjection(Entry(T::GuidePrice, 4));
    Seconds(10);
    // Clears the lines of the first two panels, so the journal holds just what the next
    // registration causes.
    journal.clear();
    queue->RegisterProjection(Entry(T::Tutorial, 10));
    EXPECT_EQ(Visible(), (std::vector<T>{T::Tutorial, T::GuidePrice}));
    // The newcomer is shown before the panel it displaces is taken out, and the panel of tier 4 is
    // left alone, with no line of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"show 0 0", "then 0", "out 5"}));
    // 30 seconds less the 10 on screen. The remainder is written back into the entry, where the
    // next showing picks it up.
    EXPECT_NEAR(reward->ParamFloat, 20, 0.1);
    EXPECT_FALSE(queue->isShowRewardAdOrOffer());
    Seconds(5);  // time out of view is not counted
    queue->UnregisterProjection(T::Tutorial);
    EXPECT_EQ(journal.back(), "then 5");
    // Searching at position 0 makes this a starts-with check. The number is left out because a
    // remainder near 20 may be cut to 19 or 20.
    EXPECT_EQ(journal[journal.size() - 2].rfind("show 5 ", 0), 0u);
    EXPECT_NEAR(reward->ParamFloat, 20, 0.1);
    EXPECT_TRUE(queue->isShowRewardAdOrOffer());

    // Pushed out after its time had run: it comes back with a tenth of a second.
    Seconds(25);
    queue->RegisterProjection(Entry(T::Tutorial, 10));
    // With about 20 seconds left and 25 gone by, the plain difference would be about -5; the
    // remainder is held at 0.1 instead.
    EXPECT_FLOAT_EQ(reward->ParamFloat, 0.1f);
}

TEST_F(ProjectionTest, TheTwoOffersNeverShowTogetherAndEqualTiersKeepTheirOrder) {
    // A third place makes room for both offers, so what keeps the second one out is the rule about
    // offers and not a lack of space.
    queue->Count = 3;
    queue->RegisterProjection(Entry(T::OfferAds, 1, 60));
    queue->RegisterProjection(Entry(T::RewardFree, 1, 60));
    EXPECT_EQ(Visible(), (std::vector<T>{T::OfferAds}));
    EXPECT_EQ(queue->projectionDatas()[1]->projectionType, T::RewardFree);
    queue->RegisterProjection(Entry(T::Delivery, 9));
    // Delivery goes to the front by its tier and takes a free place; one place stays empty because
    // the remaining entry is the other offer.
    EXPECT_EQ(Visible(), (std::vector<T>{T::Delivery, T::OfferAds}));
    queue->UnregisterProjection(T::OfferAds);
    EXPECT_EQ(Visible(), (std::vector<T>{T::Delivery, T::RewardFree}));
}

TEST_F(ProjectionTest, ThePlainRemovalFillsNoPlaceAndTheOffersCountAsOneAtMost) {
    queue->RegisterProjection(Entry(T::Tutorial, 10));
    queue->RegisterProjection(Entry(T::OfferAds, 1, 60));
    queue->RegisterProjection(Entry(T::Delivery, 9));
    EXPECT_EQ(Visible(), (std::vector<T>{T::Tutorial, T::Delivery}));
    // Unlike UnregisterProjection, this takes the entry out without handing its place on, so one
    // of the two places stays empty.
    queue->RemoveProjection(T::Tutorial);
    EXPECT_EQ(Visible(), (std::vector<T>{T::Delivery})) << "the waiting offer stays out";
    EXPECT_EQ(queue->projectionDatas().size(), 2u);
    // This removal does refill, and the offer that had been waiting since its registration comes
    // in.
    queue->UnregisterProjection(T::Delivery);
    EXPECT_EQ(Visible(), (std::vector<T>{T::OfferAds}));
    // One place is free, yet the second offer must not take it.
    queue->RegisterProjection(Entry(T::RewardFree, 1, 60));
    EXPECT_FALSE(queue->IsMoreThanOneOfferShowing());
}

TEST_F(ProjectionTest, TheDeliveryNoticeShowsForTwoSeconds) {
    engine::Node& notice = queue->GetNode().AddChild("Notice");
    notice.SetActive(false);
    queue->deliverNoti = &notice;
    queue->OnActiveNotiDeliver(true);
    EXPECT_TRUE(notice.ActiveSelf());
    Seconds(1.5f);
    // The second call restarts the two seconds at 1.5 s. At 3.0 s the notice is still up, though
    // the first call's time ended at 2.0 s; the new one ends at 3.5 s, before the last check at
    // 3.6 s.
    queue->OnActiveNotiDeliver(true);  // a second arrival shows it two seconds from now
    Seconds(1.5f);
    EXPECT_TRUE(notice.ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(notice.ActiveSelf());
}

}  // namespace
}  // namespace Game::UI::Hud
