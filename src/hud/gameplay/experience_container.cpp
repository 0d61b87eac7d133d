/*
 * Turns a running experience total into levels and draws the bar. Loading a save and adding a gain
 * both set the total, then climb level by level against the cached upper threshold, raise the
 * level callback for each step and redraw once at the end. The two cached thresholds belong to the
 * current level and are reloaded after each climb below the highest level.
 */
#include "hud/gameplay/experience_container.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/economy_config.h"

namespace Game::UI::Hud {

int ExperienceContainer::Threshold(int level) const { return _config ? _config->GetExperienceLevel(level) : 0; }

// Having no table counts as the highest level, so a gain that comes before InitLoadLevel cannot
// climb.
bool ExperienceContainer::IsMaxLevel() const { return !_config || _config->IsMaxLevel(_currentLevel); }

void ExperienceContainer::LoadThresholds() {
    _previousLevelsExperience = Threshold(_currentLevel - 1);
    _nextLevelsExperience = Threshold(_currentLevel);
}

void ExperienceContainer::InitLoadLevel(const Config::ExperienceConfig& config, int levelSave, int totalExprienceSave) {
    _config = &config;
    _currentLevel = levelSave;
    _totalExperience = totalExprienceSave;
    LoadThresholds();
    // May raise EventLevelUpToSave; IsInitLoad() is still false during those callbacks.
    InitLoadLoopCheck();
    _isInitLoad = true;
}

void ExperienceContainer::AddExperience(int amount) {
    // The gain reaches the save before the level check, so a level-up handler finds it already
    // counted there.
    if (EventAddExperienceToSave) EventAddExperienceToSave(amount);
    // Saturates as the saved figure does.
    const long long total = (long long)_totalExperience + amount;
    _totalExperience =
        int(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    CheckForLevelUp();
}

void ExperienceContainer::CheckForLevelUp() {
    // One gain can pass several levels. With T(1) = 100, T(2) = 250 and T(3) = 450, a total of 260
    // at level 1 climbs to 2, then to 3, and stops there.
    while (_totalExperience >= _nextLevelsExperience && !IsMaxLevel()) {
        if (EventLevelUpToSave) EventLevelUpToSave();
        ++_currentLevel;
        if (IsMaxLevel()) break;
        LoadThresholds();
    }
    UpdateInterface();
}

void ExperienceContainer::InitLoadLoopCheck() {
    // As the check after a gain, but the level rises before its callback.
    while (_totalExperience >= _nextLevelsExperience && !IsMaxLevel()) {
        ++_currentLevel;
        if (EventLevelUpToSave) EventLevelUpToSave();
        if (IsMaxLevel()) break;
        LoadThresholds();
    }
    UpdateInterface();
}

float ExperienceContainer::Progress() const {
    const int span = _nextLevelsExperience - _previousLevelsExperience;
    // Equal thresholds would divide by zero; such a level counts as full.
    if (span <= 0) return 1;
    // With thresholds 100 and 250, a total of 160 gives 60 / 150 = 0.4.
    return float(_totalExperience - _previousLevelsExperience) / float(span);
}

void ExperienceContainer::UpdateInterface() {
    if (auto* label = levelText.Get()) label->SetText(fmt::format("Level {}", _currentLevel));
    if (auto* label = experienceText.Get())
        label->SetText(fmt::format("{} / {} exp", _totalExperience, _nextLevelsExperience));
    if (auto* fill = experienceFill.Get()) fill->SetFillAmount(Progress());
}

void ExperienceContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(levelText);
    map.Remap(experienceText);
    map.Remap(experienceFill);
}

}  // namespace Game::UI::Hud
