// One description per component class and per plain record: its authored fields, in order,
// and its operations callable by name. This single declaration drives asset loading,
// validation, the JSON serializer, delayed calls, authored buttons and animation events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sw {

using Json = nlohmann::ordered_json;
class Object;
class Component;
template <class T>
class ClassBuilder;

struct LoadIssue {
    std::string path;  // JSON path inside the file, e.g. /children/2/components/0/fields/speed
    std::string problem;
};

// What a field reader needs besides the JSON: where references point, which assets exist,
// and where problems go.
class ReadContext {
  public:
    virtual ~ReadContext() = default;
    // Unknown keys are problems in assets; in records they are ignored (old or new saves).
    bool strict = false;
    virtual Object* objectById(int64_t) { return nullptr; }
    virtual Component* componentById(int64_t) { return nullptr; }
    virtual bool assetExists(const std::string&) { return true; }
    void error(const std::string& path, std::string problem) {
        issues.push_back({path, std::move(problem)});
    }
    std::vector<LoadIssue> issues;
};

class WriteContext {
  public:
    virtual ~WriteContext() = default;
    // 0 writes null; records have no references, so the default is fine for them.
    virtual int64_t idOfObject(const Object*) { return 0; }
    virtual int64_t idOfComponent(const Component*) { return 0; }
};

struct FieldDesc {
    const char* name;
    std::string (*typeName)();  // a function: naming a self-referencing class must not recurse
    bool (*read)(void* owner, const Json& j, ReadContext& ctx, const std::string& path);
    void (*write)(const void* owner, Json& j, WriteContext& ctx);
};

struct OpDesc {
    const char* name;
    void (*call)(Component* self, int arg);
    bool takesInt;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    Component* (*create)() = nullptr;  // null for abstract classes
    bool (*isA)(const Component*) = nullptr;
    bool lateUpdate = false;        // a behaviour class that overrides LateUpdate
    std::vector<FieldDesc> fields;  // own fields only; see AllFields
    std::vector<OpDesc> ops;

    const FieldDesc* findField(const std::string& n) const;
    const OpDesc* findOp(std::string_view n) const;
    std::vector<const FieldDesc*> allFields() const;  // base first
    bool derivesFrom(const ClassInfo& other) const;
};

class ClassRegistry {
  public:
    static const ClassInfo* find(const std::string& name);
    static void add(const ClassInfo* info);
    static const std::map<std::string, const ClassInfo*>& all();
};

}  // namespace sw

// In the class body of a component: declares its description.
#define SW_COMPONENT(T)                                 \
  public:                                               \
    static const ::sw::ClassInfo& StaticClass();        \
    const ::sw::ClassInfo& classInfo() const override { \
        return StaticClass();                           \
    }                                                   \
                                                        \
  private:
