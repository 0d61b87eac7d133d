// Keeps the quest progress counters: every part that does something a quest can ask for reports it here under a
// key, with an amount and a quest stage. A report is added to the saved counter at once (one event), or queued
// with the other reports of one action and applied together (one batch event), so that one checkout raises one
// refresh of the quests. One tracker lives in the level scene; the counters live in the game model's save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/one_listener.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/item_buy_in_store.h"
#include "foundation/domain/quest_keys.h"
#include "progression/quest/key_quest_info.h"

namespace Game::Quest {

class QuestTracking final : public engine::ComponentOf<QuestTracking> {
public:
    // The registered tracker, else the first active one in the loaded scenes; none when there is none.
    static QuestTracking* Instance();

    // Not owned: the game manager owns the model. Set when play starts, before any report. From then on each of
    // the model's level-ups counts once towards LevelStore.
    void LoadGameModel(const std::shared_ptr<Domain::GameModel>& gameModel);

    // Adds `value` to the counter now and raises EventUpdateInfoTrackingQuest with its new value.
    void UpdateKeyQuestTracking(KeyQuestTracking key, double value = 1, QuestStageData stage = QuestStageData::Daily);
    // Queues one report; nothing is applied until SendCacheUpdateKeyQuestsTracking.
    void UpdateKeyQuestTrackingCache(KeyQuestTracking key, double value = 1,
                                     QuestStageData stage = QuestStageData::Daily);
    // Applies the queue in order, then raises EventUpdateInfoTrackingQuests with one pair per queued report (each
    // with its counter's value after the whole batch), then empties the queue. Nothing for an empty queue.
    void SendCacheUpdateKeyQuestsTracking();

    // The key with its counter in the stage's table (LevelStore always from the main one); 0 when absent.
    KeyQuestInfo GetInfoKeyQuest(KeyQuestTracking key, QuestStageData stage) const;
    std::vector<KeyQuestInfo> GetInfoKeyQuest(const std::vector<KeyQuestTracking>& keys, QuestStageData stage) const;
    // All 44 keys in value order.
    std::vector<KeyQuestInfo> GetAllInfoKeyQuest(QuestStageData stage) const;

    // Notes a product type as ordered once in the game; true when it was not yet noted. The list is never
    // emptied, so a type counts as new only on its first order ever.
    bool SaveTypeProduct(const std::string& keyCode);
    // Queues what one ordered line counts: a product type new to the game, boxes of products, pieces of furniture
    // and of that furniture type. Decorations count nothing here.
    void UpdateOrderLineCache(const Domain::ItemBuyInStore& line);
    bool IsHasTypeProduct(std::string_view keyCode) const;

    // One counter changed: the key with its new value, and the stage it was reported with.
    Core::OneListener<KeyQuestInfo, QuestStageData> EventUpdateInfoTrackingQuest;
    // A batch was applied.
    Core::OneListener<const std::vector<KeyQuestInfo>&> EventUpdateInfoTrackingQuests;

    // Reports queued and not yet sent.
    std::vector<ParamUpdateQuest> ParamUpdateQuests;

protected:
    // Registers itself when no tracker is registered.
    void Awake() override;
    void OnDestroy() override;

private:
    Domain::GameModel& Model() const;
    void StopCountingLevelUps();

    std::weak_ptr<Domain::GameModel> _gameModel;
    int _levelUpConnection = 0;
};

}  // namespace Game::Quest
