// Builds the parameters of one tracking event, in the order added, with a readable echo for the log line.
#pragma once

#include <string>
#include <vector>

#include "engine/online/analytics.h"

namespace Game::Analytics {

struct DataShowDebugParam {
    std::string Key;
    std::string Value;
};

class DataParameterTracking {
public:
    // Text as text; float and double as a floating-point number; int as a whole number; bool as "True"/"False".
    DataParameterTracking& AddParam(const std::string& key, const std::string& value);
    DataParameterTracking& AddParam(const std::string& key, const char* value) {
        return AddParam(key, std::string(value ? value : ""));
    }
    DataParameterTracking& AddParam(const std::string& key, float value);
    DataParameterTracking& AddParam(const std::string& key, double value);
    DataParameterTracking& AddParam(const std::string& key, int value);
    DataParameterTracking& AddParam(const std::string& key, long long value);
    DataParameterTracking& AddParam(const std::string& key, bool value);

    const std::vector<engine::online::EventParameter>& GetParameters() const { return _parameters; }
    // "{" then "[key: value], " per parameter, then "}".
    std::string GetDataShow() const;

private:
    std::vector<engine::online::EventParameter> _parameters;
    std::vector<DataShowDebugParam> _dataShowDebugParams;
};

}  // namespace Game::Analytics
