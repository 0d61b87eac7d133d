// Outside services whose answers the test scripts: each keeps what it was asked and holds its answers until the
// test gives them (from any thread), so failures, late answers and answers from worker threads can be played.
// The fixture runs an engine on a simulated clock with routines, the main-thread queue and stored settings.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/online/ad_consent.h"
#include "engine/online/analytics.h"
#include "engine/online/attribution.h"
#include "engine/online/device.h"
#include "engine/online/main_thread.h"
#include "engine/online/rewarded_ads.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage_fixture.h"

namespace scripted {

using engine::online::EventParameter;

// One event as sent, its parameters as text ("key=value"), whole numbers and doubles in their shortest form.
struct Event {
    std::string name;
    std::vector<std::string> params;
    // Member-wise comparison, so the order of the parameters counts: the same pairs in another
    // order make a different event.
    bool operator==(const Event&) const = default;
};
// GoogleTest uses this to print events when a comparison fails. A BuyProduct event with one
// parameter buy_id=7 prints as BuyProduct{buy_id=7;}.
inline std::ostream& operator<<(std::ostream& out, const Event& e) {
    out << e.name << "{";
    for (auto& p : e.params) out << p << ";";
    return out << "}";
}

// Whole numbers get a "#" mark so that a test can tell a number from text: the integer 40 becomes
// total_client=#40, the string "3" becomes level_id=3. A double has no mark, so 150.5 reads the
// same whether it was sent as a double or as text.
inline std::string Text(const EventParameter& p) {
    if (auto* s = std::get_if<std::string>(&p.value)) return p.key + "=" + *s;
    if (auto* i = std::get_if<std::int64_t>(&p.value)) return p.key + "=#" + std::to_string(*i);
    return p.key + "=" + fmt::format("{}", std::get<double>(p.value));
}

// One object plays both analytics and the crash log. Calls with empty bodies leave no trace, so a
// test can check starts, events, properties and the user id, but not consent or crash lines.
struct Analytics final : engine::online::Analytics, engine::online::CrashLog {
    // Answers stay in the list after use, so its size is the number of starts requested. Call
    // back() on it after something has asked for a start; on an empty list that is undefined.
    std::vector<std::function<void(bool)>> starts;
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> properties;
    std::string userId;

    void Start(std::function<void(bool)> done) override { starts.push_back(std::move(done)); }
    // The name and the parameters arrive as views into the caller's memory, so they are copied
    // into strings before the call returns.
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override {
        Event e{std::string(name), {}};
        for (auto& p : parameters) e.params.push_back(Text(p));
        events.push_back(e);
    }
    // A list rather than a map, so repeated keys and the order of the calls stay visible.
    void SetUserProperty(std::string_view key, std::string_view value) override { properties.emplace_back(key, value); }
    void SetUserId(std::string_view id) override { userId = id; }
    void SetCollectionEnabled(bool) override {}
    void SetConsent(bool) override {}
    void Reset() override {}
    void WriteLine(std::string_view) override {}
    void SetKey(std::string_view, std::string_view) override {}
    void RecordError(std::string_view) override {}

    // Answers the last start from a worker thread, as an outside library may.
    void AnswerFromWorker(bool available) {
        // The callback is copied out first, so a new Start made while it runs may grow the list
        // without moving the function being called. Joining before the return means the callback
        // has finished and the test can read its effects without a lock.
        auto done = starts.back();
        std::thread([done, available] { done(available); }).join();
    }
    // Leaves the events in place, unlike Take.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : events) names.push_back(e.name);
        return names;
    }
    // Hands over the events and leaves the list empty, so the next check sees just what was sent
    // after this call.
    std::vector<Event> Take() { return std::exchange(events, {}); }
};

struct RewardedAds final : engine::online::RewardedAds {
    std::vector<std::function<void()>> starts;
    engine::online::RewardedAdListener listener;
    std::vector<std::string> loads, shows;
    // One flag for all ad units. Load records the request but does not raise it: the test sets it
    // when an ad should count as loaded, and Show lowers it again because the ad is used up.
    bool ready = false;
    std::optional<std::string> country = "US";

    void Start(const std::string&, bool, std::function<void()> initialised) override {
        starts.push_back(std::move(initialised));
    }
    void SetListener(engine::online::RewardedAdListener l) override { listener = std::move(l); }
    void Load(const std::string& unit) override { loads.push_back(unit); }
    bool IsReady(const std::string&) const override { return ready; }
    // The ad stays on screen until the test calls EndShown; no listener callback runs from here.
    void Show(const std::string& unit) override {
        shows.push_back(unit);
        ready = false;
    }
    std::optional<std::string> CountryCode() const override { return country; }

    // The ad on screen ends: watched to its end, or closed early.
    void EndShown(bool watched) {
        // Needs an earlier Show and a listener. The unit is copied because a callback may show
        // another ad, which can grow the list and invalidate a reference into it.
        const std::string unit = shows.back();
        // The reward is reported before the ad is hidden; an ad closed early reports the hiding
        // alone.
        if (watched) listener.onReward(unit);
        listener.onHidden(unit);
    }
};

// Consent and the ad network share one object, and its Start belongs to the network. The requests
// do not change the status, the privacy requirement or canRequestAds: the test sets these itself
// before it answers a callback.
struct Consent final : engine::online::AdConsent, engine::online::AdNetwork {
    // Three lists, so a test can tell which of the requests was made and answer each on its own.
    std::vector<std::function<void(std::string)>> updates, forms, privacyForms;
    std::vector<std::function<void(bool)>> starts;
    bool canRequestAds = false;
    engine::online::ConsentStatus status = engine::online::ConsentStatus::Unknown;
    engine::online::PrivacyOptionsRequirement privacy = engine::online::PrivacyOptionsRequirement::Unknown;
    std::vector<std::string> testDevices;

    void RequestInfoUpdate(const engine::online::ConsentRequest&, std::function<void(std::string)> done) override {
        updates.push_back(std::move(done));
    }
    void LoadAndShowFormIfRequired(std::function<void(std::string)> dismissed) override {
        forms.push_back(std::move(dismissed));
    }
    void ShowPrivacyOptionsForm(std::function<void(std::string)> dismissed) override {
        privacyForms.push_back(std::move(dismissed));
    }
    bool CanRequestAds() const override { return canRequestAds; }
    engine::online::ConsentStatus Status() const override { return status; }
    engine::online::PrivacyOptionsRequirement PrivacyOptions() const override { return privacy; }
    void SetTestDevices(const std::vector<std::string>& devices) override { testDevices = devices; }
    void Start(std::function<void(bool)> done) override { starts.push_back(std::move(done)); }
};

struct Attribution final : engine::online::Attribution {
    engine::online::AttributionListener listener;
    // Flags, not counters: a second call looks the same as the first.
    bool initialized = false, started = false;
    std::string customerUserId;
    std::vector<std::pair<std::string, engine::online::TextParameters>> events;
    std::vector<engine::online::AdRevenue> revenues;

    void SetDebug(bool) override {}
    // The first two arguments are dropped. A later call replaces the listener, so the test speaks
    // to the most recent one.
    void Initialize(const std::string&, const std::string&, engine::online::AttributionListener l) override {
        listener = std::move(l);
        initialized = true;
    }
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void Start() override { started = true; }
    std::string Version() const override { return "scripted"; }
    void StartAdRevenue() override {}
    void LogEvent(const std::string& name, const engine::online::TextParameters& p) override {
        events.emplace_back(name, p);
    }
    void LogAdRevenue(const engine::online::AdRevenue& revenue) override { revenues.push_back(revenue); }
};

// An engine with the scripted services installed, on frames of 1/64 s.
struct ServicesTest : engine::testing::StorageTest {
    // A power of two is exact in binary, so adding up frames gathers no rounding error: 64 frames
    // make exactly one second.
    static constexpr double kFrame = 1.0 / 64;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Settings> settings;
    Analytics analytics;
    RewardedAds ads;
    Consent consent;
    Attribution attribution;
    engine::online::DeviceInfo device{"device0123456789"};

    // The base goes first because the path of the settings file is built from its dir.
    void SetUp() override {
        StorageTest::SetUp();
        settings = std::make_unique<engine::Settings>(dir / "settings.json");
        Start();
    }
    void TearDown() override {
        // The world holds plain pointers to the settings and services. Members are destroyed in
        // reverse order, which would leave the engine for last, so it is released here while they
        // still exist.
        engine.reset();
        StorageTest::TearDown();
    }
    // A new run on the same stored settings.
    void Start(bool withServices = true) {
        // The old engine goes before the new one is built, so two never live at once. The scripted
        // services are kept, and their lists run on across runs.
        engine.reset();
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::SimulatedClock>(0), 1);
        engine->AddSystem(std::make_unique<engine::Routines>(*engine));
        engine->AddSystem(std::make_unique<engine::online::MainThread>());
        engine::World& world = engine->GetWorld();
        world.SetSystem<engine::Settings>(settings.get());
        world.SetSystem<engine::online::DeviceInfo>(&device);
        // Settings and device are installed by now; a run without services has these two but no
        // analytics, ads, consent or attribution.
        if (!withServices) return;
        world.SetSystem<engine::online::Analytics>(&analytics);
        // The same object is registered under each interface it implements; the ad consent and ad
        // network below do likewise.
        world.SetSystem<engine::online::CrashLog>(&analytics);
        world.SetSystem<engine::online::RewardedAds>(&ads);
        world.SetSystem<engine::online::AdConsent>(&consent);
        world.SetSystem<engine::online::AdNetwork>(&consent);
        world.SetSystem<engine::online::Attribution>(&attribution);
    }
    void Frame() {
        // The cast holds because Start builds the engine with a simulated clock. Time moves before
        // the frame runs, so the frame already sees the new time.
        static_cast<engine::SimulatedClock&>(engine->GetClock()).Advance(kFrame);
        engine->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace scripted
