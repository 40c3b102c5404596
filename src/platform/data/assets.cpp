/*
 * Builds live object trees from JSON, and copies live trees by writing them to JSON and building
 * that again. A build runs in passes: BuildNode makes the objects and components and records their
 * ids, ReadPending fills in the fields and calls OnLoaded, Collect hands over the issues, and only
 * then do the roots become active. BuildContext carries the id tables and issues through these
 * passes. Faults in the data are gathered as issues while the rest of the tree is still built.
 * Clone puts Number and Write in front of the same build, and Check builds a trial tree just for
 * its issues.
 */
#include "platform/data/assets.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"

namespace sw {

namespace {

class BuildContext : public ReadContext {
  public:
    // Placements are authored numbers too, held to the same bounds as fields.
    BuildContext() { strict = true; }
    // Positive ids from the JSON. Objects and components share one number space, which RegisterId
    // enforces across both maps.
    std::map<int64_t, Object*> objects;
    std::map<int64_t, Component*> components;
    // Clones keep references that point outside the copied tree: negative ids index these.
    std::vector<Object*> outsideObjects;
    std::vector<Component*> outsideComponents;

    Object* objectById(int64_t id) override {
        if (id < 0) {
            // Undoes CloneWriter's numbering: id -1 is entry 0 and -3 is entry 2. An id past the
            // end gives null, as does an unregistered positive id or 0.
            size_t i = static_cast<size_t>(-id - 1);
            return i < outsideObjects.size() ? outsideObjects[i] : nullptr;
        }
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
    Component* componentById(int64_t id) override {
        if (id < 0) {
            size_t i = static_cast<size_t>(-id - 1);
            return i < outsideComponents.size() ? outsideComponents[i] : nullptr;
        }
        auto it = components.find(id);
        return it == components.end() ? nullptr : it->second;
    }
    bool assetExists(const std::string& p) override { return Resources::Exists(p); }
};

// A component whose fields are still to be read. The pointer leads into the source JSON, so that
// tree must stay alive and unchanged until ReadPending is done. It is null when there is no
// "fields" key; the entry is kept all the same, because OnLoaded is still due.
struct PendingFields {
    Component* component;
    const Json* fields;
    std::string path;
};

const char* const kObjectKeys[] = {"name",     "id",    "tag",        "active",  "position",
                                   "rotation", "scale", "components", "children"};

bool IsObjectKey(const std::string& k) {
    for (const char* x : kObjectKeys)
        if (k == x) return true;
    return false;
}

// Records the id for whichever of o and c is not null. A missing id is fine; with a bad or
// duplicate one the object is still built, but references cannot reach it under that id. On a
// duplicate the first holder keeps the id.
void RegisterId(BuildContext& ctx, const Json& j, const std::string& path, Object* o,
                Component* c) {
    auto it = j.find("id");
    if (it == j.end()) return;
    if (!it->is_number_integer() || it->get<int64_t>() <= 0) {
        ctx.error(path + "/id", "expected a positive integer id");
        return;
    }
    int64_t id = it->get<int64_t>();
    if (ctx.objects.count(id) || ctx.components.count(id)) {
        ctx.error(path + "/id", "duplicate id " + std::to_string(id));
        return;
    }
    if (o) ctx.objects[id] = o;
    if (c) ctx.components[id] = c;
}

// Makes one object, its components and, by recursion, its children, appending to pending with
// parents ahead of their children. Null comes back only when j is not an object; other faults are
// reported and leave the default or skip the part. A non-null rootActive marks a root: it receives
// the authored flag, which the caller applies once fields are read.
Object* BuildNode(const Json& j, Object* parent, BuildContext& ctx, const std::string& path,
                  std::vector<PendingFields>& pending, bool* rootActive) {
    if (!j.is_object()) {
        ctx.error(path, "expected object");
        return nullptr;
    }
    std::string name = "Object";
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            ctx.error(path + "/name", "expected string");
    }
    Object* o = Object::Create(name, parent);
    bool active = true;
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean())
            active = it->get<bool>();
        else
            ctx.error(path + "/active", "expected bool");
    }
    // The root stays inactive until the whole tree is built; children take their flag now,
    // which runs nothing under an inactive root.
    if (rootActive) {
        o->setActive(false);
        *rootActive = active;
    } else {
        o->setActive(active);
    }
    // The generated-by key is accepted only at the empty path, the top of a single tree. A scene's
    // roots sit at paths such as "/objects/0", and there the key belongs beside "objects", where
    // BuildScene allows it.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsObjectKey(it.key()) && !(path.empty() && it.key() == kGeneratedByKey))
            ctx.error(path + "/" + it.key(), "unknown key");
    RegisterId(ctx, j, path, o, nullptr);
    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string())
            o->tag = it->get<std::string>();
        else
            ctx.error(path + "/tag", "expected string");
    }
    if (auto it = j.find("position"); it != j.end())
        Codec<Vec3>::read(*it, o->localPosition, ctx, path + "/position");
    if (auto it = j.find("rotation"); it != j.end())
        Codec<Vec3>::read(*it, o->localEulerAngles, ctx, path + "/rotation");
    if (auto it = j.find("scale"); it != j.end())
        Codec<Vec3>::read(*it, o->localScale, ctx, path + "/scale");

    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ctx.error(path + "/components", "expected array");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& cj = (*it)[i];
                std::string cp = path + "/components/" + std::to_string(i);
                if (!cj.is_object()) {
                    ctx.error(cp, "expected object");
                    continue;
                }
                auto type = cj.find("type");
                if (type == cj.end() || !type->is_string()) {
                    ctx.error(cp + "/type", "expected component type name");
                    continue;
                }
                // The type is settled before anything is added, so an unknown or abstract one
                // costs just this component and the loop goes on.
                const ClassInfo* info = ClassRegistry::find(type->get<std::string>());
                if (!info) {
                    ctx.error(cp + "/type", "unknown component '" + type->get<std::string>() + "'");
                    continue;
                }
                if (!info->create) {
                    ctx.error(cp + "/type", "component '" + info->name + "' is abstract");
                    continue;
                }
                for (auto k = cj.begin(); k != cj.end(); ++k)
                    if (k.key() != "type" && k.key() != "id" && k.key() != "enabled" &&
                        k.key() != "fields")
                        ctx.error(cp + "/" + k.key(), "unknown key");
                Component* c = o->addComponent(*info);
                RegisterId(ctx, cj, cp, nullptr, c);
                // The flag is applied to a Behaviour only; on another component a boolean here has
                // no effect.
                if (auto e = cj.find("enabled"); e != cj.end()) {
                    if (!e->is_boolean())
                        ctx.error(cp + "/enabled", "expected bool");
                    else if (auto* b = dynamic_cast<Behaviour*>(c))
                        b->setEnabled(e->get<bool>());
                }
                // Fields wait until the whole tree exists, since one may refer to an id that
                // appears further on.
                auto f = cj.find("fields");
                pending.push_back({c, f != cj.end() ? &*f : nullptr, cp + "/fields"});
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.error(path + "/children", "expected array");
        } else {
            for (size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], o, ctx, path + "/children/" + std::to_string(i), pending,
                          nullptr);
        }
    }
    return o;
}

// Needs every node built, so that all ids are known. The loops stay separate so that each
// component's fields are read before the first OnLoaded runs, which lets OnLoaded look at other
// components.
void ReadPending(BuildContext& ctx, const std::vector<PendingFields>& pending) {
    ctx.strict = true;
    for (const auto& p : pending)
        if (p.fields)
            ReadFieldsInto(p.component, p.component->classInfo().allFields(), *p.fields, ctx,
                           p.path);
    for (const auto& p : pending) p.component->OnLoaded();
}

void Collect(BuildContext& ctx, const std::string& file, std::vector<AssetIssue>& issues) {
    // The path is empty when the top value itself is not an object; "/" stands for it.
    for (auto& i : ctx.issues) issues.push_back({file, i.path.empty() ? "/" : i.path, i.problem});
    ctx.issues.clear();
}

// Runs all the passes for a single tree. The root gets its authored flag last, so activation meets
// components that are loaded and references that are resolved. Issues are collected before that
// step and do not prevent it.
Object* BuildWith(const Json& tree, Object* parent, BuildContext& ctx, const std::string& file,
                  std::vector<AssetIssue>& issues, const std::string& path) {
    std::vector<PendingFields> pending;
    bool active = true;
    Object* root = BuildNode(tree, parent, ctx, path, pending, &active);
    ReadPending(ctx, pending);
    Collect(ctx, file, issues);
    if (root) root->setActive(active);
    return root;
}

}  // namespace

Object* AssetLoader::Build(const Json& tree, Object* parent, const std::string& file,
                           std::vector<AssetIssue>& issues) {
    BuildContext ctx;
    return BuildWith(tree, parent, ctx, file, issues, "");
}

std::vector<Object*> AssetLoader::BuildScene(const Json& scene, const std::string& file,
                                             std::vector<AssetIssue>& issues) {
    std::vector<Object*> roots;
    auto objs = scene.is_object() ? scene.find("objects") : scene.end();
    // Without an array of roots nothing is built: the one issue is reported and the result is
    // empty.
    if (!scene.is_object() || objs == scene.end() || !objs->is_array()) {
        issues.push_back({file, "/objects", "expected an array of root objects"});
        return roots;
    }
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects" && it.key() != "name" && it.key() != kGeneratedByKey)
            issues.push_back({file, "/" + it.key(), "unknown key"});
    // One id space across the scene's roots; every root activates after all are built.
    BuildContext ctx;
    std::vector<PendingFields> pending;
    std::vector<std::pair<Object*, bool>> made;
    for (size_t i = 0; i < objs->size(); ++i) {
        bool active = true;
        Object* r =
            BuildNode((*objs)[i], nullptr, ctx, "/objects/" + std::to_string(i), pending, &active);
        // A root that is not an object has been reported by BuildNode and is left out of the
        // result.
        if (r) made.push_back({r, active});
    }
    // Run once for all roots together, so a field in the first root may refer to an id in the
    // last.
    ReadPending(ctx, pending);
    Collect(ctx, file, issues);
    for (auto& [r, active] : made) {
        r->setActive(active);
        roots.push_back(r);
    }
    return roots;
}

// Finds issues by really building the tree, so components are created and their OnLoaded runs. The
// tree hangs under an inactive holder, which keeps it from becoming active, and goes away with
// that holder before the return.
std::vector<AssetIssue> AssetLoader::Check(const Json& j, const std::string& file) {
    std::vector<AssetIssue> issues;
    Object* holder = Object::Create("levelcheck");
    holder->setActive(false);
    BuildContext ctx;
    std::vector<PendingFields> pending;
    // "objects" without "components" is taken as a scene; anything else is checked as a single
    // object tree.
    if (j.is_object() && j.contains("objects") && !j.contains("components")) {
        const Json& objs = j["objects"];
        if (!objs.is_array()) {
            ctx.error("/objects", "expected array");
        } else {
            for (size_t i = 0; i < objs.size(); ++i)
                BuildNode(objs[i], holder, ctx, "/objects/" + std::to_string(i), pending, nullptr);
        }
    } else {
        BuildNode(j, holder, ctx, "", pending, nullptr);
    }
    ReadPending(ctx, pending);
    Collect(ctx, file, issues);
    holder->engine().destroyImmediate(holder);
    return issues;
}

namespace {

// Gives out the ids for a copy. What Number has visited has a positive id; anything else a field
// refers to lies outside the copied tree and gets a negative one on first use. Objects and
// components have separate outside lists, so -1 can occur once in each.
class CloneWriter : public WriteContext {
  public:
    std::map<const Object*, int64_t> objects;
    std::map<const Component*, int64_t> components;
    std::vector<Object*> outsideObjects;
    std::vector<Component*> outsideComponents;

    int64_t idOfObject(const Object* o) override {
        if (!o) return 0;
        auto it = objects.find(o);
        if (it != objects.end()) return it->second;
        outsideObjects.push_back(const_cast<Object*>(o));
        // Taken after the push, so the first outside object is -1 and the second -2. Storing the
        // id in the map gives later references to the same object the same number.
        int64_t id = -static_cast<int64_t>(outsideObjects.size());
        objects[o] = id;
        return id;
    }
    int64_t idOfComponent(const Component* c) override {
        if (!c) return 0;
        auto it = components.find(c);
        if (it != components.end()) return it->second;
        outsideComponents.push_back(const_cast<Component*>(c));
        int64_t id = -static_cast<int64_t>(outsideComponents.size());
        components[c] = id;
        return id;
    }
};

// Numbers the object, then its components, then its children, from one counter: a root with two
// components and a child with one gives 1, 2, 3, 4, 5. It must cover the whole tree before Write
// starts, or a reference to a part not yet reached would count as outside.
void Number(const Object* o, CloneWriter& w, int64_t& next) {
    w.objects[o] = next++;
    for (const Component* c : o->components()) w.components[c] = next++;
    for (const Object* c : o->children()) Number(c, w, next);
}

// Writes the layout BuildNode reads, so a key added here must be known there too. Relies on Number
// having run: an object without an entry would get id 0, which RegisterId rejects.
Json Write(const Object* o, CloneWriter& w) {
    Json j = Json::object();
    j["name"] = o->name;
    j["id"] = w.objects[o];
    j["tag"] = o->tag;
    j["active"] = o->activeSelf();
    WriteContext plain;
    Codec<Vec3>::write(o->localPosition, j["position"], plain);
    Codec<Vec3>::write(o->localEulerAngles, j["rotation"], plain);
    Codec<Vec3>::write(o->localScale, j["scale"], plain);
    Json comps = Json::array();
    for (const Component* c : o->components()) {
        // Left out although Number gave it an id, so looking that id up while building the copy
        // finds null.
        if (c->destroyPending()) continue;
        Json cj = Json::object();
        cj["type"] = c->classInfo().name;
        cj["id"] = w.components[c];
        if (auto* b = dynamic_cast<const Behaviour*>(c)) cj["enabled"] = b->enabled();
        WriteFieldsFrom(c, c->classInfo().allFields(), cj["fields"], w);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json kids = Json::array();
    for (const Object* c : o->children())
        if (!c->destroyPending()) kids.push_back(Write(c, w));
    j["children"] = std::move(kids);
    return j;
}

}  // namespace

// Copies the tree under parent. References within it lead to the copied parts, while those leading
// out keep their original targets. Numbering can start at 1 each time because the ids live only in
// this call's contexts. A null original gives null.
Object* AssetLoader::Clone(const Object* original, Object* parent) {
    if (!original) return nullptr;
    CloneWriter w;
    int64_t next = 1;
    Number(original, w, next);
    Json tree = Write(original, w);
    BuildContext ctx;
    // Handed over after Write, which is what fills these lists, and before the build, which looks
    // up the negative ids in them.
    ctx.outsideObjects = w.outsideObjects;
    ctx.outsideComponents = w.outsideComponents;
    std::vector<AssetIssue> issues;
    Object* copy = BuildWith(tree, parent, ctx, "copy of '" + original->name + "'", issues, "");
    LogIssues(issues);
    return copy;
}

// Logs one warning per issue, for example "Scenes/Splash: /objects/0/id: duplicate id 7".
void AssetLoader::LogIssues(const std::vector<AssetIssue>& issues) {
    for (const auto& i : issues) log::Warn(i.file + ": " + i.path + ": " + i.problem);
}

Object* Object::Instantiate(const Object* original, Object* parent) {
    return AssetLoader::Clone(original, parent);
}

}  // namespace sw
