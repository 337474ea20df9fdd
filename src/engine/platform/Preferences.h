#pragma once
// The key-value preference store: integers, floats and texts by key, kept in "prefs.json" in the persistent
// folder. Changes live in memory until Save(), which the engine also calls when the game quits; the file is
// written atomically. A broken file is logged and read as empty, and stays on disk until the next save.
// Each engine run reads the file afresh. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace vk {

class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    // A key stored with another type reads as missing and gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Setting a key replaces its value whatever type it had.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it has unsaved changes. False (logged) when the write failed; the changes stay
    // pending, so a later save tries again.
    static bool Save();

    static std::filesystem::path FilePath();
};

}  // namespace vk
