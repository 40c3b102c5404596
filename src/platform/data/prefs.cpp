/*
 * Holds typed values in one map shared by the whole process, filled from disk on first use and
 * written back only by Save. Getters and setters go through Loaded, which reads the file once, so
 * callers need no Load first. Reading parses the text into a separate store and moves it into the
 * shared one only after the file as a whole was accepted. Writing splits the same map into one
 * JSON object per type, the layout the reader expects back.
 */
#include "platform/data/prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace sw {

namespace {

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

constexpr const char* kFileName = "prefs.json";
constexpr int kVersion = 1;

struct State {
    // Kept apart from "the map is empty": a missing or unreadable file also sets it, so the disk
    // is not tried again on every access.
    bool loaded = false;
    Store values;
};

State& S() {
    static State s;
    return s;
}

// JSON has no NaN or infinity, so those floats are written as strings.
Json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // Every float is exact as a double, so FloatFromJson narrows back to the same value.
    return static_cast<double>(f);
}

// Inverse of FloatToJson. A whole number such as 3 is accepted and becomes 3.0f; any other string
// or type gives nothing.
std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) {
        double d = j.get<double>();
        // Checked while still a double, since narrowing an out-of-range value is undefined: 1e39
        // is past the float maximum of about 3.4e38 and gives nothing.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// The file keeps one section per type so an int never comes back as a float or the reverse.
Json ToJson(const Store& values) {
    // Made as objects from the start: a default Json is null, and an empty section written as null
    // would make FromJson refuse the whole file.
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            floats[key] = FloatToJson(*f);
        else
            strings[key] = std::get<std::string>(value);
    }
    return Json{{"version", kVersion}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
}

// Returns an error text when the file as a whole is not a store (`out` is then to be
// dropped). A single entry that does not read loses that entry alone, reported in `dropped`.
std::string FromJson(const Json& root, Store& out, std::vector<std::string>& dropped) {
    if (!root.is_object()) return "top level is not an object";
    // A file without a version is accepted; a version of 2, or the string "1", is refused.
    if (auto v = root.find("version"); v != root.end() && *v != kVersion)
        return "unknown version " + v->dump();
    // All three sections are checked before any entry is read. A missing section is fine and
    // simply adds nothing.
    for (const char* name : {"ints", "floats", "strings"})
        if (auto it = root.find(name); it != root.end() && !it->is_object())
            return std::string(name) + " is not an object";

    auto section = [&](const char* name, auto&& parse) {
        auto it = root.find(name);
        if (it == root.end()) return;
        for (const auto& [key, value] : it->items()) {
            std::optional<Value> parsed = parse(value);
            if (!parsed)
                dropped.push_back(std::string(name) + "." + key + " has the wrong type");
            else if (!out.emplace(key, std::move(*parsed)).second)
                dropped.push_back("key " + key + " appears twice; the first is kept");
        }
    };

    section("ints", [](const Json& j) -> std::optional<Value> {
        if (!j.is_number_integer()) return std::nullopt;
        // The parser stores non-negative literals as unsigned 64-bit. Read as signed,
        // 18446744073709551615 would become -1 and pass the range check below; here it is dropped,
        // as is 2147483648.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(i);
    });
    section("floats", [](const Json& j) -> std::optional<Value> {
        if (auto f = FloatFromJson(j)) return *f;
        return std::nullopt;
    });
    section("strings", [](const Json& j) -> std::optional<Value> {
        if (!j.is_string()) return std::nullopt;
        return j.get<std::string>();
    });
    return {};
}

void LoadInto(State& s) {
    s.values.clear();
    // Set before anything can fail. Each early return below therefore leaves a loaded, empty
    // store.
    s.loaded = true;
    std::string path = files::DataPath(kFileName);
    if (path.empty() || !files::Exists(path)) return;

    std::string text, err;
    if (!files::ReadWhole(path, text, files::kMaxRecordBytes)) {
        log::Warn("prefs: cannot read " + path + ", starting empty");
        return;
    }
    Json root;
    if (!json::Parse(text, root, &err)) {
        log::Warn("prefs: " + path + " is not valid JSON (" + err + "), starting empty");
        return;
    }
    Store parsed;
    std::vector<std::string> dropped;
    if (err = FromJson(root, parsed, dropped); !err.empty()) {
        log::Warn("prefs: " + path + ": " + err + ", starting empty");
        return;
    }
    for (const std::string& d : dropped) log::Warn("prefs: " + path + ": " + d + "; dropped");
    s.values = std::move(parsed);
}

State& Loaded() {
    State& s = S();
    if (!s.loaded) LoadInto(s);
    return s;
}

// Null when the key is absent or holds another type. The pointer leads into the map, so it must be
// used before the entry is changed, erased or reloaded.
template <typename T>
const T* Find(std::string_view key) {
    Store& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Replaces the value together with its type: SetInt on a key that held a float makes GetFloat
// return its default from then on.
void Put(std::string_view key, Value value) {
    Store& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

}  // namespace

std::optional<int> Prefs::FindInt(std::string_view key) {
    const int* v = Find<int>(key);
    return v ? std::optional<int>(*v) : std::nullopt;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// True whatever the type, so a getter of another type may still return its default for this key.
bool Prefs::HasKey(std::string_view key) {
    Store& values = Loaded().values;
    return values.find(key) != values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    Store& values = Loaded().values;
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void Prefs::DeleteAll() {
    // Loaded comes first so that the flag is set; clearing a store not yet read would let the next
    // access bring the old entries back from disk.
    Loaded().values.clear();
}

bool Prefs::Save() {
    // Loads first if nothing has been accessed yet, so an early Save writes the file's entries
    // back instead of an empty store.
    State& s = Loaded();
    std::string path = files::DataPath(kFileName);
    if (path.empty()) return false;
    std::string text = ToJson(s.values).dump(2, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    if (!files::WriteAtomic(path, text)) {
        log::Error("prefs: save failed, changes kept in memory");
        return false;
    }
    return true;
}

void Prefs::Load() {
    // Skips the check in Loaded, so the file is read even when the store is already filled.
    LoadInto(S());
}

void Prefs::Reset() {
    State& s = S();
    s.values.clear();
    s.loaded = false;
}

}  // namespace sw
