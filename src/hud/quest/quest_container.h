// The quest panel of the gameplay HUD: a top line with the first quest's description and progress, a button that
// drops down a list of up to four quest rows (description, progress, reward, claim), and a dot while a quest can be
// claimed. The quest system binds it, fills it and receives its clicks; the panel slides in from above when shown
// and out when hidden. Claiming the top row turns the next pick by one more place (stored "BySortQuest").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/core/one_listener.h"
#include "progression/quest/key_quest_info.h"
#include "progression/quest/quest_config.h"
#include "progression/quest/quest_state.h"

namespace engine {
class GridLayout;
class RectTransform;
}  // namespace engine

namespace Game::UI {
class ItemIPointBtn;
}

namespace Game::UI::Hud {

class ItemQuestInfoShowUI;
class ItemQuestInfoUI;

class QuestContainer final : public engine::ComponentOf<QuestContainer> {
public:
    using Pairs = std::map<std::string, std::vector<Quest::KeyQuestInfo>>;

    // ---- scene references
    engine::Weak<engine::Node> _parent;                                   // the panel's content
    engine::Weak<engine::RectTransform> rectTransformCurrent;             // what slides in and out
    engine::Weak<engine::Node> _notification;                             // the claim dot
    engine::Weak<ItemIPointBtn> _btnInfoQuest, _btnInfoQuestByInfoQuest;  // both open and close the list
    engine::Weak<engine::Node> _arrowList;  // optional: the list button's arrow, turned while the list is open
    engine::Weak<ItemQuestInfoShowUI> _itemQuestInfoShowUI;
    engine::Weak<engine::RectTransform> _rectTransformInfoShowUI;
    std::vector<engine::Weak<ItemQuestInfoUI>> _itemQuestsInfo;  // the rows, in list order
    engine::Weak<engine::RectTransform> _containerViewLst;       // the visible list area
    engine::Weak<engine::RectTransform> _containerList;          // the list content that slides
    engine::Weak<engine::GridLayout>
        _GridLayoutGroup;  // NOLINT(bugprone-reserved-identifier): the field name the views share

    float height = 440;  // slide distance of the panel
    bool IsInit = false, IsShow = false, IsListQuestShow = false, isInitWidthList = false;
    // Names box rewards and answers the first discovery quest's box test; set by the quest system.
    Quest::RewardLookup rewardLookup;

    Core::OneListener<> EventClickQuest;
    Core::OneListener<const std::string&> EventClickClaim;  // the claimed quest's key

    void InitLoad();
    void ResetInitLoad();
    void OnActiveQuestUIContainer(bool active);
    void OnActiveListUI(bool active);
    void UpdateActiveListQuest();
    void OnClickQuest();
    void OnClickClaim(int index);
    // Stores the quests and their progress pairs (by quest key) and fills the rows with their rewards; with no
    // quest the list is marked closed.
    void ShowQuestUI(const std::vector<Quest::QuestStatePtr>& quests, const Pairs& pairs);
    void ShowInfoQuestState(bool isNew);
    // A reported counter into every shown quest's first pair of that key; the list form fills the rows again.
    void UpdateInfoQuestUI(const Quest::KeyQuestInfo& pair);
    void UpdateInfoQuestUI(const std::vector<Quest::KeyQuestInfo>& pairs);
    void UpdateNotiClaimUI(bool active);
    void CheckOnListQuest() {}

    // Shown and not on its way out.
    bool IsShownToStay() const { return IsShow && !SequenceOff.IsActive(); }
    const std::vector<Quest::QuestStatePtr>& QuestsStateCurrentShow() const { return _questsStateCurrentShow; }
    const Pairs& QuestLstInfoCurrentShow() const { return _questLstInfoCurrentShow; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetPanelY(float y);
    void SetListY(float y);
    void SetInfoX(float x);

    engine::Tween SequenceOff, SequenceListOff, SequenceQuestInfoShow;
    engine::Tween _slideIn;
    std::vector<Quest::QuestStatePtr> _questsStateCurrentShow;
    Pairs _questLstInfoCurrentShow;
    bool _hasPairs = false;
};

}  // namespace Game::UI::Hud
