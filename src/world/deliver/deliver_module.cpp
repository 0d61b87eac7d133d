/*
 * Delivers paid order lines one at a time. An order is merged by item and queued in the game data,
 * and the front line gets an arrival time; each tick reports the seconds left and, once that time
 * has come, turns the line into boxes and starts the next. The stored arrival time doubles as the
 * sign that a delivery is running. Ads move it earlier, tickets finish the delivery at once, and
 * instant orders bypass both queue and clock.
 */
#include "world/deliver/deliver_module.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/utilities_helper.h"
#include "foundation/domain/game_model.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"

namespace Game::Level::Modules {

using Analytics::AnalyticsManager;
using Core::UtilitiesHelper;
using Domain::ItemBuyInStore;

// Does not own the module. The first one initialised holds it, and only that one clears it again,
// on Dispose or destruction.
DeliverModule* DeliverModule::_instance = nullptr;

DeliverModule::~DeliverModule() {
    if (_instance == this) _instance = nullptr;
}

void DeliverModule::InjectFields(Injection::Injector& inject) {
    inject(_timer, _goPoolModule, _gameManager, _deliverConfig, _adsConfig, _productConfig, _furnitureConfig,
           _decorationItemConfig);
}

void DeliverModule::Initialize() {
    if (!_instance) _instance = this;
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &DeliverModule::OnTick));
    _subscribed = true;
}

void DeliverModule::Dispose() {
    // The flag keeps a Dispose without Initialize, or a second one, from touching the timer.
    if (_subscribed) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &DeliverModule::OnTick));
    _subscribed = false;
    if (_instance == this) _instance = nullptr;
}

void DeliverModule::OnTick() {
    // Lines queued with no running delivery (a game ended between paying and the next save of the arrival time)
    // would wait for ever: start the first of them.
    if (!IsDelivering() && GetItemBuyInStoreInQueue()) StartDeliver();
    UpdateDelivering();
}

// A missing and an empty arrival time both mean that nothing is on its way.
bool DeliverModule::IsDelivering() const {
    const auto& target = _gameManager->Model->GameData().DateDeliverTarget;
    return target && !target->empty();
}

std::shared_ptr<ItemBuyInStore> DeliverModule::GetItemBuyInStoreInQueue() const {
    const auto& queue = _gameManager->Model->GameData().ItemBuyInStoresPackage;
    return queue && !queue->empty() ? queue->front() : nullptr;
}

// Lines of one order with the same key become one delivery: A 2 for $4, B 1 and A 3 for $6 queue
// as A 5 for $10, then B 1. The sums are written into the order's own first line, which the caller
// shares. Lines already in the queue are left as they are.
void DeliverModule::DeliverBuyStore(const std::vector<std::shared_ptr<ItemBuyInStore>>& itemsBuyInStore) {
    std::vector<std::shared_ptr<ItemBuyInStore>> merged;
    for (const auto& line : itemsBuyInStore) {
        if (!line) continue;
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&](const auto& m) { return m->KeyCodeItem == line->KeyCodeItem; });
        if (first == merged.end()) {
            merged.push_back(line);
        } else {
            (*first)->AmountItem += line->AmountItem;
            (*first)->Price.AddMoney(line->Price);
        }
    }
    for (const auto& line : merged) AddItemBuyInStore(line);
    StartDeliver();
}

void DeliverModule::AddItemBuyInStore(const std::shared_ptr<ItemBuyInStore>& line) {
    Domain::GameData& data = _gameManager->Model->GameData();
    if (!data.ItemBuyInStoresPackage) {
        data.ItemBuyInStoresPackage.emplace();
        // Starts today's product list empty, but only while the queue itself does not exist; a
        // queue emptied by deliveries still exists.
        if (data.DailyModel) data.DailyModel->ItemProductBuyInStores.emplace();
    }
    AnalyticsManager::EventBuyProduct(line->KeyCodeItem, line->AmountItem);
    data.ItemBuyInStoresPackage->push_back(line);
    if (line->TypeItemBuy == Domain::TypeItemBuy::Product && data.DailyModel) {
        auto& today = data.DailyModel->ItemProductBuyInStores;
        if (!today) today.emplace();
        // The same object as in the queue, so today's list keeps the line after delivery erases it
        // there.
        today->push_back(line);
    }
}

void DeliverModule::InstantDeliverStore(std::vector<ItemBuyInStore> itemsBuyInStore) {
    _goPoolModule->SpawnInstanceDeliver(std::move(itemsBuyInStore));
    if (EventCallNotiDeliver) EventCallNotiDeliver();
}

void DeliverModule::StartOpenGame() {
    if (EventActiveDeliver) EventActiveDeliver(IsDelivering());
}

int DeliverModule::GetTimeDeliverConfig() const {
    const engine::IVec2 range = _deliverConfig->GetDeliverRange(_gameManager->Model->GameData().CountDeliverCurrent);
    // A range whose y is not above x means a fixed wait of x, with no random draw.
    if (range.y <= range.x) return range.x;
    return engine::Engine::Current()->GetRandom().Range(range.x, range.y);
}

// Negative while the delivery is on its way and 0 or more once due: 90 seconds before arrival
// gives -90.
int DeliverModule::GetSecondDelivering() const {
    const auto& target = _gameManager->Model->GameData().DateDeliverTarget;
    const Core::DateTime at = UtilitiesHelper::ConverStringToDateTime(target ? *target : std::string());
    return UtilitiesHelper::GetSecondsTime(at, UtilitiesHelper::GetDateTimeNow());
}

void DeliverModule::SubSecondDelivering(int secondSub) {
    // Sent before the arrival time moves, so it reports the wait that was left: with 300 seconds
    // left and 180 taken off, 300 is sent and 120 remain.
    AnalyticsManager::SetDurationDelivery(std::to_string(-GetSecondDelivering()));
    Domain::GameData& data = _gameManager->Model->GameData();
    const Core::DateTime at = UtilitiesHelper::ConverStringToDateTime(data.DateDeliverTarget.value_or(""));
    data.DateDeliverTarget = UtilitiesHelper::ConvertDateTimeToString(at - std::chrono::seconds(secondSub));
}

void DeliverModule::StartDeliver() {
    if (IsDelivering() || !GetItemBuyInStoreInQueue()) return;
    // Drawn before CountDeliverCurrent goes up, since that count selects the range.
    int wait = GetTimeDeliverConfig();
    // The tutorial's first order comes quickly: the player is waiting for it to learn the next steps.
    TutSystemModule* tutorial = TutSystemModule::Instance();
    const bool tutorialOrder = tutorial && tutorial->IsTutorial && !tutorial->IsFinishTut(3);
    if (tutorialOrder)
        wait = kTutorialDeliverSeconds;
    else
        AnalyticsManager::EvenImpressionReward("skip_delivery");
    if (EventSetEnegySpeedUp) EventSetEnegySpeedUp(_deliverConfig->TicketSkipAd);
    Domain::GameData& data = _gameManager->Model->GameData();
    data.DateDeliverTarget =
        UtilitiesHelper::ConvertDateTimeToString(UtilitiesHelper::GetDateTimeNow() + std::chrono::seconds(wait));
    ++data.CountDeliverCurrent;
    if (EventActiveDeliver) EventActiveDeliver(true);
    // After the arrival time is set, so the next step waits for this delivery's boxes.
    if (tutorialOrder) tutorial->FinishTutIfOpen(3, true);
}

void DeliverModule::UpdateDelivering() {
    if (!IsDelivering()) return;
    const int s = GetSecondDelivering();
    // The sign is turned round so listeners get the seconds left; on an overdue tick the number is
    // negative.
    if (EventUpdateTimeDeliver) EventUpdateTimeDeliver(-s);
    if (EventSetEnegySpeedUp) EventSetEnegySpeedUp(_deliverConfig->TicketSkipAd);
    // However late a delivery is found to be due, the next line's wait counts from now, not from
    // the missed time.
    if (s >= 0) FinishDeliver();
}

// Needs at least one piece and a key known to the config of the line's own kind; other kinds fail.
bool DeliverModule::IsDeliverable(const ItemBuyInStore& line) const {
    if (line.AmountItem < 1) return false;
    switch (line.TypeItemBuy) {
        case Domain::TypeItemBuy::Product:
            return _productConfig->GetProductType(line.KeyCodeItem) != Entity::ProductType::None;
        case Domain::TypeItemBuy::Furniture:
            return _furnitureConfig->GetFurnitureType(line.KeyCodeItem) != Config::FurnitureType::None;
        case Domain::TypeItemBuy::Decoration:
            return _decorationItemConfig->GetDecorationItemType(line.KeyCodeItem) != Config::DecorationItemType::None;
        default:
            return false;
    }
}

void DeliverModule::FinishDeliver() {
    Domain::GameData& data = _gameManager->Model->GameData();
    // Cleared first, because StartDeliver at the end does nothing while an arrival time is set.
    data.DateDeliverTarget.reset();
    auto& queue = data.ItemBuyInStoresPackage;
    // A line that names nothing deliverable is dropped with a note, so it never holds up the lines behind it.
    while (queue && !queue->empty() && !(queue->front() && IsDeliverable(*queue->front()))) {
        const auto& bad = queue->front();
        engine::CurrentLog().Error("[DeliverModule] order line \"{}\" of {} cannot be delivered: dropped",
                                   bad ? bad->KeyCodeItem : std::string(), bad ? bad->AmountItem : 0);
        queue->erase(queue->begin());
    }
    if (!queue || queue->empty()) {
        if (EventActiveDeliver) EventActiveDeliver(false);
        return;
    }
    // A copy of the pointer, not a reference, since the erase below removes the queue's own
    // element.
    const std::shared_ptr<ItemBuyInStore> line = queue->front();
    // Leaves the queue before the boxes are saved, so the save holds either the line or its boxes.
    queue->erase(queue->begin());
    _goPoolModule->SpawnProductBox(*line);
    if (EventActiveDeliver) EventActiveDeliver(false);
    if (EventCallNotiDeliver) EventCallNotiDeliver();
    if (Core::SoundManager* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Notify);
    if (EventNotiToTut) {
        // Called once. It is moved out and the member cleared before the call, so a new callback
        // set from inside it is not wiped afterwards.
        auto notify = std::move(EventNotiToTut);
        EventNotiToTut = nullptr;
        notify();
    }
    StartDeliver();
}

void DeliverModule::HandleSpeedUpAdClick() {
    AnalyticsManager::SetRewardCurrent(Analytics::ActionSeeAd::delivery);
    auto& ads = Mediation::MediationManager::Instance();
    if (!ads.IsRewardedReady()) return;
    // Only the first callback shortens the wait; the other two do nothing.
    ads.ShowRewardedVideo([this] { SubSecondDelivering(_adsConfig->AdSkipDeliver); }, [] {}, [] {});
}

void DeliverModule::HandleSpeedUpEnegyClick() {
    const int price = _deliverConfig->TicketSkipAd;
    // Having exactly the price is enough: 3 tickets at a price of 3 leave 0. With fewer, nothing
    // is spent and the bank is opened if a listener is set.
    if (_gameManager->Model->GameData().Ticket >= price) {
        AnalyticsManager::SkipTicketAdReward("skipticket_delivery");
        _gameManager->Model->AddTicket(-price);
        FinishDeliver();
    } else if (EventOpenBank) {
        EventOpenBank();
    }
}

}  // namespace Game::Level::Modules
