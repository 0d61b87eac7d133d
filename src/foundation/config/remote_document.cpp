// The remote settings document as a whole: defaults, merge, and reading a fetched text. A fetched text is
// untrusted: it is size- and depth-checked before parsing, and a member of the wrong type counts as absent.
#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/math.h"
#include "foundation/config/config_json.h"
#include "foundation/config/remote_configs.h"

namespace Game::Config {

namespace {

using engine::Json;

// Counts positions in the fetched array, so entries that fail to read use up the limit too.
constexpr std::size_t kMaxListEntries = 1024;
// In bytes, not characters.
constexpr std::size_t kMaxTextLength = 4096;
constexpr double kMaxMagnitude = 1e9;  // floats past it are clamped; the groups' limits are far tighter

// The size test comes first because std::equal reads as many characters of b as a has. The casts
// are needed because std::tolower is undefined for negative char values, which bytes of non-ASCII
// text can be.
bool SameCaseless(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An exact match wins over one that differs in case; among several of the latter, the first in
// iteration order is taken. The result points into `object` and is valid only as long as that is.
const Json* FindCaseless(const Json& object, std::string_view name) {
    auto exact = object.find(std::string(name));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameCaseless(it.key(), name)) return &*it;
    return nullptr;
}

// The deepest nesting of arrays and objects in a JSON text, strings skipped.
int NestingDepth(std::string_view text) {
    // Works on the raw text so that the depth is known before the parser builds anything:
    // {"a":[1,{"b":2}]} gives 3. Brackets are not matched by kind here; the parser rejects a wrong
    // or stray closer.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string, which would make brackets in the rest of it count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Reads what it can; false when the value has the wrong type (the caller then keeps the zero value).
struct LenientReader {
    // Read and ReadRecord call each other to walk nested values. On a wrong type `out` is left
    // untouched; a wrong member inside a record does not fail the record, it just reads as zero.
    template <class T>
    bool Read(const Json& value, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            // No conversion: 1 or "true" for a bool counts as absent.
            if (!value.is_boolean()) return false;
            out = value.get<bool>();
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::uint8_t>) {
            if (!value.is_number()) return false;
            // Signed, unsigned and fractional numbers all go through double, so one saturating
            // conversion covers them. For a byte, 300 then reads 255 and -5 reads 0.
            double number = value.is_number_integer() && !value.is_number_unsigned() ? double(value.get<std::int64_t>())
                                                                                     : value.get<double>();
            if (value.is_number_unsigned()) number = double(value.get<std::uint64_t>());
            if constexpr (std::is_same_v<T, int>)
                out = engine::SaturatingInt(number);
            else
                out = static_cast<std::uint8_t>(std::clamp(engine::SaturatingInt(number), 0, 255));
        } else if constexpr (std::is_same_v<T, float>) {
            if (!value.is_number()) return false;
            // Clamped while still a double, because converting a value beyond float's range is
            // undefined.
            out = static_cast<float>(std::clamp(value.get<double>(), -kMaxMagnitude, kMaxMagnitude));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) return false;
            // The cut can fall inside a multi-byte UTF-8 character; ToJson is set up to write such
            // text.
            out = value.get_ref<const std::string&>().substr(0, kMaxTextLength);
        } else if constexpr (JsonForm::IsVector<T>::value) {
            if (!value.is_array()) return false;
            out.clear();
            // An entry of the wrong type is dropped and leaves no gap: a licence list of a record,
            // the number 7 and another record gives two entries.
            for (std::size_t i = 0; i < value.size() && i < kMaxListEntries; ++i) {
                typename T::value_type item{};
                if (Read(value[i], item)) out.push_back(std::move(item));
            }
        } else if constexpr (JsonForm::IsShared<T>::value) {
            if (!value.is_object()) return false;
            // An empty object still creates a group, with zero values, whereas null or an absent
            // member leaves the pointer empty. The merge tells these apart: a group merged
            // whenever present would take the zeros.
            out = std::make_shared<typename T::element_type>();
            ReadRecord(value, *out);
        } else if constexpr (JsonForm::Record<T>) {
            if (!value.is_object()) return false;
            ReadRecord(value, out);
        } else {
            // The condition depends on T, so it fails the build only when a field of an
            // unsupported type is actually read.
            static_assert(sizeof(T) == 0, "no JSON form for this field type");
        }
        return true;
    }

    // The record's own Fields list drives the lookup, so unknown members of the document are never
    // visited. `object` must be a JSON object; the callers check that first.
    template <class T>
    void ReadRecord(const Json& object, T& out) {
        auto field = [&](const char* name, auto& member, bool* present = nullptr) {
            const Json* value = FindCaseless(object, name);
            bool taken = value && !value->is_null() && Read(*value, member);
            // Resetting makes the zero rule hold even if the record came in with other values.
            if (!taken) member = std::remove_reference_t<decltype(member)>{};
            // Tells an empty list, which counts as present, from a missing one; the licence group
            // records this in HasLicenseDatas.
            if (present) *present = taken;
        };
        out.Fields(field);
    }
};

}  // namespace

// The values are matched to the struct's fields by position, so both orders must agree. A field
// added at the struct's end without a loader here would stay null.
DefaultConfigAssets DefaultConfigAssets::LoadAll() {
    return {UserConfig::Load(),       VersionConfig::Load(),  RewardFreeConfig::Load(), OfferAdsConfig::Load(),
            InGameConfig::Load(),     EmployeeConfig::Load(), RMechineConfig::Load(),   RHiringConfig::Load(),
            RIndicatorConfig::Load(), GachaConfig::Load(),    RMarketConfig::Load(),    RLicenseConfig::Load(),
            RLayoutConfig::Load(),    RAdConfig::Load()};
}

void RemoteConfigs::InitDefault(const DefaultConfigAssets& assets) {
    UserAlias = assets.User ? assets.User->UserAlias : std::string();
    IsConnectNetwork = assets.User ? assets.User->IsConnectNetwork : false;
    // Each group is replaced by a new object, so pointers taken earlier keep the old values. The
    // type comes from the pointer because inside this class the group names mean the members, not
    // the types. A missing asset reaches the group as null.
    auto make = [](auto& group, const auto& asset) {
        group = std::make_shared<typename std::remove_reference_t<decltype(group)>::element_type>();
        group->InitDefault(asset.get());
    };
    make(RemoteVersionConfig, assets.Version);
    make(RemoteRewardFreeConfig, assets.RewardFree);
    make(RemoteOfferAdsConfig, assets.OfferAds);
    make(RemoteInGameConfig, assets.InGame);
    make(RemoteEmployeeConfig, assets.Employee);
    make(RemoteCheckoutMachineConfig, assets.Mechine);
    make(RemoteHiringConfig, assets.Hiring);
    make(RemoteIndicatorBankConfig, assets.Indicator);
    make(RemoteGachaConfig, assets.Gacha);
    make(RemoteMarketConfig, assets.Market);
    make(RemoteLicenseConfig, assets.License);
    make(RemoteLayoutConfig, assets.Layout);
    make(RemoteAdConfig, assets.Ad);
}

void RemoteConfigs::PushToConfigData(const RemoteConfigs* remote, bool removeConfigDefault) {
    if (!remote || removeConfigDefault) return;
    if (!remote->UserAlias.empty()) UserAlias = remote->UserAlias.substr(0, 64);
    // Has no guard, so a document that leaves the member out sets it to false.
    IsConnectNetwork = remote->IsConnectNetwork;
    auto merge = [](auto& group, const auto& fetched) {
        // A group not yet created starts here from zero values, not from its asset, so InitDefault
        // has to run first if the defaults are to remain under the fetched values.
        if (!group) group = std::make_shared<typename std::remove_reference_t<decltype(group)>::element_type>();
        group->PushToConfigData(fetched.get());
    };
    merge(RemoteVersionConfig, remote->RemoteVersionConfig);
    merge(RemoteRewardFreeConfig, remote->RemoteRewardFreeConfig);
    merge(RemoteOfferAdsConfig, remote->RemoteOfferAdsConfig);
    merge(RemoteInGameConfig, remote->RemoteInGameConfig);
    merge(RemoteEmployeeConfig, remote->RemoteEmployeeConfig);
    merge(RemoteCheckoutMachineConfig, remote->RemoteCheckoutMachineConfig);
    merge(RemoteHiringConfig, remote->RemoteHiringConfig);
    merge(RemoteIndicatorBankConfig, remote->RemoteIndicatorBankConfig);
    merge(RemoteGachaConfig, remote->RemoteGachaConfig);
    merge(RemoteMarketConfig, remote->RemoteMarketConfig);
    merge(RemoteLicenseConfig, remote->RemoteLicenseConfig);
    merge(RemoteLayoutConfig, remote->RemoteLayoutConfig);
    merge(RemoteAdConfig, remote->RemoteAdConfig);
}

// The checks on the raw text come before parsing, and `error` is written only on failure, so a
// successful call leaves its old content.
std::shared_ptr<RemoteConfigs> RemoteConfigs::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<RemoteConfigs> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail("empty");
    if (text.size() > kMaxTextBytes) return fail("larger than " + std::to_string(kMaxTextBytes) + " bytes");
    // A licence entry sits at depth 4 (document, group, list, entry), well within the limit.
    if (NestingDepth(text) > kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth));
    // With exceptions off, bad text yields a discarded value, which has to be tested before any
    // other use.
    Json document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return fail("not valid JSON");
    // A bare number or an array is valid JSON too, but ReadRecord needs an object.
    if (!document.is_object()) return fail("not a JSON object");
    auto configs = std::make_shared<RemoteConfigs>();
    LenientReader().ReadRecord(document, *configs);
    return configs;
}

std::string RemoteConfigs::ToJson() const {
    // The replace handler writes invalid UTF-8 as the replacement character; the default handler
    // would throw, for example on a UserAlias cut at 64 bytes in the middle of a character.
    return JsonForm::Write(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Game::Config
