#include "app/autoplay/autoplay_moves.h"

#include "procedure/sub_step.h"

namespace sw {

std::map<std::string, AutoplayMoves::Move>& AutoplayMoves::table() {
    static std::map<std::string, Move> moves;
    return moves;
}

bool AutoplayMoves::Add(const std::string& className, Move move) {
    table()[className] = move;
    return true;
}

AutoplayMoves::Move AutoplayMoves::Find(const SubStep& s) {
    for (const ClassInfo* c = &s.classInfo(); c; c = c->base) {
        auto it = table().find(c->name);
        if (it != table().end()) return it->second;
    }
    return nullptr;
}

}  // namespace sw
