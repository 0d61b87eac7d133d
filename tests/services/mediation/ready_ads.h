// Rewarded ads for a test's game: the mediation started on the scripted service (once), then one ad loaded.
#pragma once

#include <functional>

#include "services/analytics/scripted_services.h"
#include "services/mediation/mediation_manager.h"

// `frame` runs the frame that the start's answer needs.
inline void ReadyAds(scripted::RewardedAds& ads, const std::function<void()>& frame) {
    auto& mediation = Game::Mediation::MediationManager::Instance();
    if (!Game::Mediation::MediationManager::IsInitFinished()) {
        mediation.Init();
        ads.starts.back()();
        frame();
    }
    ads.ready = true;
}
