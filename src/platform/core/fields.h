// Declaring fields and operations, and reading and writing field values as JSON.
//
//   void Step::Describe(ClassBuilder<Step>& c) {
//       c.base<Behaviour>();
//       c.field<&Step::_input>("_input");
//       c.op<&Step::StepCompleted>("StepCompleted");
//   }
//   SW_REGISTER(Step)
//
// Plain records (save data) declare `static void Describe(RecordBuilder<T>&)` the same way.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/classinfo.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace sw {

// Converts typed C++ values to and from JSON, and builds the tables that let generic code do the
// same for an object it holds only as a void pointer. The compiler picks a Codec specialisation by
// value type, with Enable as the slot for conditions; a field type that matches none does not
// compile. The builders passed to a type's Describe turn member pointers into FieldDesc entries
// that call the matching codec, so lists and records nest by codecs calling codecs. A component's
// table is built on the first StaticClass call, which SW_REGISTER forces during static
// initialisation; a record's is built on first use.
template <class V, class Enable = void>
struct Codec;

// Authored numbers stay within this size: nothing in a level or a screen comes near it, and
// larger ones overflow on their way to pixels and whole numbers.
inline constexpr double kMaxAuthoredNumber = 1e6;

// A JSON number as a float, or false for anything else: not a number, not finite, or larger
// than `limit` either way (larger than a float can hold, at most).
bool ToFloat(const Json& j, float& out, double limit);
// The same for the numbers a reader takes: authored data (strict) is held to
// kMaxAuthoredNumber, records only to what a float holds. Logs the problem at p.
bool ReadFloat(const Json& j, float& out, ReadContext& c, const std::string& p);

// ---- scalars ----

template <>
struct Codec<bool> {
    static std::string name() { return "bool"; }
    static bool read(const Json& j, bool& v, ReadContext& c, const std::string& p) {
        // The comma operator drops whatever error() gives back and returns false, so reporting and
        // failing fit in one statement. v is left as it was.
        if (!j.is_boolean()) return c.error(p, "expected bool"), false;
        v = j.get<bool>();
        return true;
    }
    static void write(const bool& v, Json& j, WriteContext&) { j = v; }
};

// bool also counts as integral, so it is excluded here and keeps its own codec, which insists on a
// JSON boolean rather than 0 or 1.
template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string name() { return "int"; }
    static bool read(const Json& j, I& v, ReadContext& c, const std::string& p) {
        using Limits = std::numeric_limits<I>;
        // This test has to come first: is_number_integer() is also true for unsigned values, and
        // reading one above the int64 maximum as int64_t would turn it negative. Parsed literals
        // such as 5 arrive here, and -5 goes to the next branch.
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(Limits::max())) return OutOfRange(c, p);
            v = static_cast<I>(u);
            return true;
        }
        if (j.is_number_integer()) {
            const int64_t n = j.get<int64_t>();
            if (!InRange(n)) return OutOfRange(c, p);
            v = static_cast<I>(n);
            return true;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            // A whole number written as a float is accepted, so 3.0 reads as 3, while 3.5 falls
            // through to "expected int". The 9.2e18 ceiling is needed because the int64 maximum
            // rounds up to 2^63 as a double: 2^63 itself would pass the comparison with max and
            // then not fit the cast.
            if (std::isfinite(d) && std::floor(d) == d) {
                // Whole numbers beyond the type do not wrap round into it.
                if (!(d >= static_cast<double>(Limits::min()) &&
                      d <= static_cast<double>(Limits::max()) && std::fabs(d) < 9.2e18))
                    return OutOfRange(c, p);
                v = static_cast<I>(d);
                return true;
            }
        }
        c.error(p, "expected int");
        return false;
    }
    static void write(const I& v, Json& j, WriteContext&) { j = static_cast<int64_t>(v); }

  private:
    // Split by signedness because a signed and an unsigned limit cannot be compared directly. For
    // uint8_t, -1 fails on n >= 0 before the cast could make it huge, and 300 fails against 255.
    static bool InRange(int64_t n) {
        using Limits = std::numeric_limits<I>;
        if constexpr (std::is_signed_v<I>)
            return n >= static_cast<int64_t>(Limits::min()) &&
                   n <= static_cast<int64_t>(Limits::max());
        else
            return n >= 0 && static_cast<uint64_t>(n) <= static_cast<uint64_t>(Limits::max());
    }
    // Returns false itself, so callers can report and fail with a single return.
    static bool OutOfRange(ReadContext& c, const std::string& p) {
        c.error(p, "int out of range");
        return false;
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string name() { return "enum"; }
    static bool read(const Json& j, E& v, ReadContext& c, const std::string& p) {
        // Stricter than the integer codec it hands over to: 2.0 is refused here although an int
        // field would take it.
        if (!j.is_number_integer()) return c.error(p, "expected enum number"), false;
        // Reading through the underlying type applies that type's range, so an enum based on
        // uint8_t refuses 300 instead of wrapping to 44.
        std::underlying_type_t<E> n{};
        if (!Codec<std::underlying_type_t<E>>::read(j, n, c, p)) return false;
        v = static_cast<E>(n);
        return true;
    }
    static void write(const E& v, Json& j, WriteContext&) { j = static_cast<int64_t>(v); }
};

template <class F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string name() { return "float"; }
    static bool read(const Json& j, F& v, ReadContext& c, const std::string& p) {
        // The value passes through a float whatever F is, so a double field is read with float
        // precision: 0.1 becomes the float nearest to it.
        float f = 0;
        if (!ReadFloat(j, f, c, p)) return false;
        v = static_cast<F>(f);
        return true;
    }
    static void write(const F& v, Json& j, WriteContext&) {
        // Non-finite numbers have no JSON form; a save must still parse.
        j = std::isfinite(v) ? static_cast<double>(v) : 0.0;
    }
};

template <>
struct Codec<std::string> {
    static std::string name() { return "string"; }
    static bool read(const Json& j, std::string& v, ReadContext& c, const std::string& p) {
        // Null counts as an empty string and succeeds. Writing does not mirror this: an empty
        // string is written as "", not null.
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_string()) return c.error(p, "expected string"), false;
        v = j.get<std::string>();
        return true;
    }
    static void write(const std::string& v, Json& j, WriteContext&) { j = v; }
};

bool ReadFloats(const Json& j, float* out, int n, const char* keys, ReadContext& c,
                const std::string& p, const char* what);

template <>
struct Codec<Vec2> {
    static std::string name() { return "vec2"; }
    static bool read(const Json& j, Vec2& v, ReadContext& c, const std::string& p) {
        // Starts from the current components, so one that ReadFloats leaves alone keeps its value.
        // v is assigned only after success, so a failed read cannot leave it half changed.
        float f[2] = {v.x, v.y};
        if (!ReadFloats(j, f, 2, "xy", c, p, "vec2")) return false;
        v = {f[0], f[1]};
        return true;
    }
    static void write(const Vec2& v, Json& j, WriteContext&) { j = Json::array({v.x, v.y}); }
};

template <>
struct Codec<Vec3> {
    static std::string name() { return "vec3"; }
    static bool read(const Json& j, Vec3& v, ReadContext& c, const std::string& p) {
        float f[3] = {v.x, v.y, v.z};
        if (!ReadFloats(j, f, 3, "xyz", c, p, "vec3")) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static void write(const Vec3& v, Json& j, WriteContext&) { j = Json::array({v.x, v.y, v.z}); }
};

// Colours are [r, g, b, a] in 0..1, [r, g, b], or "#rrggbb" / "#rrggbbaa".
template <>
struct Codec<Color> {
    static std::string name() { return "color"; }
    static bool read(const Json& j, Color& v, ReadContext& c, const std::string& p);
    static void write(const Color& v, Json& j, WriteContext&) {
        j = Json::array({v.r, v.g, v.b, v.a});
    }
};

// ---- references ----

bool ReadObjectRef(const Json& j, Object*& out, ReadContext& c, const std::string& p);
// On success `out` has to be null or an instance of `want`, because Codec<Ref<T>> then casts it
// down to T without a check of its own.
bool ReadComponentRef(const Json& j, Component*& out, const ClassInfo& want, ReadContext& c,
                      const std::string& p);

template <>
struct Codec<Ref<Object>> {
    static std::string name() { return "object"; }
    static bool read(const Json& j, Ref<Object>& v, ReadContext& c, const std::string& p) {
        Object* o = nullptr;
        // A failed read returns before reset(), so the old reference stays. Success with o still
        // null clears it.
        if (!ReadObjectRef(j, o, c, p)) return false;
        v.reset(o);
        return true;
    }
    static void write(const Ref<Object>& v, Json& j, WriteContext& c) {
        // Id 0 stands for no object and is written as null.
        int64_t id = c.idOfObject(v.get());
        j = id ? Json(id) : Json(nullptr);
    }
};

// Covers references to Component and classes derived from it; Ref<Object> has the separate codec
// above, which looks up objects instead.
template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string name() { return T::StaticClass().name; }
    static bool read(const Json& j, Ref<T>& v, ReadContext& c, const std::string& p) {
        Component* comp = nullptr;
        if (!ReadComponentRef(j, comp, T::StaticClass(), c, p)) return false;
        // The downcast is unchecked and relies on the class passed as `want` in the call before
        // it.
        v.reset(static_cast<T*>(comp));
        return true;
    }
    static void write(const Ref<T>& v, Json& j, WriteContext& c) {
        int64_t id = c.idOfComponent(v.get());
        j = id ? Json(id) : Json(nullptr);
    }
};

// ---- arrays ----

template <class E>
struct Codec<std::vector<E>> {
    static std::string name() { return Codec<E>::name() + "[]"; }
    static bool read(const Json& j, std::vector<E>& v, ReadContext& c, const std::string& p) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) return c.error(p, "expected array"), false;
        // Elements are read into a separate list that replaces v only if all of them succeed, so
        // one bad element leaves the whole old list in place.
        std::vector<E> out(j.size());
        bool ok = true;
        // The read stands to the left of && so that it still runs after an earlier failure and
        // later problems are reported too. With p "/a", the list [1, "x", "y"] read as ints
        // reports "/a/1" and "/a/2".
        for (size_t i = 0; i < j.size(); ++i)
            ok = Codec<E>::read(j[i], out[i], c, p + "/" + std::to_string(i)) && ok;
        if (ok) v = std::move(out);
        return ok;
    }
    static void write(const std::vector<E>& v, Json& j, WriteContext& c) {
        // Set before the loop so that an empty list is written as [] rather than null.
        j = Json::array();
        for (const E& e : v) {
            Json x;
            Codec<E>::write(e, x, c);
            j.push_back(std::move(x));
        }
    }
};

// std::vector<bool> hands out proxies, not bool&, so the general list codec cannot read into
// it; bool lists need their own.
template <>
struct Codec<std::vector<bool>> {
    static std::string name() { return "bool[]"; }
    static bool read(const Json& j, std::vector<bool>& v, ReadContext& c, const std::string& p) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) return c.error(p, "expected array"), false;
        std::vector<bool> out(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            // A real bool gives the codec something to bind its reference to; the result is then
            // copied into the packed element.
            bool b = false;
            ok = Codec<bool>::read(j[i], b, c, p + "/" + std::to_string(i)) && ok;
            out[i] = b;
        }
        if (ok) v = std::move(out);
        return ok;
    }
    static void write(const std::vector<bool>& v, Json& j, WriteContext&) {
        j = Json::array();
        for (bool b : v) j.push_back(b);
    }
};

// ---- records and classes ----

template <class T, class Root>
class FieldsBuilder {
  public:
    explicit FieldsBuilder(std::vector<FieldDesc>& out) : out_(out) {}

    // M is a template argument, so the lambdas know the member without capturing anything. The
    // table keeps the order of the field() calls.
    template <auto M>
    FieldsBuilder& field(const char* name) {
        using F = std::remove_reference_t<decltype(std::declval<T&>().*M)>;
        // The address of name() is stored, not its result. Calling it here would run StaticClass()
        // for referenced classes, and a class holding a Ref to its own type would re-enter its own
        // static initialiser.
        out_.push_back(FieldDesc{
            name, &Codec<F>::name,
            [](void* o, const Json& j, ReadContext& c, const std::string& p) {
                // The void pointer must have been made from a Root*, so it is cast back to Root
                // first and only then down to T. With multiple inheritance the two addresses can
                // differ, and a direct cast to T would miss the member.
                return Codec<F>::read(j, static_cast<T*>(static_cast<Root*>(o))->*M, c, p);
            },
            [](const void* o, Json& j, WriteContext& c) {
                Codec<F>::write(static_cast<const T*>(static_cast<const Root*>(o))->*M, j, c);
            }});
        return *this;
    }

  private:
    std::vector<FieldDesc>& out_;
};

// A record is its own Root, so its fields take a plain pointer to the record, whereas component
// fields take a pointer to the Component part.
template <class T>
using RecordBuilder = FieldsBuilder<T, T>;

template <class T>
class ClassBuilder : public FieldsBuilder<T, Component> {
  public:
    explicit ClassBuilder(ClassInfo& info)
        : FieldsBuilder<T, Component>(info.fields), info_(info) {}

    // Asking for B::StaticClass() builds and registers B on the spot if that has not happened yet,
    // so static initialisation order between the two .cpp files does not matter.
    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = &B::StaticClass();
        return *this;
    }

    template <auto M>
    ClassBuilder& op(const char* name) {
        // Handlers callable with an int receive the argument; for the others the stored function
        // accepts it and drops it, so callers can use one signature. The last value in OpDesc
        // records which kind it is.
        if constexpr (std::is_invocable_v<decltype(M), T*, int>) {
            info_.ops.push_back(OpDesc{
                name, [](Component* self, int arg) { (static_cast<T*>(self)->*M)(arg); }, true});
        } else {
            info_.ops.push_back(
                OpDesc{name, [](Component* self, int) { (static_cast<T*>(self)->*M)(); }, false});
        }
        return *this;
    }

    // Hides the inherited field() to return ClassBuilder&, so that op() or base() can follow in
    // the same chain.
    template <auto M>
    ClassBuilder& field(const char* name) {
        FieldsBuilder<T, Component>::template field<M>(name);
        return *this;
    }

  private:
    ClassInfo& info_;
};

template <class T>
struct RecordFields {
    static const std::vector<FieldDesc>& get() {
        // Built once and never changed afterwards, which keeps the addresses of its entries valid
        // for the pointers that the record codec hands out.
        static const std::vector<FieldDesc> fields = [] {
            std::vector<FieldDesc> f;
            RecordBuilder<T> b(f);
            T::Describe(b);
            return f;
        }();
        return fields;
    }
};

// `owner` must point to the Root type the descriptors were built with: the record itself for
// records, the Component part for components.
bool ReadFieldsInto(void* owner, const std::vector<const FieldDesc*>& fields, const Json& j,
                    ReadContext& c, const std::string& p);
void WriteFieldsFrom(const void* owner, const std::vector<const FieldDesc*>& fields, Json& j,
                     WriteContext& c);

// Tells whether U::Describe accepts a RecordBuilder<U>&. The literal 0 prefers the int overload;
// if its return type does not compile, the variadic one gives false. A Describe that takes
// ClassBuilder<U>& does not match, since a base builder cannot bind to a derived reference.
template <class T>
struct HasDescribe {
    template <class U>
    static auto test(int)
        -> decltype(U::Describe(std::declval<RecordBuilder<U>&>()), std::true_type{});
    template <class>
    static std::false_type test(...);
    static constexpr bool value = decltype(test<T>(0))::value;
};

template <class T>
struct Codec<T, std::enable_if_t<HasDescribe<T>::value && !std::is_base_of_v<Component, T>>> {
    static std::string name() { return "record"; }
    // Makes a new list of pointers on each call, in declaration order; the descriptors themselves
    // stay in RecordFields<T>.
    static std::vector<const FieldDesc*> fields() {
        std::vector<const FieldDesc*> out;
        for (const auto& f : RecordFields<T>::get()) out.push_back(&f);
        return out;
    }
    // Fields are read straight into v, without the temporary copy that the list codecs use.
    static bool read(const Json& j, T& v, ReadContext& c, const std::string& p) {
        return ReadFieldsInto(&v, fields(), j, c, p);
    }
    static void write(const T& v, Json& j, WriteContext& c) { WriteFieldsFrom(&v, fields(), j, c); }
};

namespace detail {
// Meant to run once per T, which the static in SW_REGISTER's StaticClass() ensures. `info` is
// static, so its address stays valid for the registry, but a second call would append the same
// fields and ops again.
template <class T>
const ClassInfo& BuildClass(const char* name) {
    static ClassInfo info;
    info.name = name;
    // An abstract class cannot be created with new, so `create` keeps its default for it.
    if constexpr (!std::is_abstract_v<T>)
        info.create = [] { return static_cast<Component*>(new T); };
    // True for classes derived from T as well, and false for a null pointer.
    info.isA = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    // Named through T, the handler is Behaviour's own unless T or a base between overrides it.
    if constexpr (std::is_base_of_v<Behaviour, T>)
        info.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    // Describe runs before the registry gets `info`, so the entry is added with its base, fields
    // and ops already filled in.
    ClassBuilder<T> b(info);
    T::Describe(b);
    ClassRegistry::add(&info);
    return info;
}
}  // namespace detail

}  // namespace sw

// In the .cpp of a component: defines its description and registers it by name.
#define SW_REGISTER(T)                                                        \
    const ::sw::ClassInfo& T::StaticClass() {                                 \
        static const ::sw::ClassInfo& info = ::sw::detail::BuildClass<T>(#T); \
        return info;                                                          \
    }                                                                         \
    [[maybe_unused]] static const bool sw_registered_##T = (T::StaticClass(), true);
