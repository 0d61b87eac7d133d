// The gameplay HUD's column of side panels: the tutorial text, the delivery progress, the market-price tip, the
// set-price guide and the two offers. Each panel is queued with a tier; at most `Count` show, higher tiers push
// lower ones out, a pushed-out timed panel keeps its seconds left, and the two offer panels never show together.
// The HUD's mediator turns the modules' show and hide events into registrations.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"

namespace Game::UI::Hud {

class DeliverContainer;
class OfferContainer;
class RewardFreeContainer;
class TutSystemContainer;

enum class ProjectionType : std::int32_t {
    Tutorial = 0,
    Delivery = 1,
    GuidePrice = 2,
    MarketPrice = 3,
    OfferAds = 4,
    RewardFree = 5
};

struct ProjectionData {
    engine::Weak<engine::Node> Obj;  // the panel
    int Tier = 0;                    // higher shows first
    ProjectionType projectionType = ProjectionType::Tutorial;
    bool IsShow = false;
    float ParamFloat = 0;                    // seconds left of a timed panel; 0: untimed
    std::function<void(float)> ActiveEvent;  // shows the panel, given ParamFloat
    std::function<void()> ShowEvent;         // after ActiveEvent at every show; may be empty
    std::function<void()> UnShowEvent;       // hides the panel when it is pushed out
    float localTime = 0;                     // engine time of the last show of a timed panel

    // Marks the start of a timed panel's showing now.
    void SetStartTime();
};

class ProjectionContainer final : public engine::ComponentOf<ProjectionContainer> {
public:
    engine::Weak<engine::Node> deliverNoti;  // the delivery notice, outside the queue
    engine::Weak<DeliverContainer> deliverContainer;
    engine::Weak<TutSystemContainer> tutSystemContainer;    // the tutorial's text, guide and tip
    engine::Weak<RewardFreeContainer> rewardFreeContainer;  // the free-box offer
    engine::Weak<OfferContainer> offerContainer;            // the income-boost offer
    std::uint8_t Count = 2;                                 // the most panels visible at once

    // Queues an entry (a type already queued keeps its first entry) and shows it if it fits.
    void RegisterProjection(std::shared_ptr<ProjectionData> data);
    // Drops the entry of that type (its panel is already hidden by the caller), then fills a free place.
    void UnregisterProjection(ProjectionType type);
    // Drops the entry of that type and nothing more: no free place is filled.
    void RemoveProjection(ProjectionType type);
    // Whether more than one offer panel is visible (the queue never lets that happen).
    bool IsMoreThanOneOfferShowing() const;
    // Shows the delivery notice for two seconds.
    void OnActiveNotiDeliver(bool active);

    // The queue, highest tier first.
    const std::vector<std::shared_ptr<ProjectionData>>& projectionDatas() const { return _projectionDatas; }
    bool isShowRewardAdOrOffer() const { return _isShowRewardAdOrOffer; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    static bool IsOffer(ProjectionType type) {
        return type == ProjectionType::OfferAds || type == ProjectionType::RewardFree;
    }
    bool MayShow(const ProjectionData& data) const;
    void Show(ProjectionData& data);
    void PushOut();
    engine::Task HideNoticeAfter(double seconds, engine::CancelToken cancel);

    std::vector<std::shared_ptr<ProjectionData>> _projectionDatas;
    bool _isShowRewardAdOrOffer = false;
    engine::CancelSource _notice;
};

}  // namespace Game::UI::Hud
