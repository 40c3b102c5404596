// Typed key-value preferences kept in "prefs.json" in the data directory. A key keeps the
// type it was last set with: reading it as another type gives the default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sw {

class Prefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    // The int under `key`, or nothing when the key is absent or holds another type.
    static std::optional<int> FindInt(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Changes live in memory until Save writes the file atomically. Strings must be UTF-8;
    // invalid bytes are saved as U+FFFD.
    static bool Save();

    // Re-reads the file now, dropping unsaved changes. A missing file gives an empty store; a
    // corrupt one logs a warning and also gives an empty store, but stays on disk until Save.
    // An entry of the wrong type or range is dropped (and logged); the others still load.
    static void Load();

    // Forgets everything in memory; the next access loads again (from the current data dir).
    static void Reset();
};

}  // namespace sw
