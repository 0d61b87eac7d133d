// The store's level bar on the gameplay HUD: the level, the experience against the level's threshold, and a fill
// of the way through the current level. It counts the experience (cumulative, never reset) and decides when a
// level is reached, up to the highest level of the experience table, but writes no game data itself: it raises
// EventAddExperienceToSave for each gain and EventLevelUpToSave once per level reached, which the gameplay HUD
// binds to the game model and its level-up handler.
//
// T(L), the total experience that completes level L: 0 for L <= 0, else the table's row min(L, rows - 1). A level
// of at least the row count is the highest; there the thresholds stay those of the level below and the bar stays
// full.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Game::Config {
class ExperienceConfig;
}

namespace Game::UI::Hud {

class ExperienceContainer final : public engine::ComponentOf<ExperienceContainer> {
public:
    engine::Weak<engine::Label> levelText;       // "Level {0}"; optional
    engine::Weak<engine::Label> experienceText;  // "{0} / {1} exp"; optional
    engine::Weak<engine::Image> experienceFill;  // a filled picture; optional

    std::function<void(int)> EventAddExperienceToSave;
    std::function<void()> EventLevelUpToSave;

    // Once, with the saved level and experience, after the two callbacks are bound. A save whose experience is
    // already past its level's threshold rises at once, with a callback per level.
    void InitLoadLevel(const Config::ExperienceConfig& config, int levelSave, int totalExprienceSave);
    void AddExperience(int amount);

    bool IsInitLoad() const { return _isInitLoad; }
    int CurrentLevel() const { return _currentLevel; }
    int TotalExperience() const { return _totalExperience; }
    // (total - T(level - 1)) / (T(level) - T(level - 1)); 1 when the two thresholds meet.
    float Progress() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    int Threshold(int level) const;
    bool IsMaxLevel() const;
    void LoadThresholds();
    void CheckForLevelUp();
    void InitLoadLoopCheck();
    void UpdateInterface();

    const Config::ExperienceConfig* _config = nullptr;  // the run's table, owned by the root container
    int _currentLevel = 0;
    int _totalExperience = 0;
    int _previousLevelsExperience = 0, _nextLevelsExperience = 0;
    bool _isInitLoad = false;
};

}  // namespace Game::UI::Hud
