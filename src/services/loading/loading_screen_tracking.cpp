// The loading screen's texts, version arithmetic, loading number and tracking events.
#include <fmt/core.h>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "foundation/core/application.h"
#include "foundation/core/per_run.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_parameter_tracking.h"
#include "services/loading/loading_screen_container.h"

namespace Game::Services {

namespace {
constexpr const char* kLoadingIdKey = "LoadingId";

// Null while no game runs. The loading number then reads as 0 and writes to it are dropped, so
// both accessors can be called outside a run.
engine::Settings* StoredSettings() {
    if (!Core::IsRunning()) return nullptr;
    return engine::Engine::Current()->GetWorld().GetSystem<engine::Settings>();
}

// A part of a version text as a number; none when it is not one.
std::optional<long long> PartNumber(std::string_view part) {
    // The whole part must be a plain integer: "12" gives 12, while "12b" stops early at the b and
    // gives none. An empty part and a value too large for long long give none as well.
    long long value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return value;
}

// Adds the shared id to the caller's parameters just before sending, for example "<device>_7" for
// loading number 7. The events of one loading can be joined by it, which is why LoadGameModel
// raises the number before it sends the start event.
void SendLoadingEvent(const char* name, Analytics::DataParameterTracking& parameters, const std::string& logLine) {
    if (!Core::IsRunning()) return;
    parameters.AddParam("id_loading", fmt::format("{}_{}", Analytics::AnalyticsManager::DeviceID(),
                                                  LoadingScreenContainer::LoadingId()));
    Analytics::AnalyticsManager::Instance().LogEvent(name, parameters.GetParameters());
    engine::CurrentLog().Info("{}", logLine);
}

void SendLoadingEvent(const char* name, const char* sender) {
    Analytics::DataParameterTracking parameters;
    SendLoadingEvent(name, parameters, fmt::format("[ETracking]{}", sender));
}
}  // namespace

// ---- texts and versions

std::string LoadingScreenContainer::LoadingText(float value) {
    // The value is a fraction, not a percentage, and it is not clamped: 0.5 gives "Loading...50%",
    // 0.125 becomes 12.5 and shows 12, and 0.375 becomes 37.5 and shows 38.
    const float percent = value * 100;
    return fmt::format("Loading...{}%", static_cast<long long>(std::nearbyint(double(percent))));  // halves to even
}

void LoadingScreenContainer::SetValueSliderLoading(float value) {
    if (auto* label = loadingtext.Get()) label->SetText(LoadingText(value));
}

// Returns at least one part and keeps empty ones: "1..2" gives "1", "" and "2", and an empty text
// gives a single empty part. Callers can therefore index the first part without a check, but must
// expect parts that are not numbers.
std::vector<std::string> LoadingScreenContainer::GetVersionSplit(std::string_view version) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.emplace_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

int LoadingScreenContainer::GetVersionBundleCode() { return GetVersionBundleCode(Core::ApplicationVersion()); }

// Weighs the parts from the right by 1, 10, 100 and so on: "1.2.3" gives 3 + 20 + 100 = 123. The
// number of parts matters too, since "1.2" gives only 12. An unreadable part throws, and
// RecordVersion calls this before it writes anything, so the saved version then stays as it was.
int LoadingScreenContainer::GetVersionBundleCode(std::string_view version) {
    const auto parts = GetVersionSplit(version);
    long long code = 0, scale = 1;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, scale *= 10) {
        auto number = PartNumber(*it);
        if (!number) throw std::invalid_argument("version part is not a number: " + std::string(version));
        code += *number * scale;
    }
    return static_cast<int>(code);
}

// Compares numerically from the left and lets the first differing part decide, so "1.10" is newer
// than "1.9" although it sorts lower as text.
bool LoadingScreenContainer::IsNewerVersion(std::string_view current, std::string_view saved) {
    if (current.empty()) return false;
    const auto now = GetVersionSplit(current);
    const auto before = GetVersionSplit(saved);
    for (std::size_t i = 0; i < now.size(); ++i) {
        // The current version has more parts and all the earlier ones were equal: "1.2.0" counts
        // as newer than a saved "1.2".
        if (i >= before.size()) return true;
        auto mine = PartNumber(now[i]);
        auto theirs = PartNumber(before[i]);
        if (!mine) return false;   // our own version is always readable; nothing to compare otherwise
        if (!theirs) return true;  // a damaged saved version is rewritten when the screen closes
        if (*mine != *theirs) return *mine > *theirs;
    }
    // Each current part had an equal partner. Extra saved parts do not matter: "1.2" against a
    // saved "1.2.1" also ends here.
    return false;
}

int LoadingScreenContainer::LoadingId() {
    auto* settings = StoredSettings();
    return settings ? settings->GetInt(kLoadingIdKey, 0) : 0;
}

void LoadingScreenContainer::SetLoadingId(int value) {
    if (auto* settings = StoredSettings()) settings->SetInt(kLoadingIdKey, value);
}

// ---- tracking

void LoadingScreenContainer::EventStartLoadingScreen() { SendLoadingEvent("StartLoading", "EventStartLoadingScreen"); }
void LoadingScreenContainer::EventLoadingFinishAOA() { SendLoadingEvent("Loading_AOA", "EventLoadingFinishAOA"); }
void LoadingScreenContainer::EventLoadingFinishRemoteConfig() {
    SendLoadingEvent("Loading_RemoteConfig", "EventLoadingFinishRemoteConfig");
}
void LoadingScreenContainer::EventLoadingFinishUpdateVer() {
    SendLoadingEvent("Loading_UpdateVer", "EventLoadingFinishUpdateVer");
}
void LoadingScreenContainer::EventLoadingFinishLoadScene() {
    SendLoadingEvent("Loading_Scene", "EventLoadingFinishLoadScene");
}
// The duration goes in first; the shared sender then adds the loading id to the same parameters.
void LoadingScreenContainer::EventEndLoadingScreen(float duration) {
    Analytics::DataParameterTracking parameters;
    parameters.AddParam("screen_duration", duration);
    SendLoadingEvent("EndLoading", parameters, fmt::format("[ETracking]EventEndLoadingScreen: {}", duration));
}

}  // namespace Game::Services
