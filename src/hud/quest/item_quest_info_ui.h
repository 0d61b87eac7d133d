// One row of the quest list: the quest's description, its progress as a bar with "current/target", its reward
// and a claim button that works only while the quest is complete (a lock lies over it otherwise).
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game::UI {
class ItemIPointBtn;
}

namespace Game::UI::Hud {

class ItemQuestInfoUI final : public engine::ComponentOf<ItemQuestInfoUI> {
public:
    int IndexItem = 0;  // its place in the list
    engine::Weak<engine::Label> _textDescription, _textReward, _textValue;
    engine::Weak<engine::Image> _sliderValue;  // the progress bar's fill, filled to current / max
    engine::Weak<ItemIPointBtn> _btnClaim;
    engine::Weak<engine::Node> _parentValue;  // the progress bar with its figures
    engine::Weak<engine::Node> _fillObject;   // the bar's fill, hidden at no progress
    engine::Weak<engine::Node> _lockClaim;    // over the claim button while it cannot be claimed
    bool isClaim = false;
    engine::Delegate<int> callBackClickClaim;

    // Keeps the callback and makes the claim button call the row's handler.
    void LoadClickClaim(const engine::Delegate<int>& callback);
    // Drops the callback; the button keeps calling the handler, which then does nothing.
    void UnLoadClickClaim(const engine::Delegate<int>& callback);
    // The claim button's handler: only while claimable, the notify sound and the callback with IndexItem.
    void OnClickClaim();

    void UpdateDiscription(const std::string& text);
    void UpdateReward(const std::string& text);
    void UpdateValue(const std::string& text);
    // The bar at current / max (its fill hidden at 0 or less) and "current/max".
    void UpdateValue(int current, int max);
    // Claimable or not; the lock shows while not.
    void UpdateActiveBtn(bool active);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool _bound = false;
};

// The panel's top line: the first quest's description and progress.
class ItemQuestInfoShowUI final : public engine::ComponentOf<ItemQuestInfoShowUI> {
public:
    engine::Weak<engine::Label> _textContentQuest, _textProgessQuest;
    engine::Weak<engine::Image> sliderProgessQuest;  // the progress bar's fill

    // Sets the text unless it is empty.
    void UpdateContentQuestUI(const std::string& text);
    // The bar at current / max and "current/max"; a bar that cannot be set is left as it is.
    void UpdateProgessQuestUI(int current, int max);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
