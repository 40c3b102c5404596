/*
 * Moves component fields between memory and JSON. ReadFieldsInto() and WriteFieldsFrom() go
 * through a list of field descriptions, and the readers here handle numbers, colours and
 * references. A reader that fails returns false and reports the problem under its JSON path to the
 * shared ReadContext, whose strict flag decides how tolerant reading is. The number and colour
 * readers leave their target unchanged on failure, while the reference readers may set theirs to
 * null.
 */
#include "platform/core/fields.h"

#include <algorithm>
#include <limits>

namespace sw {

// Built on the first call, so it does not depend on the order in which static objects are
// initialised. Its isA test accepts any component, which makes this the root of the class checks.
const ClassInfo& Component::StaticClass() {
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = "Component";
        i.isA = [](const Component*) { return true; };
        return i;
    }();
    return info;
}

void Behaviour::Describe(ClassBuilder<Behaviour>&) {}
SW_REGISTER(Behaviour)

bool ToFloat(const Json& j, float& out, double limit) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Lowered to what a float can hold, because the cast below is undefined beyond it. 1e39 is a
    // finite double but is refused here whatever limit the caller gave.
    limit = std::min(limit, static_cast<double>(std::numeric_limits<float>::max()));
    if (!std::isfinite(d) || std::fabs(d) > limit) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadFloat(const Json& j, float& out, ReadContext& c, const std::string& p) {
    if (!j.is_number()) return c.error(p, "expected number"), false;
    // Strict reading uses the tighter limit for authored numbers, so 1e7 is refused there and
    // accepted otherwise.
    if (ToFloat(j, out, c.strict ? kMaxAuthoredNumber : std::numeric_limits<double>::max()))
        return true;
    if (c.strict)
        c.error(p, "number out of range (finite, at most 1e6 either way)");
    else
        c.error(p, "number out of range");
    return false;
}

// An array must supply all n numbers, while an object may name just some of them by the letters in
// keys. With keys "rgba", {"a": 0.5} over (1, 0, 0, 1) gives (1, 0, 0, 0.5). Values collect in tmp
// first, so a failure halfway changes nothing; tmp also limits n to 4.
bool ReadFloats(const Json& j, float* out, int n, const char* keys, ReadContext& c,
                const std::string& p, const char* what) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != n) {
            c.error(p, std::string("expected ") + what + " of " + std::to_string(n) + " numbers");
            return false;
        }
        float tmp[4] = {};
        for (int i = 0; i < n; ++i) {
            if (!j[static_cast<size_t>(i)].is_number()) {
                c.error(p, std::string("expected ") + what);
                return false;
            }
            if (!ReadFloat(j[static_cast<size_t>(i)], tmp[i], c, p + "/" + std::to_string(i)))
                return false;
        }
        for (int i = 0; i < n; ++i) out[i] = tmp[i];
        return true;
    }
    if (j.is_object()) {
        float tmp[4] = {};
        for (int i = 0; i < n; ++i) {
            std::string k(1, keys[i]);
            auto it = j.find(k);
            if (it == j.end()) {
                tmp[i] = out[i];
                continue;
            }
            if (!ReadFloat(*it, tmp[i], c, p + "/" + k)) return false;
        }
        for (int i = 0; i < n; ++i) out[i] = tmp[i];
        return true;
    }
    c.error(p, std::string("expected ") + what);
    return false;
}

static int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool Codec<Color>::read(const Json& j, Color& v, ReadContext& c, const std::string& p) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 and keeps that value when the string has only six digits.
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // Takes two digits per channel, from index 1, 3, 5 and, in the long form, 7. "#ff8000"
            // gives 255/255 = 1, 128/255 = about 0.5, and 0. A bad digit yields a meaningless
            // channel value, which is dropped because ok turns false.
            for (size_t i = 1, k = 0; i + 1 < s.size() + 1 && k < (s.size() - 1) / 2; i += 2, ++k) {
                int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) ok = false;
                ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {ch[0], ch[1], ch[2], ch[3]};
                return true;
            }
        }
        c.error(p, "expected colour \"#rrggbb\" or \"#rrggbbaa\"");
        return false;
    }
    // Three numbers mean an opaque colour, whatever alpha was before. The object form below starts
    // from the current colour instead and keeps the channels it does not name.
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (!ReadFloats(j, f, 3, "rgb", c, p, "colour")) return false;
        v = {f[0], f[1], f[2], 1};
        return true;
    }
    float f[4] = {v.r, v.g, v.b, v.a};
    if (!ReadFloats(j, f, 4, "rgba", c, p, "colour")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool ReadObjectRef(const Json& j, Object*& out, ReadContext& c, const std::string& p) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_number_integer()) return c.error(p, "expected object id or null"), false;
    int64_t id = j.get<int64_t>();
    out = c.objectById(id);
    if (!out) {
        // The id of a component is accepted too and stands for the object that carries it.
        if (Component* comp = c.componentById(id)) {
            out = comp->object();
            return true;
        }
        c.error(p, "dangling reference to id " + std::to_string(id));
        return false;
    }
    return true;
}

// Accepts the id of a component, which must be of the wanted class or derive from it, or the id of
// an object, which is searched for such a component. Component ids are tried first.
bool ReadComponentRef(const Json& j, Component*& out, const ClassInfo& want, ReadContext& c,
                      const std::string& p) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_number_integer()) return c.error(p, "expected " + want.name + " id or null"), false;
    int64_t id = j.get<int64_t>();
    if (Component* comp = c.componentById(id)) {
        if (!comp->classInfo().derivesFrom(want)) {
            c.error(p, "id " + std::to_string(id) + " is a " + comp->classInfo().name + ", not a " +
                           want.name);
            return false;
        }
        out = comp;
        return true;
    }
    if (Object* o = c.objectById(id)) {
        out = o->getComponent(want);
        if (!out) {
            c.error(p,
                    "object id " + std::to_string(id) + " ('" + o->name + "') has no " + want.name);
            return false;
        }
        return true;
    }
    c.error(p, "dangling reference to id " + std::to_string(id));
    return false;
}

// Walks the keys of the JSON rather than the field list, so a field that is not mentioned keeps
// its present value. It goes on after a failure, so one call can report several problems.
bool ReadFieldsInto(void* owner, const std::vector<const FieldDesc*>& fields, const Json& j,
                    ReadContext& c, const std::string& p) {
    if (!j.is_object()) return c.error(p, "expected object"), false;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldDesc* f = nullptr;
        for (const FieldDesc* d : fields)
            if (it.key() == d->name) {
                f = d;
                break;
            }
        if (!f) {
            // Unknown keys are an error only in strict reading; otherwise they are skipped.
            if (c.strict) {
                c.error(p + "/" + it.key(), "unknown field");
                ok = false;
            }
            continue;
        }
        // The read stands to the left of && on purpose: the other way round, the first failure
        // would keep the remaining fields from being read.
        ok = f->read(owner, it.value(), c, p + "/" + it.key()) && ok;
    }
    return ok;
}

void WriteFieldsFrom(const void* owner, const std::vector<const FieldDesc*>& fields, Json& j,
                     WriteContext& c) {
    // Replaces whatever j held, and makes an empty field list come out as an empty object rather
    // than null.
    j = Json::object();
    for (const FieldDesc* f : fields) {
        Json v;
        f->write(owner, v, c);
        j[f->name] = std::move(v);
    }
}

}  // namespace sw
