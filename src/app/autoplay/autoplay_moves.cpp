/*
 * Moves are stored by class name, looked up along a sub-step's class chain and asked in turn.
 */
#include "app/autoplay/autoplay_moves.h"

#include "procedure/sub_step.h"

namespace sw {

// Built on first use, so static initialisers in other files can register moves in whichever order
// they run.
std::map<std::string, std::vector<AutoplayMoves::Move>>& AutoplayMoves::table() {
    static std::map<std::string, std::vector<Move>> moves;
    return moves;
}

bool AutoplayMoves::Add(const std::string& className, Move move) {
    table()[className].push_back(move);
    return true;
}

const std::vector<AutoplayMoves::Move>* AutoplayMoves::Find(const SubStep& s) {
    // The nearest class with moves hides its bases' lists; they are not merged.
    for (const ClassInfo* c = &s.classInfo(); c; c = c->base) {
        auto it = table().find(c->name);
        if (it != table().end()) return &it->second;
    }
    return nullptr;
}

AutoplayWant AutoplayMoves::Play(SubStep& s, const AutoplayView& v) {
    if (const std::vector<Move>* moves = Find(s))
        for (Move move : *moves) {
            AutoplayWant w = move(s, v);
            if (w.kind != AutoplayWant::Kind::Wait) return w;
        }
    return AutoplayWant::Wait();
}

}  // namespace sw
