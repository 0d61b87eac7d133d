/*
 * Draws quest rows and the line above them from texts and numbers handed in, and passes claim
 * clicks on. UpdateActiveBtn sets the flag that OnClickClaim tests, and LoadClickClaim supplies
 * the callback it runs with the row's index. Widgets are held weakly and checked at each use, so a
 * row lacking one leaves just that part undrawn.
 */
#include "hud/quest/item_quest_info_ui.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/sound/sound_manager.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

namespace {

void Write(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

// Clamps the share to 0..1: 3 of 4 gives 0.75, 7 of 5 gives 1, and a max of 0 or less gives 0
// instead of a division by zero.
void Fill(const engine::Weak<engine::Image>& fill, int current, int max) {
    if (engine::Image* image = fill.Get()) {
        const float t = max > 0 ? float(current) / float(max) : 0.f;
        image->SetFillAmount(t < 0 ? 0 : t > 1 ? 1 : t);
    }
}

}  // namespace

// ---- a row

void ItemQuestInfoUI::LoadClickClaim(const engine::Delegate<int>& callback) {
    // The callback is replaced on each call but the button is hooked once; _bound is set only when
    // a button was there, so a later call can still hook it.
    callBackClickClaim = callback;
    if (_bound) return;
    if (ItemIPointBtn* button = _btnClaim.Get()) {
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemQuestInfoUI::OnClickClaim));
        _bound = true;
    }
}

void ItemQuestInfoUI::UnLoadClickClaim(const engine::Delegate<int>& callback) {
    // Dropped only if it is the caller's own; a callback set since by someone else stays.
    if (callBackClickClaim == callback) callBackClickClaim = {};
}

void ItemQuestInfoUI::OnClickClaim() {
    if (!isClaim) return;
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Notify);
    // A copy: the callback may re-bind this row.
    const engine::Delegate<int> callback = callBackClickClaim;
    callback(IndexItem);
}

void ItemQuestInfoUI::UpdateDiscription(const std::string& text) { Write(_textDescription, text); }
void ItemQuestInfoUI::UpdateReward(const std::string& text) { Write(_textReward, text); }
void ItemQuestInfoUI::UpdateValue(const std::string& text) { Write(_textValue, text); }

void ItemQuestInfoUI::UpdateValue(int current, int max) {
    if (engine::Node* fill = _fillObject.Get()) fill->SetActive(current > 0);
    Fill(_sliderValue, current, max);
    // The figures are written as given, so 7 of 5 reads "7/5" beside a full bar; a caller that
    // wants a cap applies it first.
    Write(_textValue, fmt::format("{}/{}", current, max));
}

void ItemQuestInfoUI::UpdateActiveBtn(bool active) {
    isClaim = active;
    if (engine::Node* lock = _lockClaim.Get()) lock->SetActive(!active);
}

void ItemQuestInfoUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_textDescription);
    map.Remap(_textReward);
    map.Remap(_textValue);
    map.Remap(_sliderValue);
    map.Remap(_btnClaim);
    map.Remap(_parentValue);
    map.Remap(_fillObject);
    map.Remap(_lockClaim);
}

// ---- the top line

void ItemQuestInfoShowUI::UpdateContentQuestUI(const std::string& text) {
    if (!text.empty()) Write(_textContentQuest, text);
}

void ItemQuestInfoShowUI::UpdateProgessQuestUI(int current, int max) {
    Fill(sliderProgessQuest, current, max);
    Write(_textProgessQuest, fmt::format("{}/{}", current, max));
}

void ItemQuestInfoShowUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_textContentQuest);
    map.Remap(_textProgessQuest);
    map.Remap(sliderProgessQuest);
}

}  // namespace Game::UI::Hud
