/*
 * Keeps four running totals by adding a stat's value when it is counted and subtracting it when it
 * is removed. The list of counted pointers guards both directions, so a repeated add or remove
 * changes nothing. Timed effects use the same path: AddEffectStat counts the effect's stat, and
 * the timer's TICK takes it off when its duration runs out. Init needs the injected timer, and
 * Dispose undoes its subscription.
 */
#include "progression/stats/store_stat_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/core/utilities/enum_utils.h"

namespace Game::Managers {

namespace {
using Tick = engine::Delegate<>;
}

std::string GetDescription(const Config::Stat& stat) {
    std::string text = stat.Description;
    const std::string value = fmt::format("{}", stat.Value);
    // The search resumes behind the inserted text, and 7 is the length of "{value}". With a value
    // of 2.5, "+{value}%" becomes "+2.5%".
    for (auto at = text.find("{value}"); at != std::string::npos; at = text.find("{value}", at + value.size()))
        text.replace(at, 7, value);
    return text;
}

std::string ToString(const Config::Stat& stat) {
    return fmt::format("StatType: {}, Value: {}, Description: {}", Core::EnumUtils::GetName(stat.StatType), stat.Value,
                       stat.Description);
}

std::string StatEffect::ToString() const {
    // Qualified because the member ToString hides the free function of the same name.
    return fmt::format("Stat: {}, Duration: {}", Managers::ToString(Stat), Duration);
}

void StoreStatData::Init() {
    // Income is a percentage with 100 as its neutral start, so a stat of 20 makes it 120; the
    // other totals start from 0.
    BonusIncomePercent = 100;
    BonusCustomerBrowsingCount = 0;
    BonusCustomerBuyItemCount = 0;
    BonusSpawnCustomerIntervalReduce = 0;
    _stats.clear();
    _statEffects.clear();
    _timer->TICK.Add(Tick::Bind(this, &StoreStatData::OnTimerTick));
}

void StoreStatData::Dispose() {
    // Bound to the same object and method as in Init, so that it matches that subscription.
    if (_timer) _timer->TICK.Remove(Tick::Bind(this, &StoreStatData::OnTimerTick));
}

float* StoreStatData::TotalOf(Config::StatType type) {
    switch (type) {
        case Config::StatType::Decrease_SpawnCustomerInterval:
            return &BonusSpawnCustomerIntervalReduce;
        case Config::StatType::Increase_CustomerBuyItemCount:
            return &BonusCustomerBuyItemCount;
        case Config::StatType::Increase_CustomerBrowsing:
            return &BonusCustomerBrowsingCount;
        case Config::StatType::Increase_Income:
            return &BonusIncomePercent;
        case Config::StatType::None:
            break;
    }
    return nullptr;
}

bool StoreStatData::IsCountable(const Config::Stat* stat) {
    // A NaN value is refused as well: it would poison the total for the rest of the run.
    return stat && stat->Value > 0 && stat->StatType != Config::StatType::None;
}

bool StoreStatData::AddStat(const Config::Stat* stat) {
    if (!IsCountable(stat) || std::find(_stats.begin(), _stats.end(), stat) != _stats.end()) return false;
    float* total = TotalOf(stat->StatType);
    // Checked before anything changes, so every pointer in _stats has a total and RemoveStat can
    // dereference TotalOf without a check.
    if (!total) return false;
    _stats.push_back(stat);
    *total += stat->Value;
    return true;
}

bool StoreStatData::RemoveStat(const Config::Stat* stat) {
    if (!IsCountable(stat)) return false;
    auto it = std::find(_stats.begin(), _stats.end(), stat);
    if (it == _stats.end()) return false;
    // Type and value are read again for the subtraction, so a stat must not change while counted:
    // added as 20 and removed as 15, it would leave 5 behind.
    _stats.erase(it);
    *TotalOf(stat->StatType) -= stat->Value;
    return true;
}

void StoreStatData::AddStatFromList(const std::vector<Config::Stat>* stats) {
    if (!stats) return;
    // Iterates by reference because AddStat keeps the element's address; a copy would leave a
    // dangling pointer. The vector must not reallocate while its stats are counted.
    for (const Config::Stat& stat : *stats) AddStat(&stat);
}

void StoreStatData::RemoveStatList(const std::vector<Config::Stat>* stats) {
    if (!stats) return;
    for (const Config::Stat& stat : *stats) RemoveStat(&stat);
}

void StoreStatData::AddStatFromDecoration(Config::DecorationItemType type) {
    AddStatFromList(_decorationItemConfig->GetStats(type));
}

void StoreStatData::RemoveStatFromDecoration(Config::DecorationItemType type) {
    RemoveStatList(_decorationItemConfig->GetStats(type));
}

bool StoreStatData::AddEffectStat(const std::shared_ptr<StatEffect>& effect) {
    // Written as "not above 0" so that a NaN duration is refused too.
    if (!effect || !(effect->Duration > 0) || !IsCountable(&effect->Stat)) return false;
    if (std::find(_statEffects.begin(), _statEffects.end(), effect) != _statEffects.end()) return false;
    // Holding the effect keeps its Stat alive, whose address AddStat stores.
    _statEffects.push_back(effect);
    AddStat(&effect->Stat);
    return true;
}

void StoreStatData::OnTimerTick() {
    float delta = _timer->DeltaTime();
    for (std::size_t i = 0; i < _statEffects.size();) {
        StatEffect& effect = *_statEffects[i];
        effect.Duration -= delta;
        if (effect.Duration <= 0) {
            // Must precede the erase, which may release the last owner of the effect and with it
            // the Stat that _stats points to.
            RemoveStat(&effect.Stat);
            // The next effect moves into index i, so i advances only when nothing was erased.
            _statEffects.erase(_statEffects.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

}  // namespace Game::Managers
