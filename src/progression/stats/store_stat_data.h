// The store's four bonus totals: income percent on every bill (100 means none), more customers browsing at once,
// more products per customer, and a shorter wait between customers. Placed decorations, the current surface
// styles and the income-boost offer add stats; the totals are rebuilt at every start and never saved.
//
// A stat counts at most once, by identity: decorations and styles pass the configuration's own Stat objects (so
// several decorations of one type add their bonus once), while each income boost brings a new one. The stats
// passed in must outlive their counting: the configuration lives for the run, and a timed stat is owned by its
// StatEffect, which the totals hold while it runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"

namespace Game::Managers {

// A stat that runs out after `Duration` seconds of play (frame time: no frames, no countdown).
struct StatEffect {
    Config::Stat Stat;
    float Duration = 0;  // seconds left

    std::string ToString() const;
};

// The description with every "{value}" replaced by the value's text.
std::string GetDescription(const Config::Stat& stat);
// "StatType: {0}, Value: {1}, Description: {2}", for logs.
std::string ToString(const Config::Stat& stat);

class StoreStatData final : public Injection::Injectable,
                            public Injection::IDisposable,
                            public std::enable_shared_from_this<StoreStatData> {
public:
    void InjectFields(Injection::Injector& inject) override { inject(_timer, _decorationItemConfig); }

    // Totals to 100, 0, 0, 0, lists emptied, timed stats counted down on every TICK. Once, after injection.
    void Init();
    // Stops the countdown.
    void Dispose() override;

    // Refused (false) for none, a value of 0 or less, the type None, or a stat already (or not) counted.
    bool AddStat(const Config::Stat* stat);
    bool RemoveStat(const Config::Stat* stat);
    // Each element in order; none does nothing.
    void AddStatFromList(const std::vector<Config::Stat>* stats);
    void RemoveStatList(const std::vector<Config::Stat>* stats);
    // The stats of a decoration type from the configuration; nothing for a type without stats.
    void AddStatFromDecoration(Config::DecorationItemType type);
    // Those stats taken off again (the last decoration of the type went into storage).
    void RemoveStatFromDecoration(Config::DecorationItemType type);
    // Starts a timed stat; refused for none, a duration of 0 or less, a stat AddStat would refuse, or an effect
    // already running.
    bool AddEffectStat(const std::shared_ptr<StatEffect>& effect);

    float BonusIncomePercent = 100;
    float BonusCustomerBrowsingCount = 0;
    float BonusCustomerBuyItemCount = 0;
    float BonusSpawnCustomerIntervalReduce = 0;  // seconds

    // The stats counted, in the order added.
    const std::vector<const Config::Stat*>& Stats() const { return _stats; }
    // The running timed stats, in the order added.
    const std::vector<std::shared_ptr<StatEffect>>& StatEffects() const { return _statEffects; }

private:
    void OnTimerTick();
    float* TotalOf(Config::StatType type);
    static bool IsCountable(const Config::Stat* stat);

    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    std::vector<const Config::Stat*> _stats;
    std::vector<std::shared_ptr<StatEffect>> _statEffects;
};

}  // namespace Game::Managers
