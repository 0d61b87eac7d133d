/*
 * Appends analytics, crash and attribution calls to one file as JSON lines. Each recording method
 * first asks whether writing is allowed, then builds its parameter object and passes the text on
 * to be written. The file is opened at the first write and stays open; its size is counted in
 * memory from then on, to decide when to rotate.
 */
#include "engine/online/journal.h"

#include <cmath>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace engine::online {

namespace {

// Indent -1 keeps the text on a single line, which the one-event-per-line format needs; the
// default error handler would throw on text that is not UTF-8.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(const EventParameter::Value& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    const double number = std::get<double>(value);
    return std::isfinite(number) ? Json(number) : Json(nullptr);
}

Json Object(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    Json params = Json::object();
    for (auto& [key, value] : entries) params[std::string(key)] = std::string(value);
    return params;
}

}  // namespace

Journal::Journal(std::filesystem::path file, const Settings& settings, std::uintmax_t rotateBytes)
    : _file(std::move(file)), _settings(settings), _rotateBytes(rotateBytes) {}

Journal::~Journal() = default;

// Read anew for each event, so a changed setting counts from the next one; a setting never stored
// reads as 0 and blocks writing.
bool Journal::IsWriting() const { return _collection && !_consentDenied && _settings.GetInt(kPrivacyKey, 0) == 1; }

void Journal::Start(std::function<void(bool)> done) {
    if (done) done(true);
}

void Journal::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (!IsWriting()) return;
    Json params = Json::object();
    // When a key comes twice, the later value wins.
    for (const EventParameter& p : parameters) params[p.key] = ToJson(p.value);
    Write(name, Dump(params));
}

void Journal::SetUserProperty(std::string_view key, std::string_view value) {
    if (IsWriting()) Write("user_property", Dump(Object({{key, value}})));
}
void Journal::SetUserId(std::string_view id) {
    if (IsWriting()) Write("user_id", Dump(Object({{"id", id}})));
}

void Journal::Reset() {
    // Closed first, or later events would go on into the removed file; the next write opens a new
    // one. Removal errors are ignored, as either file may not exist.
    _out.close();
    _size = 0;
    std::error_code error;
    std::filesystem::remove(_file, error);
    std::filesystem::remove(std::filesystem::path(_file) += ".1", error);
}

void Journal::WriteLine(std::string_view line) {
    if (IsWriting()) Write("crash_log", Dump(Object({{"line", line}})));
}
void Journal::SetKey(std::string_view key, std::string_view value) {
    if (IsWriting()) Write("crash_key", Dump(Object({{"key", key}, {"value", value}})));
}
void Journal::RecordError(std::string_view message) {
    if (IsWriting()) Write("crash_error", Dump(Object({{"message", message}})));
}

// Must come before the attribution start, which reports through this listener and is silent
// without it.
void Journal::Initialize(const std::string&, const std::string&, AttributionListener listener) {
    _listener = std::move(listener);
}

void Journal::SetCustomerUserId(const std::string& id) {
    if (IsWriting()) Write("attribution_user_id", Dump(Object({{"id", id}})));
}

void Journal::Start() {
    // A local install always comes from nowhere in particular.
    if (_listener.onConversionDataSuccess) _listener.onConversionDataSuccess(R"({"media_source":"organic"})");
}

void Journal::LogEvent(const std::string& name, const TextParameters& parameters) {
    if (!IsWriting()) return;
    Json params = Json::object();
    for (auto& [key, value] : parameters) params[key] = value;
    Write(name, Dump(params));
}

void Journal::LogAdRevenue(const AdRevenue& revenue) {
    if (!IsWriting()) return;
    Json params = Json::object();
    params["monetization_network"] = revenue.monetizationNetwork;
    params["mediation_network"] = revenue.mediationNetwork;
    params["revenue"] = std::isfinite(revenue.revenue) ? Json(revenue.revenue) : Json(nullptr);
    params["currency"] = revenue.currency;
    // Added last, so an extra parameter named like a field above, such as "currency", replaces it.
    for (auto& [key, value] : revenue.parameters) params[key] = value;
    Write("ad_revenue", Dump(params));
}

// Measures the file before opening it for append, so lines from earlier runs count towards the
// rotation limit; a file that cannot be measured counts as 0.
bool Journal::Open() {
    if (_out.is_open()) return true;
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;
    _out.open(_file, std::ios::binary | std::ios::app);
    return _out.is_open();
}

void Journal::Write(std::string_view name, const std::string& params) {
    // Dumped as a JSON string, so quotes and control characters in the name are escaped.
    std::string line = Dump(Json(std::string(name)));
    line = "{\"event\":" + line + ",\"params\":" + params + "}\n";
    if (_out.is_open() || std::filesystem::exists(_file)) {
        // Rotates before the line that would pass the limit: with a limit of 100 and 80 bytes
        // written, a line of 20 still fits, while one of 30 starts a new file. An empty file is
        // never rotated, so a line longer than the limit is still written.
        if (Open() && _size > 0 && _size + line.size() > _rotateBytes) {
            _out.close();
            std::error_code error;
            // If the rename fails, the old file is reopened below and keeps growing.
            std::filesystem::rename(_file, std::filesystem::path(_file) += ".1", error);
            if (error) CurrentLog().Warning("analytics journal not rotated: {}", error.message());
        }
    }
    // Reopens after a rotation, which also measures the size again. Flushing each line hands it to
    // the system before the call returns.
    if (!Open() || !_out.write(line.data(), std::streamsize(line.size())).flush()) {
        if (!_failed) CurrentLog().Warning("analytics journal cannot be written: {}", _file.string());
        _failed = true;
        // Closed so that the next event tries a fresh open; the flag limits the warning to one per
        // run of failures, since a successful write clears it.
        _out.close();
        return;
    }
    _failed = false;
    _size += line.size();
}

}  // namespace engine::online
