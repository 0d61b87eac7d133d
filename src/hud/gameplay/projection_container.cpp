/*
 * Keeps the queue of side panels and decides which of them are on screen. RegisterProjection sorts
 * a new entry in by tier, MayShow counts the visible entries ahead of it, Show runs its callbacks,
 * and PushOut then hides what no longer fits within Count. UnregisterProjection works the other
 * way and gives a freed place to the first waiting entry that may have it. The IsShow flags and
 * _isShowRewardAdOrOffer carry the state between these calls.
 */
#include "hud/gameplay/projection_container.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "hud/gameplay/deliver_container.h"
#include "hud/gameplay/reward_free_container.h"
#include "hud/tutorial/tut_system_container.h"

namespace Game::UI::Hud {

namespace {

constexpr double kNoticeSeconds = 2;

// Gives 0 when there is no engine; PushOut takes a localTime of 0 as no recorded start and then
// deducts nothing.
float EngineTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? float(engine->GetTime().time) : 0.f;
}

}  // namespace

void ProjectionContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(deliverNoti);
    map.Remap(deliverContainer);
    map.Remap(tutSystemContainer);
    map.Remap(rewardFreeContainer);
    map.Remap(offerContainer);
}

void ProjectionContainer::RegisterProjection(std::shared_ptr<ProjectionData> data) {
    if (!data) return;
    const auto same = [&](const auto& d) { return d->projectionType == data->projectionType; };
    if (std::any_of(_projectionDatas.begin(), _projectionDatas.end(), same)) return;
    _projectionDatas.push_back(data);
    // A stable sort keeps entries of equal tier in the order they were registered, so a newcomer
    // does not displace an equal.
    std::stable_sort(_projectionDatas.begin(), _projectionDatas.end(),
                     [](const auto& a, const auto& b) { return a->Tier > b->Tier; });
    if (MayShow(*data)) {
        Show(*data);
        PushOut();
    }
}

// Counts just the visible entries ahead of this one, so a high tier gets in even when the places
// are taken. With Count 2 and tiers 5 and 3 showing, a new tier 4 finds one visible entry ahead
// and may show; PushOut then hides tier 3. A second offer is refused whatever its tier.
bool ProjectionContainer::MayShow(const ProjectionData& data) const {
    if (IsOffer(data.projectionType) && _isShowRewardAdOrOffer) return false;
    int visible = 0;
    for (const auto& d : _projectionDatas) {
        if (d->projectionType == data.projectionType) return !d->IsShow && visible < Count;
        visible += d->IsShow;
    }
    return false;
}

void ProjectionContainer::Show(ProjectionData& data) {
    if (IsOffer(data.projectionType)) _isShowRewardAdOrOffer = true;
    data.IsShow = true;
    if (data.ParamFloat > 0) data.SetStartTime();
    if (data.ActiveEvent) data.ActiveEvent(data.ParamFloat);
    if (data.ShowEvent) data.ShowEvent();
}

void ProjectionContainer::PushOut() {
    int visible = 0;
    bool offerKept = false;
    for (const auto& d : _projectionDatas) {
        if (!d->IsShow) continue;
        if (visible < Count) {
            ++visible;
            offerKept = offerKept || IsOffer(d->projectionType);
            continue;
        }
        d->IsShow = false;
        // Deducts the time this panel was on screen: 60 seconds shown at 100 and pushed out at 125
        // leave 35 for the next show. A negative rest becomes 0.1, so the entry still counts as
        // timed.
        if (d->ParamFloat > 0 && d->localTime > 0) {
            d->ParamFloat -= EngineTime() - d->localTime;
            if (d->ParamFloat < 0) d->ParamFloat = 0.1f;
        }
        if (d->UnShowEvent) d->UnShowEvent();
        if (IsOffer(d->projectionType) && !offerKept) _isShowRewardAdOrOffer = false;
    }
}

void ProjectionContainer::UnregisterProjection(ProjectionType type) {
    auto it = std::find_if(_projectionDatas.begin(), _projectionDatas.end(),
                           [&](const auto& d) { return d->projectionType == type; });
    if (it == _projectionDatas.end()) return;
    const std::shared_ptr<ProjectionData> removed = *it;
    _projectionDatas.erase(it);
    // Must come before the search below, or the other offer would be skipped as blocked and could
    // not take the place.
    if (removed->IsShow && IsOffer(type)) _isShowRewardAdOrOffer = false;
    const int visible =
        int(std::count_if(_projectionDatas.begin(), _projectionDatas.end(), [](const auto& d) { return d->IsShow; }));
    if (visible >= Count) return;
    for (const auto& d : _projectionDatas) {
        if (d->IsShow || (IsOffer(d->projectionType) && _isShowRewardAdOrOffer)) continue;
        Show(*d);
        return;
    }
}

void ProjectionData::SetStartTime() { localTime = EngineTime(); }

void ProjectionContainer::RemoveProjection(ProjectionType type) {
    auto it = std::find_if(_projectionDatas.begin(), _projectionDatas.end(),
                           [&](const auto& d) { return d->projectionType == type; });
    if (it != _projectionDatas.end()) _projectionDatas.erase(it);
}

bool ProjectionContainer::IsMoreThanOneOfferShowing() const {
    return std::count_if(_projectionDatas.begin(), _projectionDatas.end(),
                         [](const auto& d) { return d->IsShow && IsOffer(d->projectionType); }) > 1;
}

void ProjectionContainer::OnActiveNotiDeliver(bool active) {
    engine::Node* notice = deliverNoti.Get();
    if (!notice) return;
    notice->SetActive(active);
    // Cancels the hide still pending from an earlier notice, so that a new notice gets its full
    // two seconds; the next wait needs a fresh source because the old one is already cancelled.
    _notice.Cancel();
    _notice = engine::CancelSource();
    if (active) HideNoticeAfter(kNoticeSeconds, _notice.Token());
}

engine::Task ProjectionContainer::HideNoticeAfter(double seconds, engine::CancelToken cancel) {
    co_await engine::Delay(seconds, cancel);
    if (engine::Node* notice = deliverNoti.Get()) notice->SetActive(false);
}

}  // namespace Game::UI::Hud
