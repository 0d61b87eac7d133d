/*
 * Keeps the shown quests and their progress pairs, fills the rows from them and runs the slides of
 * the panel, the list and the top line. InitLoad hooks the buttons and rows; ShowQuestUI stores a
 * new set and draws it, while the list form of UpdateInfoQuestUI changes stored counters and
 * redraws the same set. A row's claim click comes back as an index, which is looked up in the
 * stored quests and sent on as a key. Running slides are kept in members so that a change of
 * direction can stop them.
 */
#include "hud/quest/quest_container.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "hud/quest/item_quest_info_ui.h"
#include "hud/widgets/item_ipoint.h"
#include "progression/quest/quest_system.h"

namespace Game::UI::Hud {

using Quest::StateQuest;

namespace {

constexpr float kSlide = 0.5f;
constexpr float kInfoAway = 460;   // the top line's x while the list is open
constexpr float kInfoHome = -110;  // and while it is closed
constexpr float kListGap = 3;      // between two rows: four rows and their gaps fill 4 h + 9

// Accepts null, and touches the node only when its state really changes.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

engine::Settings* StoredSettings() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetWorld().GetSystem<engine::Settings>() : nullptr;
}

}  // namespace

void QuestContainer::InitLoad() {
    IsInit = true;
    const auto list = engine::Delegate<>::Bind(this, &QuestContainer::OnClickQuest);
    for (auto* button : {_btnInfoQuest.Get(), _btnInfoQuestByInfoQuest.Get()})
        if (button) {
            // Removed first, so that calling InitLoad again does not leave the handler on a button
            // twice.
            button->UnRegisterOnClick(list);
            button->RegisterOnClick(list);
        }
    const auto claim = engine::Delegate<int>::Bind(this, &QuestContainer::OnClickClaim);
    for (std::size_t i = 0; i < _itemQuestsInfo.size(); ++i)
        if (ItemQuestInfoUI* row = _itemQuestsInfo[i].Get()) {
            // The row hands this index back on a claim, so it must match the quest's place in
            // _questsStateCurrentShow: row i shows quest i.
            row->IndexItem = int(i);
            row->LoadClickClaim(claim);
        }
}

void QuestContainer::ResetInitLoad() {
    IsInit = false;
    const auto list = engine::Delegate<>::Bind(this, &QuestContainer::OnClickQuest);
    for (auto* button : {_btnInfoQuest.Get(), _btnInfoQuestByInfoQuest.Get()})
        if (button) button->UnRegisterOnClick(list);
    const auto claim = engine::Delegate<int>::Bind(this, &QuestContainer::OnClickClaim);
    // Passes an equal delegate, since a row drops its callback only when it matches.
    for (auto& weak : _itemQuestsInfo)
        if (ItemQuestInfoUI* row = weak.Get()) row->UnLoadClickClaim(claim);
}

// ---- showing and hiding

void QuestContainer::SetPanelY(float y) {
    if (engine::RectTransform* rect = rectTransformCurrent.Get()) rect->SetAnchoredPosition({0, y});
}

void QuestContainer::SetListY(float y) {
    if (engine::RectTransform* rect = _containerList.Get()) rect->SetAnchoredPosition({0, y});
}

void QuestContainer::SetInfoX(float x) {
    if (engine::RectTransform* rect = _rectTransformInfoShowUI.Get()) rect->SetAnchoredPosition({x, 0});
}

void QuestContainer::OnActiveQuestUIContainer(bool active) {
    engine::RectTransform* rect = rectTransformCurrent.Get();
    if (active) {
        // Stops a slide-out under way, whose end would hide the content again; the emptied tween
        // also lets IsShownToStay answer true.
        SequenceOff.Kill();
        SequenceOff = engine::Tween();
        GetNode().SetActive(true);
        SetShown(_parent.Get(), true);
        IsShow = true;
        // Each show starts from the full distance, even if the panel was only halfway out: y runs
        // from 440 to 0 at the default height.
        SetPanelY(height);
        _slideIn.Kill();
        if (rect) _slideIn = engine::Value<float>(*rect, height, 0.f, kSlide, [this](float y) { SetPanelY(y); });
        return;
    }
    _slideIn.Kill();
    // Without a rect there is nothing to slide, so the content is hidden at once.
    if (!rect) {
        SetShown(_parent.Get(), false);
        IsShow = false;
        return;
    }
    // A slide-out already on its way keeps going.
    if (SequenceOff.IsActive()) return;
    // Starts at the present y, so hiding during a slide-in turns back from there without a jump.
    // IsShow stays true until the slide ends.
    SequenceOff =
        engine::Value<float>(*rect, rect->AnchoredPosition().y, height, kSlide, [this](float y) { SetPanelY(y); })
            .SetEase(engine::Ease::OutQuart)
            .OnComplete([this] {
                SetShown(_parent.Get(), false);
                SequenceOff = engine::Tween();
                IsShow = false;
            });
}

// ---- the list

void QuestContainer::UpdateActiveListQuest() {
    if (engine::GridLayout* grid = _GridLayoutGroup.Get()) grid->SetEnabled(IsListQuestShow);
}

void QuestContainer::OnActiveListUI(bool active) {
    // Both slides are stopped whichever way the list goes: a left-over one would go on moving the
    // list, or hide the top line after the list has closed.
    SequenceListOff.Kill();
    SequenceListOff = engine::Tween();
    SequenceQuestInfoShow.Kill();
    SequenceQuestInfoShow = engine::Tween();
    IsListQuestShow = active;
    UpdateActiveListQuest();
    engine::RectTransform* list = _containerList.Get();
    if (list) SetShown(&list->GetNode(), active);
    if (engine::Node* arrow = _arrowList.Get()) arrow->SetLocalEulerAngles({0, 0, active ? 180.f : 0.f});
    engine::RectTransform* info = _rectTransformInfoShowUI.Get();
    if (!active) {
        // Closing has no slide: the list is already hidden above, and the top line goes straight
        // back to its home place.
        if (info) {
            SetShown(&info->GetNode(), true);
            SetInfoX(kInfoHome);
        }
        return;
    }
    if (list) {
        engine::RectTransform* area = _containerViewLst.Get();
        // Takes the larger height, as OnClickQuest sets the size delta just before the first
        // opening. With rows of h = 100 that delta is 4 * 100 + 9 = 409.
        const float from = area ? std::max(area->Size().y, area->SizeDelta().y) : 0.f;
        SetListY(from);
        SequenceListOff = engine::Value<float>(*list, from, 0.f, kSlide, [this](float y) { SetListY(y); });
    }
    if (info) {
        SequenceQuestInfoShow =
            engine::Value<float>(*info, info->AnchoredPosition().x, kInfoAway, kSlide, [this](float x) {
                SetInfoX(x);
            }).OnComplete([this] {
                if (engine::RectTransform* line = _rectTransformInfoShowUI.Get()) SetShown(&line->GetNode(), false);
                SequenceQuestInfoShow = engine::Tween();
            });
    }
}

void QuestContainer::OnClickQuest() {
    if (_questsStateCurrentShow.empty()) return;
    if (!isInitWidthList) {
        // Measured once, from the top line's height at the first click that finds quests; later
        // size changes are not picked up.
        isInitWidthList = true;
        engine::RectTransform* line = _rectTransformInfoShowUI.Get();
        const float h = line ? std::max(line->Size().y, line->SizeDelta().y) : 0.f;
        if (engine::RectTransform* area = _containerViewLst.Get()) {
            area->SetSizeDelta({0, 4 * h + 3 * kListGap});
            if (engine::GridLayout* grid = _GridLayoutGroup.Get()) {
                engine::RectTransform* parent = area->ParentRect();
                const float width = area->Size().x > 0 ? area->Size().x : parent ? parent->Size().x : 0.f;
                grid->cellSize = {width, h};
                grid->spacing = {0, kListGap};
            }
        }
    }
    // Invoked before the toggle, so the listener still sees the old IsListQuestShow.
    EventClickQuest.Invoke();
    OnActiveListUI(!IsListQuestShow);
}

void QuestContainer::OnClickClaim(int index) {
    if (index < 0 || std::size_t(index) >= _questsStateCurrentShow.size()) return;
    if (index == 0)
        if (engine::Settings* settings = StoredSettings()) {
            // Counts 0, 1, 2, 3 and back to 0, starting from 0 when nothing is stored. It is saved
            // before the claim event, so a pick made during the claim can read the new turn.
            const int turn = settings->GetInt(Quest::QuestSystem::kBySortQuest, 0);
            settings->SetInt(Quest::QuestSystem::kBySortQuest, (turn + 1) % 4);
            settings->Save();
        }
    // A copy: the claim re-fills this panel.
    const Quest::QuestStatePtr& state = _questsStateCurrentShow[std::size_t(index)];
    if (!state) return;
    const std::string key = state->IdKeyQuest;
    EventClickClaim.Invoke(key);
}

// ---- filling

void QuestContainer::ShowQuestUI(const std::vector<Quest::QuestStatePtr>& quests, const Pairs& pairs) {
    // Stored before drawing, because ShowInfoQuestState reads these members.
    _questsStateCurrentShow = quests;
    _questLstInfoCurrentShow = pairs;
    _hasPairs = true;
    ShowInfoQuestState(true);
    // Nothing left to list: closed, so that the next quests start under the top line.
    if (_questsStateCurrentShow.empty()) OnActiveListUI(false);
}

// Rows past the last quest are hidden. With isNew the reward text is written too; a counter update
// leaves it as it was.
void QuestContainer::ShowInfoQuestState(bool isNew) {
    if (!_hasPairs) return;
    for (std::size_t i = 0; i < _itemQuestsInfo.size(); ++i) {
        ItemQuestInfoUI* row = _itemQuestsInfo[i].Get();
        if (!row) continue;
        if (i >= _questsStateCurrentShow.size()) {
            SetShown(&row->GetNode(), false);
            continue;
        }
        if (!_questsStateCurrentShow[i]) continue;
        const Quest::QuestState& quest = *_questsStateCurrentShow[i];
        const Quest::QuestData* data = quest.Data;
        int target = 0, current = 0;
        // Only the first requirement and the quest's first pair are shown, cut to whole numbers:
        // 4.9 shows as 4.
        if (data && !data->RequirementQuests.empty()) target = int(std::trunc(data->RequirementQuests.front().Value));
        if (auto it = _questLstInfoCurrentShow.find(quest.IdKeyQuest);
            it != _questLstInfoCurrentShow.end() && !it->second.empty())
            current = int(std::trunc(it->second.front().Value));
        // Caps the figure at the target, so 7 of 5 reads "5/5". Without a requirement the target
        // is 0, and a positive counter reads "0/0".
        current = std::min(current, target);
        const std::string description = data ? data->GetDiscriptionQuest().value_or(std::string()) : std::string();
        if (i == 0)
            if (ItemQuestInfoShowUI* top = _itemQuestInfoShowUI.Get()) {
                top->UpdateContentQuestUI(description);
                top->UpdateProgessQuestUI(current, target);
            }
        row->UpdateDiscription(description);
        row->UpdateValue(current, target);
        if (isNew && data) row->UpdateReward(data->GetRewardsStr(rewardLookup));
        // The quest's state decides, not the figures: a row at "5/5" stays locked until the state
        // is Finish.
        const bool finished = quest.StateQuest == StateQuest::Finish;
        if (finished) row->UpdateDiscription("<s>" + description + "</s>");
        row->UpdateActiveBtn(finished);
        SetShown(&row->GetNode(), true);
    }
}

// Overwrites the counter rather than adding to it: 3 and then 5 leaves 5. The break ends only the
// inner loop, so the next quest is searched too. The rows are not redrawn here.
void QuestContainer::UpdateInfoQuestUI(const Quest::KeyQuestInfo& pair) {
    for (auto& [key, list] : _questLstInfoCurrentShow)
        for (auto& entry : list)
            if (entry.Key == pair.Key) {
                entry.Value = pair.Value;
                break;
            }
}

void QuestContainer::UpdateInfoQuestUI(const std::vector<Quest::KeyQuestInfo>& pairs) {
    for (const auto& pair : pairs) UpdateInfoQuestUI(pair);
    // One redraw once all the pairs are in; it does nothing before the first ShowQuestUI.
    ShowInfoQuestState(false);
}

void QuestContainer::UpdateNotiClaimUI(bool active) { SetShown(_notification.Get(), active); }

// Covers the scene references, the rows one by one; the tweens, quests and pairs are not remapped.
void QuestContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_parent);
    map.Remap(rectTransformCurrent);
    map.Remap(_notification);
    map.Remap(_btnInfoQuest);
    map.Remap(_btnInfoQuestByInfoQuest);
    map.Remap(_arrowList);
    map.Remap(_itemQuestInfoShowUI);
    map.Remap(_rectTransformInfoShowUI);
    for (auto& row : _itemQuestsInfo) map.Remap(row);
    map.Remap(_containerViewLst);
    map.Remap(_containerList);
    map.Remap(_GridLayoutGroup);
}

}  // namespace Game::UI::Hud
