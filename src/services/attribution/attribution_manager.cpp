/*
 * Carries data between the game and the attribution service. Init configures the service, hands it
 * a listener and starts it; the answers come back through the main thread to the handlers here,
 * and conversion data goes on to AnalyticsManager as key and text pairs. Ad revenue and the first
 * open go the other way. The service is looked up anew for each use, and a send that finds none is
 * dropped.
 */
#include "services/attribution/attribution_manager.h"

#include "engine/core/log.h"
#include "engine/online/attribution.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/core/per_run.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"

namespace Game::Analytics {

namespace {

// The service's JSON object as ordered key and text pairs; none when it is not an object.
std::optional<ConversionData> Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // as nullopt, just like an array or a bare number.
    engine::Json json = engine::Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    ConversionData data;
    // Strings go in without their quotes, other values as compact JSON: {"a":"x","n":3,"b":null}
    // gives a = x, n = 3, b = null. Invalid UTF-8 is replaced in the dump, where the strict mode
    // would throw.
    for (auto& [key, value] : json.items())
        data.emplace_back(key, value.is_string() ? value.get<std::string>()
                                                 : value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    return data;
}

}  // namespace

AttributionManager* AttributionManager::Instance() {
    return Core::IsRunning() ? &Core::PerRun<AttributionManager>() : nullptr;
}

engine::online::Attribution* AttributionManager::Service() {
    return Services::FindService<engine::online::Attribution>();
}

void AttributionManager::Init() {
    if (_isStarted) return;
    engine::online::Attribution* service = Service();
    if (!service) {
        engine::CurrentLog().Warning("no attribution service in this build");
        return;
    }
    // Set only after a service was found, so an Init that found none can be called again later.
    _isStarted = true;
    service->SetDebug(isDebug);
    engine::online::AttributionListener listener;
    if (getConversionData) {
        // Weak, so a listener held by the service does not keep the manager alive; an answer that
        // comes after its end fails the lock and is dropped.
        std::weak_ptr<AttributionManager> weak = weak_from_this();
        auto bind = [weak](void (AttributionManager::*handler)(const std::string&)) {
            return Services::OnMainThread<std::string>([weak, handler](const std::string& text) {
                if (auto self = weak.lock()) (self.get()->*handler)(text);
            });
        };
        listener.onConversionDataSuccess = bind(&AttributionManager::onConversionDataSuccess);
        listener.onConversionDataFail = bind(&AttributionManager::onConversionDataFail);
        listener.onAppOpenAttribution = bind(&AttributionManager::onAppOpenAttribution);
        listener.onAppOpenAttributionFailure = bind(&AttributionManager::onAppOpenAttributionFailure);
    }
    service->Initialize(devKey, appID, std::move(listener));
    // Between Initialize and Start, so that the id is already filed when the service starts.
    service->SetCustomerUserId(AnalyticsManager::UserID());
    service->Start();
    engine::CurrentLog().Info("Attribution started, version {}", service->Version());
    service->StartAdRevenue();
    engine::Settings* settings = Services::StoredSettings();
    if (settings && !settings->HasKey(kFirstRunKey)) {
        // The mark is written before the event is sent, so later starts skip it. Without settings
        // no first open goes out at all.
        settings->SetInt(kFirstRunKey, 1);
        FirstOpen(AnalyticsManager::UserID());
    }
}

void AttributionManager::FirstOpen(const std::string& deviceId) {
    if (auto* service = Service()) service->LogEvent(kFirstOpenEvent, {{kDeviceIdParameter, deviceId}});
}

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    engine::CurrentLog().Info("Attribution conversion data: {}", conversionData);
    const std::optional<ConversionData> data = Parse(conversionData);
    // Null tells analytics that the text was no JSON object, while {} gives a non-null, empty
    // list. The pointer ends with this function.
    AnalyticsManager::AttributiononConversionDataSuccessEvent(data ? &*data : nullptr);
    AnalyticsManager::AttributionOnConversionDataSuccessUserProperty(data ? &*data : nullptr);
}

void AttributionManager::onConversionDataFail(const std::string& error) {
    engine::CurrentLog().Info("Attribution conversion data failed: {}", error);
}

void AttributionManager::onAppOpenAttribution(const std::string& attributionData) {
    engine::CurrentLog().Info("Attribution app open: {}", attributionData);
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
    engine::CurrentLog().Info("Attribution app open failed: {}", error);
}

void AttributionManager::OnAdRevenue(const DataRevenueAttribution& record) {
    if (auto* service = Service())
        service->LogAdRevenue({record.MonetizationNetWork, record.MediationNetworkType, record.EventRevenue,
                               record.RevenueCurrency, record.GetAdditionalParameters()});
}

}  // namespace Game::Analytics
