/*
 * Holds the quest states between three sides: tracker reports come in, panel clicks come back, and
 * rewards go out to the game model, the hub and the box listener. LoadGameModel must run first,
 * since it binds the model, keys the catalogue, subscribes to the tracker and builds one list of
 * states per stage. From then on a report passes through Refresh, which moves states forward, and
 * AfterRefresh, which updates the panel and its claim dot. A click on claim takes the state out of
 * its list, records and pays it, and picks the panel's quests again. The lists and the panel's
 * picks share the same state objects, while model, panel and tracker are held weakly and checked
 * before use.
 */
#include "progression/quest/quest_system.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/per_run.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "hud/quest/quest_container.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::Quest {

namespace {

// A type of its own gives this file its own PerRun entry. The reference is weak, so registering a
// system does not keep it alive.
struct Registered : engine::Weak<QuestSystem> {};
// Null when no engine is current or it has no world, so callers must test the slot before they
// read or write it.
engine::Weak<QuestSystem>* Slot() {
    engine::Engine* engine = engine::Engine::Current();
    return engine && engine->FindWorld() ? &Core::PerRun<Registered>() : nullptr;
}

// Null without an engine or a world; callers then fall back to defaults and store nothing.
engine::Settings* StoredSettings() {
    engine::Engine* engine = engine::Engine::Current();
    return engine && engine->FindWorld() ? engine->GetWorld().GetSystem<engine::Settings>() : nullptr;
}

// The order in which stages are built, refreshed and searched for a claimed key.
constexpr QuestStageData kStages[] = {QuestStageData::Daily, QuestStageData::Discovery, QuestStageData::Achievement};

// The test of one lock or requirement, the reported pair standing in for its own key.
template <class T>
bool MetWith(const T& need, const KeyQuestInfo& pair, const QuestSystem& system, QuestStageData stage) {
    // The reported value decides without a look at the model: a need of 10 is met by a reported 12
    // and not by a reported 9. Needs on other keys are compared with the model's counters.
    if (need.Key == pair.Key) return pair.Value >= need.Value;
    return system.IsSuccessValue(need.Key, need.Value, stage);
}

}  // namespace

// Falls back to a scene search when the slot is empty or its system is being destroyed; a system
// found that way is returned but not registered here. Null without a world or when the search
// finds none.
QuestSystem* QuestSystem::Instance() {
    auto* slot = Slot();
    if (!slot) return nullptr;
    QuestSystem* system = slot->Get();
    if (!system || system->IsDestroying())
        system = engine::Engine::Current()->GetWorld().FindObjectOfType<QuestSystem>();
    if (system && system->_questConfig) system->_questConfig->InitKey();
    return system;
}

// The first system to wake takes the slot; a later one leaves it alone as long as the registered
// one is still there.
void QuestSystem::Awake() {
    auto* slot = Slot();
    if (slot && !slot->Get()) *slot = this;
    if (_questConfig) _questConfig->InitKey();
}

// Undoes what LoadGameModel and Awake set up. The tracker is only looked up if this system
// subscribed, and the delegates are bound to the same object and methods as when they were added,
// so that Remove can match them.
void QuestSystem::OnDestroy() {
    if (QuestTracking* tracker = _listening ? Tracker() : nullptr) {
        tracker->EventUpdateInfoTrackingQuest.Remove(
            engine::Delegate<KeyQuestInfo, QuestStageData>::Bind(this, &QuestSystem::OnUpdateInfoTrackingQuest));
        tracker->EventUpdateInfoTrackingQuests.Remove(
            engine::Delegate<const std::vector<KeyQuestInfo>&>::Bind(this, &QuestSystem::OnUpdateInfoTrackingQuests));
    }
    auto* slot = Slot();
    // Only the registered system empties the slot, so destroying a second one does not unregister
    // the first.
    if (slot && slot->Get() == this) slot->Reset();
}

// Null before LoadGameModel and after the model's owner has let it go. The raw pointer does not
// extend the model's life, so use it within the call and do not store it.
Domain::GameModel* QuestSystem::Model() const { return _gameModel.lock().get(); }

// Looks the tracker up on first use and again whenever the weak reference has gone empty; may
// still be null.
QuestTracking* QuestSystem::Tracker() {
    if (!_questTracking) _questTracking = QuestTracking::Instance();
    return _questTracking.Get();
}

// ---- binding and building

void QuestSystem::LoadGameModel(Managers::GameManager& gameManager) { LoadGameModel(gameManager.Model); }

// The order matters: the catalogue is keyed before BuildStates asks for KeySave, and the model is
// bound before the states are built, because claimed lists and counters are read from it. A
// catalogue assigned beforehand is kept instead of loading one.
void QuestSystem::LoadGameModel(const std::shared_ptr<Domain::GameModel>& gameModel) {
    _gameModel = gameModel;
    if (!_questConfig) _questConfig = QuestConfig::Load();
    _questConfig->InitKey();
    if (QuestTracking* tracker = Tracker()) {
        tracker->LoadGameModel(gameModel);
        // Guards against a second subscription when a model is loaded again; with two, each report
        // would be handled twice.
        if (!_listening) {
            tracker->EventUpdateInfoTrackingQuest.Add(
                engine::Delegate<KeyQuestInfo, QuestStageData>::Bind(this, &QuestSystem::OnUpdateInfoTrackingQuest));
            tracker->EventUpdateInfoTrackingQuests.Add(engine::Delegate<const std::vector<KeyQuestInfo>&>::Bind(
                this, &QuestSystem::OnUpdateInfoTrackingQuests));
            _listening = true;
        }
    }
    engine::Settings* settings = StoredSettings();
    // True for this one build when the stored flag is 1. Quests that are already complete then
    // send their finish event from BuildStates, since no later report would move them to Finish.
    isFirstTracking = settings && settings->GetInt(kCheckQuest, 0) == 1;
    for (QuestStageData stage : kStages) BuildStates(stage);
    isFirstTracking = false;
    if (settings) {
        // Written after the build, so the next load reads 2 and sends no finish events for quests
        // that were complete before.
        settings->SetInt(kCheckQuest, 2);
        settings->Save();
    }
}

// The configurations are kept as plain pointers and must outlive their use here. A panel that is
// already bound gets a fresh lookup, because it holds its own copy.
void QuestSystem::LoadConfigDependecy(const Config::ProductConfig* productConfig,
                                      const Config::FurnitureConfig* furnitureConfig,
                                      const Config::DecorationItemConfig* decorationItemConfig) {
    _productConfig = productConfig;
    _furnitureConfig = furnitureConfig;
    _decorationItemConfig = decorationItemConfig;
    if (UI::Hud::QuestContainer* container = Container()) container->rewardLookup = GetRewardLookup();
}

// Any value other than Daily and Discovery selects the achievements.
std::vector<QuestStatePtr>& QuestSystem::States(QuestStageData stage) {
    switch (stage) {
        case QuestStageData::Daily:
            return _questStatesDaily;
        case QuestStageData::Discovery:
            return _questStatesDiscovery;
        default:
            return _questStatesAchievement;
    }
}

// Rebuilds one stage from the catalogue, the claimed list and the counters. It makes new state
// objects, so the panel's picks still hold the old ones until the next ShowQuestUI.
void QuestSystem::BuildStates(QuestStageData stage) {
    std::vector<QuestStatePtr>& states = States(stage);
    states.clear();
    if (!_questConfig) return;
    for (const auto& entry : _questConfig->Table(stage)) {
        const QuestData& data = entry.Value;
        const std::string key = data.KeySave();
        if (!data.IsInitQuest || IsFinishQuest(key, stage)) continue;
        auto state = std::make_shared<QuestState>();
        state->IdKeyQuest = key;
        // Points into the catalogue's table, so rows must not be moved or removed while states
        // exist.
        state->Data = &data;
        state->TypeData = stage;
        const auto unmet = [&](const KeyQuestInfo& need) { return !IsSuccessValue(need.Key, need.Value, stage); };
        // Locks are tested before requirements: with a lock at 2 of 3 the quest is locked even if
        // its requirements are met. An empty lock list counts as open, and an empty requirement
        // list as complete.
        if (std::any_of(data.LockQuests.begin(), data.LockQuests.end(), unmet)) {
            state->StateQuest = StateQuest::Lock;
        } else if (std::any_of(data.RequirementQuests.begin(), data.RequirementQuests.end(), unmet)) {
            state->StateQuest = StateQuest::InProgess;
        } else {
            state->StateQuest = StateQuest::Finish;
            if (isFirstTracking) Analytics::AnalyticsManager::EventFinishQuest(key);
        }
        states.push_back(std::move(state));
    }
}

// ---- refreshing on reports

bool QuestSystem::AllMet(const std::vector<RequirementQuest>& needs, QuestStageData stage,
                         const KeyQuestInfo& pair) const {
    return std::all_of(needs.begin(), needs.end(),
                       [&](const RequirementQuest& need) { return MetWith(need, pair, *this, stage); });
}

void QuestSystem::Finished(const QuestState& state) { Analytics::AnalyticsManager::EventFinishQuest(state.IdKeyQuest); }

// Applies one reported pair to one list. Quests that do not use the reported key are skipped, and
// a quest in Finish matches neither branch, so its finish event is not sent again by later
// reports.
bool QuestSystem::Refresh(std::vector<QuestStatePtr>& states, QuestStageData stage, const KeyQuestInfo& pair) {
    bool opened = false;
    for (const QuestStatePtr& state : states) {
        const QuestData& data = *state->Data;
        const auto onKey = [&](const KeyQuestInfo& need) { return need.Key == pair.Key; };
        if (state->StateQuest == StateQuest::Lock) {
            if (std::none_of(data.LockQuests.begin(), data.LockQuests.end(), onKey)) continue;
            const bool unlocked = std::all_of(data.LockQuests.begin(), data.LockQuests.end(),
                                              [&](const LockQuest& lock) { return MetWith(lock, pair, *this, stage); });
            if (!unlocked) continue;
            state->StateQuest = StateQuest::InProgess;
            opened = true;
            // A quest that has just opened may already have its requirements met by earlier
            // counting, so it can go from Lock to Finish within one report. This check reads the
            // model's counters for every key.
            const auto met = [&](const KeyQuestInfo& need) { return IsSuccessValue(need.Key, need.Value, stage); };
            if (std::all_of(data.RequirementQuests.begin(), data.RequirementQuests.end(), met)) {
                state->StateQuest = StateQuest::Finish;
                Finished(*state);
            }
        } else if (state->StateQuest == StateQuest::InProgess) {
            if (std::none_of(data.RequirementQuests.begin(), data.RequirementQuests.end(), onKey)) continue;
            if (!AllMet(data.RequirementQuests, stage, pair)) continue;
            state->StateQuest = StateQuest::Finish;
            Finished(*state);
        }
    }
    return opened;
}

void QuestSystem::OnUpdateInfoTrackingQuest(KeyQuestInfo info, QuestStageData) {
    bool opened = false;
    // Refresh stands left of the || on purpose: the other way round, the first opened quest would
    // short-circuit the rest and leave their states stale.
    for (QuestStageData stage : kStages) opened = Refresh(States(stage), stage, info) || opened;
    AfterRefresh(opened, {info});
}

// Each pair is applied separately, with the model's counters used for the other keys. The panel is
// updated once, after the whole batch.
void QuestSystem::OnUpdateInfoTrackingQuests(const std::vector<KeyQuestInfo>& infos) {
    bool opened = false;
    for (QuestStageData stage : kStages)
        for (const KeyQuestInfo& info : infos) opened = Refresh(States(stage), stage, info) || opened;
    AfterRefresh(opened, infos);
}

void QuestSystem::AfterRefresh(bool opened, const std::vector<KeyQuestInfo>& pairs) {
    UI::Hud::QuestContainer* container = Container();
    // A newly opened quest causes a new pick only while the panel is wanted and shows at most
    // three quests, so a full panel of four is not reshuffled by a report.
    if (opened && container && _panelActive && _questsStateCurrentShow.size() <= 3) ShowQuestUI();
    // Read again because the reference is weak and ShowQuestUI has called into the panel in
    // between.
    container = Container();
    if (container && !_questsStateCurrentShow.empty()) container->UpdateInfoQuestUI(pairs);
    UpdateNoti();
}

// ---- the panel

void QuestSystem::LoadQuestContainerUI(UI::Hud::QuestContainer& container) {
    // Binds the panel before the events and the lookup are set, so UpdateNoti at the end already
    // reaches it. Each load needs its matching UnLoadQuestContainerUI, which removes both
    // delegates.
    _questContainerUI = &container;
    container.EventClickQuest.Add(engine::Delegate<>::Bind(this, &QuestSystem::OnClickQuest));
    container.EventClickClaim.Add(engine::Delegate<const std::string&>::Bind(this, &QuestSystem::OnClickClaim));
    container.rewardLookup = GetRewardLookup();
    container.InitLoad();
    UpdateNoti();
}

void QuestSystem::UnLoadQuestContainerUI(UI::Hud::QuestContainer& container) {
    container.EventClickQuest.Remove(engine::Delegate<>::Bind(this, &QuestSystem::OnClickQuest));
    container.EventClickClaim.Remove(engine::Delegate<const std::string&>::Bind(this, &QuestSystem::OnClickClaim));
    container.ResetInitLoad();
    container.rewardLookup = {};
    // The reference is cleared only if it points to this very panel; unloading another one leaves
    // the current binding in place.
    if (Container() == &container) _questContainerUI = {};
    _panelActive = false;
}

void QuestSystem::ActiveQuestContainerUI(bool active) {
    // Set before ShowQuestUI, which reads it to decide whether the panel may be brought on screen.
    _panelActive = active;
    if (UI::Hud::QuestContainer* container = Container(); container && !active)
        container->OnActiveQuestUIContainer(false);
    if (active) ShowQuestUI();
    UpdateNoti();
}

// Fills four fixed places (daily, discovery, two achievements), turns them, then drops the empty
// ones. The daily quest is drawn anew on each call, so two calls in a row can give different
// picks.
std::vector<QuestStatePtr> QuestSystem::GetQuestsStateShow() {
    const auto open = [](const QuestStatePtr& s) { return s && s->StateQuest != StateQuest::Lock; };
    std::vector<QuestStatePtr> slots(4);
    std::vector<QuestStatePtr> dailies;
    std::copy_if(_questStatesDaily.begin(), _questStatesDaily.end(), std::back_inserter(dailies), open);
    if (!dailies.empty()) {
        engine::Engine* engine = engine::Engine::Current();
        // Without an engine there is no random source, and the first open daily quest is taken.
        const int pick = engine ? engine->GetRandom().Range(0, int(dailies.size())) : 0;
        slots[0] = dailies[std::size_t(pick)];
    }
    if (auto it = std::find_if(_questStatesDiscovery.begin(), _questStatesDiscovery.end(), open);
        it != _questStatesDiscovery.end())
        slots[1] = *it;
    int placed = 0;
    for (const QuestStatePtr& state : _questStatesAchievement)
        if (placed < 2 && open(state)) slots[2 + std::size_t(placed++)] = state;
    engine::Settings* settings = StoredSettings();
    // Each achievement missing from the two places takes one turn off the stored number. Stored 3
    // with one achievement gives 3 + 1 - 2 = 2 turns: daily, discovery, A, empty becomes A, empty,
    // daily, discovery, and then A, daily, discovery. A result of zero or less turns nothing.
    const int turns = (settings ? settings->GetInt(kBySortQuest, 0) : 0) + placed - 2;
    for (int i = 0; i < turns && !slots.empty(); ++i) {
        QuestStatePtr first = slots.front();
        slots.erase(slots.begin());
        // An empty place at the front is dropped instead of moved to the back, yet it uses up a
        // turn. With no discovery quest, two turns make daily, empty, A, B into A, B, daily.
        if (first) slots.push_back(std::move(first));
    }
    std::erase(slots, nullptr);
    return slots;
}

void QuestSystem::ShowQuestUI() {
    // The picks are stored even without a panel, so IsNotiQuest and AfterRefresh work on the
    // latest choice.
    _questsStateCurrentShow = GetQuestsStateShow();
    UI::Hud::QuestContainer* container = Container();
    if (!container) return;
    if (_questsStateCurrentShow.empty()) {
        container->ShowQuestUI({}, {});
        container->OnActiveQuestUIContainer(false);
        return;
    }
    // Also when it is sliding out: quests came back meanwhile.
    if (_panelActive && !container->IsShownToStay()) container->OnActiveQuestUIContainer(true);
    UI::Hud::QuestContainer::Pairs pairs;
    QuestTracking* tracker = Tracker();
    for (const QuestStatePtr& state : _questsStateCurrentShow) {
        // One list per quest under its save key, in the order of its requirements. Without a
        // tracker or a model each counter is shown as 0.
        std::vector<KeyQuestInfo>& list = pairs[state->IdKeyQuest];
        for (const RequirementQuest& need : state->Data->RequirementQuests)
            list.push_back(tracker && Model() ? tracker->GetInfoKeyQuest(need.Key, state->TypeData)
                                              : KeyQuestInfo{need.Key, 0});
    }
    container->ShowQuestUI(_questsStateCurrentShow, pairs);
}

// Looks at the picks only: a complete quest that did not get a place on the panel does not light
// the claim dot.
bool QuestSystem::IsNotiQuest() const {
    return std::any_of(_questsStateCurrentShow.begin(), _questsStateCurrentShow.end(),
                       [](const QuestStatePtr& s) { return s && s->StateQuest == StateQuest::Finish; });
}

void QuestSystem::UpdateNoti() {
    if (UI::Hud::QuestContainer* container = Container()) container->UpdateNotiClaimUI(IsNotiQuest());
}

void QuestSystem::OnClickQuest() {
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, 0.7f);
}

// ---- claiming

void QuestSystem::OnClickClaim(const std::string& idKeyQuest) {
    QuestStatePtr found;
    QuestStageData stage = QuestStageData::Daily;
    for (QuestStageData s : kStages) {
        auto& states = States(s);
        auto it = std::find_if(states.begin(), states.end(),
                               [&](const QuestStatePtr& state) { return state->IdKeyQuest == idKeyQuest; });
        if (it == states.end()) continue;
        // Every reward must read before the claim counts (the catalogue refuses broken ones when it loads).
        try {
            // Called only for the exception it may throw; the value is discarded. It runs before
            // the erase, so a quest that cannot be paid stays in its list and nothing is recorded.
            for (const RewardQuest& reward : (*it)->Data->RewardQuests) reward.GetValueReward();
        } catch (const std::invalid_argument& error) {
            engine::CurrentLog().Error("[QuestSystem] {} cannot be paid: {}", idKeyQuest, error.what());
            return;
        }
        // The shared pointer is copied before the erase, which keeps the state alive for the
        // recording, payment and event below.
        found = *it;
        stage = s;
        states.erase(it);
        break;
    }
    Domain::GameModel* model = Model();
    // The claimed list is checked once more, so a key that is already recorded is not paid a
    // second time.
    if (found && model && !IsFinishQuest(found->IdKeyQuest, stage)) {
        // The claim first: the save a box spawn writes then holds the claim with all it paid.
        if (stage == QuestStageData::Daily)
            model->SaveDailyQuestFinish(found->IdKeyQuest);
        else
            model->SaveQuestFinish(found->IdKeyQuest);
        Pay(*found->Data);
        Analytics::AnalyticsManager::EventClaimQuest(found->IdKeyQuest);
        // The claimed quest has already left the list, so this holds when only locked daily quests
        // remain or none at all. With one still open or complete, the round goes on.
        if (stage == QuestStageData::Daily &&
            std::all_of(_questStatesDaily.begin(), _questStatesDaily.end(),
                        [](const QuestStatePtr& s) { return s->StateQuest == StateQuest::Lock; })) {
            // The reset must come before the build, because BuildStates leaves out claimed quests
            // and reads the counters.
            model->ResetDataDailyQuest();
            BuildStates(QuestStageData::Daily);
        }
    }
    ShowQuestUI();
    UpdateNoti();
}

void QuestSystem::Pay(const QuestData& data) {
    Domain::GameModel* model = Model();
    if (!model) return;
    std::vector<Domain::ItemBuyInStore> boxes;
    // Evaluated once before anything is paid, so every box of this quest gets the same answer.
    const bool rewarded = data.IsRewarded(model);
    for (const RewardQuest& reward : data.RewardQuests) {
        if (reward.TypeRewardQuest == TypeRewardQuest::ProductBox && rewarded) continue;
        const std::optional<RewardValue> value = reward.GetValueReward();
        if (!value) continue;
        // The kind must match the type GetValueReward put in the variant (float for Money, int for
        // Energy and Exp, an order line for ProductBox); std::get throws on a mismatch.
        switch (reward.TypeRewardQuest) {
            case TypeRewardQuest::Money:
                model->AddCash(std::get<float>(*value));
                break;
            case TypeRewardQuest::Energy:
                model->AddTicket(std::get<int>(*value));
                break;
            case TypeRewardQuest::Exp:
                if (auto* hub = Managers::GameManager::Instance())
                    hub->AddExperienceEvent.Invoke(std::get<int>(*value));
                break;
            case TypeRewardQuest::ProductBox:
                boxes.push_back(std::get<Domain::ItemBuyInStore>(*value));
                break;
            default:
                break;
        }
    }
    // Last, so that the save each spawn writes holds everything else this claim paid.
    for (const Domain::ItemBuyInStore& box : boxes) EventSpawnProductBox.Invoke(box);
}

// ---- queries

bool QuestSystem::IsFinishQuest(const std::string& key, QuestStageData stage) const {
    const Domain::GameModel* model = Model();
    if (!model) return false;
    return stage == QuestStageData::Daily ? model->IsFinishQuestDaily(key) : model->IsFinishQuest(key);
}

// A missing model or counter counts as 0, so a need of 0 is met even then, while a need of 1 is
// not. Reaching the value exactly is enough.
bool QuestSystem::IsSuccessValue(KeyQuestTracking key, double value, QuestStageData stage) const {
    const Domain::GameModel* model = Model();
    const double have = model ? model->GetValueKeyQuest(key, stage).value_or(0) : 0;
    return have >= value;
}

// Like the two lookups below, gives an empty string both when the configuration has not been
// handed over and when it has no name for the key.
std::string QuestSystem::GetNameProductBox(const std::string& key) const {
    const std::string* name = _productConfig ? _productConfig->GetNameProductBox(key) : nullptr;
    return name ? *name : std::string();
}

std::string QuestSystem::GetNameFurnite(const std::string& key) const {
    const std::string* name = _furnitureConfig ? _furnitureConfig->GetNameFurniture(key) : nullptr;
    return name ? *name : std::string();
}

std::string QuestSystem::GetNameDecoration(const std::string& key) const {
    const std::string* name = _decorationItemConfig ? _decorationItemConfig->GetNameDecoration(key) : nullptr;
    return name ? *name : std::string();
}

// A snapshot of plain pointers: whoever keeps it, as the panel does, must be given a new one when
// the model or the configurations change.
RewardLookup QuestSystem::GetRewardLookup() const {
    return {Model(), _productConfig, _furnitureConfig, _decorationItemConfig};
}

// ---- developer keys

void QuestSystem::Update() {
    if (!Model()) return;
    engine::Input* input = GetWorld().GetSystem<engine::Input>();
    // The tracker is looked up only when there is an input system; without a model, input or
    // tracker the frame does nothing.
    QuestTracking* tracker = input ? Tracker() : nullptr;
    if (!tracker) return;
    if (input->IsKeyHeld("m")) tracker->UpdateKeyQuestTracking(KeyQuestTracking::Demo, 1, QuestStageData::Discovery);
    if (input->IsKeyHeld("l")) tracker->UpdateKeyQuestTracking(KeyQuestTracking::Daily_Demo, 1, QuestStageData::Daily);
}

}  // namespace Game::Quest
