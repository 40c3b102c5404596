// Minimal logging: one line per message on stderr, or to a sink that tests install.
#pragma once

#include <functional>
#include <string_view>

namespace sw::log {

enum class Level { Debug, Info, Warn, Error };

// Messages below the minimum level (Info by default) are dropped before reaching the sink.
void Write(Level level, std::string_view msg);
void Debug(std::string_view msg);
void Info(std::string_view msg);
void Warn(std::string_view msg);
void Error(std::string_view msg);

void SetMinLevel(Level level);
Level MinLevel();

// Replaces stderr output; an empty function restores it.
void SetSink(std::function<void(Level, std::string_view)> sink);

}  // namespace sw::log
