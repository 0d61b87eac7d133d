/*
 * Adds reported quest progress to the counters in the game model and tells a listener the
 * resulting totals. A report is applied at once, or waits in ParamUpdateQuests until
 * SendCacheUpdateKeyQuestsTracking applies the whole batch. Applying and reading counters both go
 * through Model(), which throws until LoadGameModel has been given a living model. The tracker
 * itself is found through a weak per-run slot that Awake fills and OnDestroy clears.
 */
#include "progression/quest/quest_tracking.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/engine.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"

namespace Game::Quest {

namespace {
struct Registered : engine::Weak<QuestTracking> {};
engine::Weak<QuestTracking>* Slot() {
    // None while the world is going (at shutdown the slot goes with it).
    engine::Engine* engine = engine::Engine::Current();
    return engine && engine->FindWorld() ? &Core::PerRun<Registered>() : nullptr;
}
}  // namespace

QuestTracking* QuestTracking::Instance() {
    auto* slot = Slot();
    if (!slot) return nullptr;
    // A tracker already being destroyed can still sit in the slot, so it is passed over and the
    // world is searched instead.
    if (QuestTracking* tracker = slot->Get(); tracker && !tracker->IsDestroying()) return tracker;
    // Current() needs no null check here: a non-null slot has already shown that the engine and
    // its world exist.
    return engine::Engine::Current()->GetWorld().FindObjectOfType<QuestTracking>();
}

void QuestTracking::Awake() {
    auto* slot = Slot();
    if (slot && !slot->Get()) *slot = this;
}

void QuestTracking::OnDestroy() {
    StopCountingLevelUps();
    auto* slot = Slot();
    // Only the registered tracker clears the slot; destroying a second one leaves the first
    // registered.
    if (slot && slot->Get() == this) slot->Reset();
}

void QuestTracking::LoadGameModel(const std::shared_ptr<Domain::GameModel>& gameModel) {
    // Must come before _gameModel is replaced, since disconnecting needs the old model. Loading
    // the same model twice therefore still counts each level-up once.
    StopCountingLevelUps();
    _gameModel = gameModel;
    if (!gameModel) return;
    _levelUpConnection = gameModel->LeveledUp.Connect(
        LifeToken(), [this] { UpdateKeyQuestTracking(KeyQuestTracking::LevelStore, 1, QuestStageData::Discovery); });
}

void QuestTracking::StopCountingLevelUps() {
    // When the model is already gone there is nothing left to disconnect from, and only the id is
    // reset; 0 stands for no connection.
    if (auto model = _gameModel.lock(); model && _levelUpConnection) model->LeveledUp.Disconnect(_levelUpConnection);
    _levelUpConnection = 0;
}

// The reference outlives the local shared_ptr, so it holds only while the model's owner keeps the
// model; use it within the call and don't store it.
Domain::GameModel& QuestTracking::Model() const {
    auto model = _gameModel.lock();
    if (!model) throw std::logic_error("quest progress reported before the game model was loaded");
    return *model;
}

void QuestTracking::UpdateKeyQuestTracking(KeyQuestTracking key, double value, QuestStageData stage) {
    Model().UpdateValueKeyQuest(key, value, stage);
    // Read back after the update, so the listener gets the total and not the amount: a counter at
    // 3 with a report of 2 sends 5.
    KeyQuestInfo info = GetInfoKeyQuest(key, stage);
    EventUpdateInfoTrackingQuest.Invoke(info, stage);
}

void QuestTracking::UpdateKeyQuestTrackingCache(KeyQuestTracking key, double value, QuestStageData stage) {
    ParamUpdateQuests.push_back({key, value, stage});
}

void QuestTracking::SendCacheUpdateKeyQuestsTracking() {
    if (ParamUpdateQuests.empty()) return;
    // Fetched before the queue is taken, so that a throw for a missing model leaves the queued
    // reports in place.
    Domain::GameModel& model = Model();
    // Taken first: a listener may report again, and its reports belong to the next batch.
    std::vector<ParamUpdateQuest> batch = std::move(ParamUpdateQuests);
    // A moved-from vector has no guaranteed content; this makes the queue certainly empty before
    // listeners run.
    ParamUpdateQuests.clear();
    model.UpdateValueKeyQuest(batch);
    std::vector<KeyQuestInfo> infos;
    infos.reserve(batch.size());
    // Runs after the whole batch is applied, so two reports of 2 and 3 on one counter at 10 give
    // two pairs that both carry 15.
    for (const ParamUpdateQuest& report : batch)
        infos.push_back(GetInfoKeyQuest(report.KeyQuestTracking, report.TypeData));
    EventUpdateInfoTrackingQuests.Invoke(infos);
}

KeyQuestInfo QuestTracking::GetInfoKeyQuest(KeyQuestTracking key, QuestStageData stage) const {
    return {key, Model().GetValueKeyQuest(key, stage).value_or(0)};
}

std::vector<KeyQuestInfo> QuestTracking::GetInfoKeyQuest(const std::vector<KeyQuestTracking>& keys,
                                                         QuestStageData stage) const {
    std::vector<KeyQuestInfo> infos;
    infos.reserve(keys.size());
    for (KeyQuestTracking key : keys) infos.push_back(GetInfoKeyQuest(key, stage));
    return infos;
}

std::vector<KeyQuestInfo> QuestTracking::GetAllInfoKeyQuest(QuestStageData stage) const {
    std::vector<KeyQuestInfo> infos;
    infos.reserve(kKeyQuestTrackingCount);
    // Casting the index relies on the keys having the values 0 to kKeyQuestTrackingCount - 1
    // without gaps.
    for (int i = 0; i < kKeyQuestTrackingCount; ++i) infos.push_back(GetInfoKeyQuest(KeyQuestTracking(i), stage));
    return infos;
}

bool QuestTracking::SaveTypeProduct(const std::string& keyCode) {
    auto& caches = Model().GameData().KeyTypeProductCaches;
    // The list is created on the first product type noted; until then IsHasTypeProduct answers
    // false for every key.
    if (!caches) caches.emplace();
    if (std::find(caches->begin(), caches->end(), keyCode) != caches->end()) return false;
    caches->push_back(keyCode);
    return true;
}

bool QuestTracking::IsHasTypeProduct(std::string_view keyCode) const {
    const auto& caches = Model().GameData().KeyTypeProductCaches;
    return caches && std::find(caches->begin(), caches->end(), keyCode) != caches->end();
}

void QuestTracking::UpdateOrderLineCache(const Domain::ItemBuyInStore& line) {
    if (line.TypeItemBuy == Domain::TypeItemBuy::Product) {
        // The type is noted here, while queueing, not when the batch is sent. A first order of 3
        // boxes queues 1 for the type and 3 for the boxes; the next order of that type queues only
        // its boxes.
        if (SaveTypeProduct(line.KeyCodeItem))
            UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_BuyProductType, 1, QuestStageData::Daily);
        UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_BuyProduct, line.AmountItem, QuestStageData::Discovery);
    } else if (line.TypeItemBuy == Domain::TypeItemBuy::Furniture) {
        UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_BuyFurniture, line.AmountItem, QuestStageData::Discovery);
        // The furniture's own key is built from its item code; a name that parses to no key adds
        // no second report.
        if (auto key = ParseKeyQuestTracking("I_Furniture_" + line.KeyCodeItem))
            UpdateKeyQuestTrackingCache(*key, 1, QuestStageData::Discovery);
    }
}

}  // namespace Game::Quest
