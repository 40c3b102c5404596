#include "platform/headless/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/data/files.h"
#include "platform/os/os.h"

namespace sw {

Vec2 ReferenceToScreen(Vec2 ref, Vec2 size) {
    return {ref.x * size.x / 1080.0f, (1920.0f - ref.y) * size.y / 1920.0f};
}

bool InputScript::parse(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string word;
        double t;
        if (!(ls >> t)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a time";
            return false;
        }
        if (!std::isfinite(t) || t < 0) {
            error = "line " + std::to_string(number) + ": time must be a number of seconds >= 0";
            return false;
        }
        ScriptEvent e;
        e.time = t;
        ls >> word;
        bool point = false;
        if (word == "press")
            e.kind = ScriptEvent::Press, point = true;
        else if (word == "move")
            e.kind = ScriptEvent::Move, point = true;
        else if (word == "release")
            e.kind = ScriptEvent::Release, point = true;
        else if (word == "back")
            e.kind = ScriptEvent::Back;
        else if (word == "pause")
            e.kind = ScriptEvent::Pause;
        else if (word == "resume")
            e.kind = ScriptEvent::Resume;
        else if (word == "quit")
            e.kind = ScriptEvent::Quit;
        else if (word == "focus") {
            std::string what;
            ls >> what;
            if (what == "lost")
                e.kind = ScriptEvent::FocusLost;
            else if (what == "gained")
                e.kind = ScriptEvent::FocusGained;
            else {
                error = "line " + std::to_string(number) + ": 'focus' needs 'lost' or 'gained'";
                return false;
            }
        } else {
            error = "line " + std::to_string(number) + ": unknown event '" + word + "'";
            return false;
        }
        if (point) {
            float x, y;
            if (!(ls >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) {
                error = "line " + std::to_string(number) + ": '" + word + "' needs a point x y";
                return false;
            }
            e.point = {x, y};
        }
        std::string extra;
        if (ls >> extra) {
            error = "line " + std::to_string(number) + ": unexpected '" + extra + "'";
            return false;
        }
        out.push_back(e);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    events_ = std::move(out);
    next_ = 0;
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::string text;
    if (!files::ReadWhole(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return parse(text, error);
}

void InputScript::feed(Engine& e, double now) {
    InputSystem& in = e.input();
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        const ScriptEvent& ev = events_[next_++];
        Vec2 p = ReferenceToScreen(ev.point, in.screenSize);
        switch (ev.kind) {
            case ScriptEvent::Press:
                in.push(InputSystem::EventKind::Press, p);
                break;
            case ScriptEvent::Move:
                in.push(InputSystem::EventKind::Move, p);
                break;
            case ScriptEvent::Release:
                in.push(InputSystem::EventKind::Release, p);
                break;
            case ScriptEvent::Back:
                in.push(InputSystem::EventKind::Back);
                break;
            case ScriptEvent::FocusLost:
                e.sendFocus(false);
                break;
            case ScriptEvent::FocusGained:
                e.sendFocus(true);
                break;
            case ScriptEvent::Pause:
                e.sendPause(true);
                break;
            case ScriptEvent::Resume:
                e.sendPause(false);
                break;
            case ScriptEvent::Quit:
                Application::Quit();
                break;
        }
    }
}

}  // namespace sw
