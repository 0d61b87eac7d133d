/*
 * Collects event parameters in two lists that grow together: typed values for the analytics
 * service and text for the log. The overloads narrow the types down to text, double and 64-bit
 * integer, with int and bool forwarding to another overload. Each returns the object itself, so
 * calls chain; a repeated key is added again, not replaced.
 */
#include "services/analytics/data_parameter_tracking.h"

#include <fmt/format.h>

#include <charconv>

namespace Game::Analytics {

DataParameterTracking& DataParameterTracking::AddParam(const std::string& key, const std::string& value) {
    _parameters.push_back({key, value});
    _dataShowDebugParams.push_back({key, value});
    return *this;
}
DataParameterTracking& DataParameterTracking::AddParam(const std::string& key, float value) {
    // Widened through its shortest text, so 0.12f goes out as 0.12 rather than 0.11999999731779099.
    const std::string text = fmt::format("{}", value);
    // Starts from the plain widening, which stays if the text cannot be parsed.
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    _parameters.push_back({key, wide});
    _dataShowDebugParams.push_back({key, text});
    return *this;
}
DataParameterTracking& DataParameterTracking::AddParam(const std::string& key, double value) {
    _parameters.push_back({key, value});
    _dataShowDebugParams.push_back({key, fmt::format("{}", value)});
    return *this;
}
DataParameterTracking& DataParameterTracking::AddParam(const std::string& key, int value) {
    return AddParam(key, static_cast<long long>(value));
}
DataParameterTracking& DataParameterTracking::AddParam(const std::string& key, long long value) {
    _parameters.push_back({key, std::int64_t(value)});
    _dataShowDebugParams.push_back({key, std::to_string(value)});
    return *this;
}
DataParameterTracking& DataParameterTracking::AddParam(const std::string& key, bool value) {
    return AddParam(key, std::string(value ? "True" : "False"));
}

// One parameter a = 1 gives "{[a: 1], }": the separator after the last entry stays.
std::string DataParameterTracking::GetDataShow() const {
    std::string show = "{";
    for (const DataShowDebugParam& p : _dataShowDebugParams) show += fmt::format("[{}: {}], ", p.Key, p.Value);
    return show + "}";
}

}  // namespace Game::Analytics
