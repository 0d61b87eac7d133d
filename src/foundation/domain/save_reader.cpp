// Reads the save file's text into GameData by the records' field lists, refusing anything of the wrong shape.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/storage/json.h"
#include "foundation/domain/save_file.h"

namespace Game::Domain {

namespace {

using engine::Json;

// Nesting no save reaches: the records go five levels deep.
constexpr int kMaxDepth = 32;
// JSON values in one file, bounding what a hostile file can make the parser build.
constexpr std::size_t kMaxValues = 4u << 20;

// A refusal by the checks here is thrown as this type. The nested reads catch it and rethrow it
// with their key or index in front, so the message grows into a path on its way out, such as
// "ShelfModels: [2] ShelfRacksModel: [0] ProductCount: expected a whole number, found a text".
class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const char* KindOf(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    return "an object";
}

[[noreturn]] void Wrong(const Json& j, const char* expected) {
    throw ShapeError(std::string("expected ") + expected + ", found " + KindOf(j));
}

std::int32_t ReadInt(const Json& j) {
    // The parser stores non-negative whole numbers as unsigned, so they are compared as unsigned
    // first: 18446744073709551615 turned into a signed 64-bit value would become -1 and pass the
    // range test below.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<std::int32_t>::max())) throw ShapeError("whole number out of range");
        return std::int32_t(v);
    }
    // A number written with a point or an exponent is stored as floating point and refused here,
    // even 3.0.
    if (!j.is_number_integer()) Wrong(j, "a whole number");
    auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw ShapeError("whole number out of range");
    return std::int32_t(v);
}

double ReadDouble(const Json& j) {
    if (!j.is_number()) Wrong(j, "a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) throw ShapeError("number out of range");
    return v;
}

// The visitor that a record's Fields() calls for its fields. The field's type picks the Read
// overload, and records inside records come back through Record. It holds the JSON object by
// reference, so that must outlive it.
class Reader {
public:
    explicit Reader(const Json& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, T& field) {
        auto it = _object.find(key);
        // A missing key leaves the field at the default its record was built with. Null is not
        // missing: it goes on to Read, which refuses it for types that have no null.
        if (it == _object.end()) return;
        try {
            Read(*it, field);
        } catch (const ShapeError& e) {
            throw ShapeError(std::string(key) + ": " + e.what());
        }
    }

    template <class R>
    static void Record(const Json& j, R& record) {
        if (!j.is_object()) Wrong(j, "an object");
        Reader reader(j);
        R::Fields(record, reader);
        if constexpr (std::is_base_of_v<Core::Observable, R>) {  // kept, so that a save reads back as it was
            // IsChanged is not in Fields(), so it is read here under the key the writer adds after
            // the fields. When the key is missing, this stays false and the record is left alone.
            bool changed = false;
            reader("IsChanged", changed);
            if (changed) record.SetChanged();
        }
    }

private:
    static void Read(const Json& j, bool& v) {
        if (!j.is_boolean()) Wrong(j, "true or false");
        v = j.get<bool>();
    }
    static void Read(const Json& j, int& v) { v = ReadInt(j); }
    static void Read(const Json& j, double& v) { v = ReadDouble(j); }
    static void Read(const Json& j, float& v) {
        // Checked as a double before narrowing. The bound lies halfway between the largest float,
        // 0x1.fffffep127, and 2^128, so a value just above the largest float still rounds down to
        // it and is accepted.
        double d = ReadDouble(j);
        // From here on a float rounds to infinity.
        if (std::abs(d) >= 0x1.ffffffp127) throw ShapeError("number out of range");
        v = float(d);
    }
    // A null text reads as empty.
    static void Read(const Json& j, std::string& v) {
        if (j.is_null()) return v.clear();
        if (!j.is_string()) Wrong(j, "a text");
        v = j.get_ref<const std::string&>();
    }
    static void Read(const Json& j, Money& m) {
        if (!j.is_object()) Wrong(j, "an object");
        int dollar = 0, cent = 0;
        Reader reader(j);
        reader("Cent", cent);
        reader("Dollar", dollar);
        m = Money::FromParts(dollar, cent);
    }
    static void Read(const Json& j, CounterTable& table) {
        if (!j.is_object()) Wrong(j, "an object");
        table.Clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                table.Set(it.key(), ReadDouble(it.value()));
            } catch (const ShapeError& e) {
                throw ShapeError(it.key() + ": " + e.what());
            }
        }
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Read(const Json& j, E& v) { v = E(ReadInt(j)); }
    template <class T>
    static void Read(const Json& j, std::optional<T>& v) {
        // Null empties the optional, which keeps a null list apart from an empty one.
        if (j.is_null()) return v.reset();
        Read(j, v.emplace());
    }
    template <class R>
    static void Read(const Json& j, std::shared_ptr<R>& v) {
        if (j.is_null()) return v.reset();
        auto record = std::make_shared<R>();
        Record(j, *record);
        v = std::move(record);
    }
    // Elements are never null: every list the game writes holds values.
    template <class T>
    static void Read(const Json& j, std::vector<T>& list) {
        if (!j.is_array()) Wrong(j, "a list");
        if (j.size() > kMaxListLength) throw ShapeError("list too long");
        list.clear();
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                // Refused before Read sees it, since the shared_ptr and text overloads would
                // accept a null. Each() dereferences the entries without a test and relies on
                // this.
                if (j[i].is_null()) Wrong(j[i], "a value");
                Read(j[i], list.emplace_back());
            } catch (const ShapeError& e) {
                throw ShapeError("[" + std::to_string(i) + "] " + e.what());
            }
        }
    }
    // optional, shared_ptr and vector are classes too, but their overloads are more specialised
    // and win, so this one is left with the plain records.
    template <class R>
    requires std::is_class_v<R>
    static void Read(const Json& j, R& record) { Record(j, record); }

    const Json& _object;
};

// Refuses what no save holds before the records are read: too deep, too many values.
Json Parse(std::string_view text) {
    std::size_t values = 0;
    // The parser calls this at keys, at plain values and at both the start and the end of an
    // object or list, so {"a": 1} adds 4 to the count. Throwing stops the parse at once; returning
    // true keeps the element.
    Json::parser_callback_t guard = [&values](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw ShapeError("nested too deep");
        if (++values > kMaxValues) throw ShapeError("too many values");
        return true;
    };
    return Json::parse(text, guard);
}

template <class T, class F>
void Each(const RecordList<T>& list, F f) {
    if (list)
        for (const auto& record : *list) f(*record);
}

template <class T>
void CheckSize(const RecordList<T>& list, std::size_t max, const char* what) {
    if (list && list->size() > max) throw ShapeError(std::string(what) + ": more than any store holds");
}

}  // namespace

SaveReadResult ReadGameData(std::string_view text) {
    SaveReadResult result;
    try {
        if (text.size() > kMaxSaveBytes) throw ShapeError("larger than any save");
        Json root = Parse(text);
        // Built in a local and moved into the result as the last step, so a failure halfway never
        // hands out partly read data.
        auto data = std::make_unique<GameData>();
        Reader::Record(root, *data);
        CheckSize(data->ShelfModels, kMaxPlacedRecords, "ShelfModels");
        CheckSize(data->ProductBoxModels, kMaxPlacedRecords, "ProductBoxModels");
        CheckSize(data->DecorationItemModels, kMaxPlacedRecords, "DecorationItemModels");
        Each(data->ShelfModels,
             [](const ShelfModel& s) { CheckSize(s.ShelfRacksModel, kMaxRacksPerShelf, "ShelfRacksModel"); });
        // A box without a Type key keeps the default, kProductBoxType, and passes.
        Each(data->ProductBoxModels, [](const ProductBoxModel& box) {
            if (box.Type != ProductBoxModel::kProductBoxType)
                throw ShapeError("ProductBoxModels: a box of another kind");
        });
        result.mended = MendImpossibleValues(*data, &result.firstMend);
        result.data = std::move(data);
    } catch (const std::exception& e) {  // the parser's errors and ours
        result.data.reset();
        result.error = e.what();
    }
    return result;
}

}  // namespace Game::Domain
