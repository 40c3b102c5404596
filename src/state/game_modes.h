// The departments, in the order the game data and the saved progress list them.
#pragma once

#include <string>

namespace sw {

// DERMOTOLOGY is spelled as the data binds it (README: Names bound by their spelling).
enum class GameModes { FOOT = 0, DERMOTOLOGY = 1, BRAIN = 2, KNEE = 3, CANCER = 4, Emergency = 5 };

inline constexpr int kGameModesCount = 6;

// The enumeration's own name: shown to the player and part of analytics event names.
inline std::string GameModesName(GameModes m) {
    switch (m) {
        case GameModes::FOOT:
            return "FOOT";
        case GameModes::DERMOTOLOGY:
            return "DERMOTOLOGY";
        case GameModes::BRAIN:
            return "BRAIN";
        case GameModes::KNEE:
            return "KNEE";
        case GameModes::CANCER:
            return "CANCER";
        case GameModes::Emergency:
            return "Emergency";
    }
    return std::to_string(static_cast<int>(m));
}

}  // namespace sw
