// Turns the quest catalogue and the progress counters into the quests the player sees. It keeps a state for every
// offered quest of the three stages (catalogue order, claimed ones left out), re-evaluates them on every report of
// the tracker (one report, or one batch per action), picks up to four for the quest panel (a random open daily
// quest, the first open discovery quest, the first two open achievements, turned by the stored "BySortQuest") and
// pays a quest's rewards when the player claims it.
//
// A claim and what it pays reach the save together: the claim is recorded in the game model before anything is
// paid, and a box is spawned last, so the save the box spawn writes holds the claim, the box and every other reward
// of the claim. Without a box nothing is saved here; the next save carries the claim with its cash and tickets.
//
// Daily quests have no calendar: once the last open daily quest is claimed, every daily quest starts again with
// its counters at zero. One system lives in the level scene, reached through Instance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/one_listener.h"
#include "foundation/domain/item_buy_in_store.h"
#include "progression/quest/quest_config.h"
#include "progression/quest/quest_state.h"

namespace Game::Config {
class DecorationItemConfig;
class FurnitureConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Domain {
class GameModel;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class QuestContainer;
}

namespace Game::Quest {

class QuestTracking;

class QuestSystem final : public engine::ComponentOf<QuestSystem> {
public:
    static constexpr const char* kBySortQuest = "BySortQuest";  // 0..3: the turn of the panel's quests
    static constexpr const char* kCheckQuest = "Check_Quest";   // 1 after the counters' back-fill, 2 once built

    // The registered system, else the first active one in the loaded scenes; none when there is none. The first
    // registration keys the catalogue.
    static QuestSystem* Instance();

    QuestSystem() { WantCallbacks(engine::kUpdate); }

    // ---- scene references (found when unset: the level's tracker, the running game's catalogue)
    engine::Weak<QuestTracking> _questTracking;
    std::shared_ptr<QuestConfig> _questConfig;

    // Binds the hub's model (and hands it to the tracker), follows the tracker's reports and builds the states of
    // the three stages. Called once by the gameplay state before the level modules.
    void LoadGameModel(Managers::GameManager& gameManager);
    void LoadGameModel(const std::shared_ptr<Domain::GameModel>& gameModel);
    // The configurations that name box rewards; the object pools hand them over when they start.
    void LoadConfigDependecy(const Config::ProductConfig* productConfig, const Config::FurnitureConfig* furnitureConfig,
                             const Config::DecorationItemConfig* decorationItemConfig);
    // Binds the panel (its list button and claims), initialises it and sets its claim dot.
    void LoadQuestContainerUI(UI::Hud::QuestContainer& container);
    void UnLoadQuestContainerUI(UI::Hud::QuestContainer& container);
    // Shows the panel with freshly picked quests, or hides it; then the claim dot.
    void ActiveQuestContainerUI(bool active);
    // Picks the panel's quests and hands them over (hides the panel when there is none).
    void ShowQuestUI();
    // The panel's claim of a complete quest: pays it once, records the claim, may restart the daily quests, and
    // picks again.
    void OnClickClaim(const std::string& idKeyQuest);
    // The list button: its sound.
    void OnClickQuest();

    // Some quest on the panel can be claimed.
    bool IsNotiQuest() const;
    // The key is in the claimed list of the stage; false without a model.
    bool IsFinishQuest(const std::string& key, QuestStageData stage) const;
    // The tracker's counter of the key for the stage is at least `value`.
    bool IsSuccessValue(KeyQuestTracking key, double value, QuestStageData stage) const;
    bool IsSuccessValue(const KeyQuestInfo& need, const KeyQuestInfo& have) const { return have.Value >= need.Value; }
    // The panel's picks, before the turn and the removal of empty slots are applied to an arbitrary list: the
    // daily quest drawn at random, the first open discovery quest, the first two open achievements.
    std::vector<QuestStatePtr> GetQuestsStateShow();

    std::string GetNameProductBox(const std::string& key) const;
    std::string GetNameFurnite(const std::string& key) const;
    std::string GetNameDecoration(const std::string& key) const;
    RewardLookup GetRewardLookup() const;

    const std::vector<QuestStatePtr>& QuestStatesDaily() const { return _questStatesDaily; }
    const std::vector<QuestStatePtr>& QuestStatesDiscovery() const { return _questStatesDiscovery; }
    const std::vector<QuestStatePtr>& QuestStatesAchievement() const { return _questStatesAchievement; }
    const std::vector<QuestStatePtr>& QuestsStateCurrentShow() const { return _questsStateCurrentShow; }

    // A box reward to pay: the object pools spawn it at the drop point (and save it with the claim).
    Core::OneListener<const Domain::ItemBuyInStore&> EventSpawnProductBox;

    // Nothing reads it.
    QuestStageData QuestStageCurrent = QuestStageData::Daily;

    // Handlers of the tracker's events and the developer keys (public so that delegates can hold them).
    void OnUpdateInfoTrackingQuest(KeyQuestInfo info, QuestStageData stage);
    void OnUpdateInfoTrackingQuests(const std::vector<KeyQuestInfo>& infos);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The developer keys: while M is held, Demo +1 each frame; while L is held, Daily_Demo +1.
    void Update() override;

private:
    std::vector<QuestStatePtr>& States(QuestStageData stage);
    void BuildStates(QuestStageData stage);
    // One list against one reported pair; true when a locked quest opened.
    bool Refresh(std::vector<QuestStatePtr>& states, QuestStageData stage, const KeyQuestInfo& pair);
    // The quest's requirements are all met, the reported pair standing in for its own key.
    bool AllMet(const std::vector<RequirementQuest>& needs, QuestStageData stage, const KeyQuestInfo& pair) const;
    void AfterRefresh(bool opened, const std::vector<KeyQuestInfo>& pairs);
    void Finished(const QuestState& state);
    void UpdateNoti();
    void Pay(const QuestData& data);
    void SetBySortQuest(int value);
    UI::Hud::QuestContainer* Container() const { return _questContainerUI.Get(); }
    Domain::GameModel* Model() const;
    QuestTracking* Tracker();

    std::vector<QuestStatePtr> _questStatesDaily, _questStatesDiscovery, _questStatesAchievement;
    std::vector<QuestStatePtr> _questsStateCurrentShow;
    engine::Weak<UI::Hud::QuestContainer> _questContainerUI;
    std::weak_ptr<Domain::GameModel> _gameModel;
    const Config::ProductConfig* _productConfig = nullptr;
    const Config::FurnitureConfig* _furnitureConfig = nullptr;
    const Config::DecorationItemConfig* _decorationItemConfig = nullptr;
    bool isFirstTracking = false;
    bool _listening = false;
    // The gameplay HUD wants the panel on screen (after the base tutorial): only then does a pick show it.
    bool _panelActive = false;
};

}  // namespace Game::Quest
