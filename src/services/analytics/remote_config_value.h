// One remote-configuration value as UTF-8 text, read as the kind the caller needs. Numbers are read in the
// invariant form (a "." before the decimals) and give 0 when the text is not one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Analytics {

class RemoteConfigValue {
public:
    std::string Data;

    const std::string& StringValue() const { return Data; }
    void SetStringValue(std::string text) { Data = std::move(text); }
    std::vector<std::uint8_t> ByteArrayValue() const { return {Data.begin(), Data.end()}; }
    // True for 1, true, t, yes, y, on; false for 0, false, f, no, n, off and the empty text (any case). Throws
    // std::invalid_argument for any other text.
    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
    float FloatValue() const { return float(DoubleValue()); }
    int IntegerValue() const;
    bool isNAN() const;
};

}  // namespace Game::Analytics
