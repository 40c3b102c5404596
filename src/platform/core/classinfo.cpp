/*
 * Finds class descriptions by name in one shared table, and finds their fields and operations by
 * walking from a class up its base pointers.
 */
#include "platform/core/classinfo.h"

#include <cstring>

namespace sw {

// The search starts at the class itself, so its own field wins over a base field of the same name.
const FieldDesc* ClassInfo::findField(const std::string& n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& f : c->fields)
            if (n == f.name) return &f;
    return nullptr;
}

const OpDesc* ClassInfo::findOp(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& o : c->ops)
            if (n == o.name) return &o;
    return nullptr;
}

std::vector<const FieldDesc*> ClassInfo::allFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->base) chain.push_back(c);
    std::vector<const FieldDesc*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

// Compares addresses, not names; a class counts as derived from itself.
bool ClassInfo::derivesFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

// Built on first use, so classes can register during static initialisation in whatever order.
static std::map<std::string, const ClassInfo*>& Table() {
    static std::map<std::string, const ClassInfo*> t;
    return t;
}

const ClassInfo* ClassRegistry::find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

// Keeps the pointer, so info must outlive its use; a later class of the same name replaces the
// earlier.
void ClassRegistry::add(const ClassInfo* info) {
    Table()[info->name] = info;
}

const std::map<std::string, const ClassInfo*>& ClassRegistry::all() {
    return Table();
}

}  // namespace sw
