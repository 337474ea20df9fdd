#pragma once
// The enciphered front of the preference store, for what must not be read or edited as plain text on the
// device (the coin wallet). Each entry is stored under its own key name as "v1:" + base64 of a random nonce,
// the AES-256-GCM cipher text and its tag; the entry's key comes from the install secret by HKDF-SHA-256
// with the key name, and the key name is the associated data, so an entry copied under another key does not
// decipher. The install secret (32 random bytes) lives in its own file beside the preferences and is made
// at the first write. An entry that does not decipher (changed, cut, moved, secret gone) reads as the
// default and logs one error naming the key. Doubles bypass the cipher. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace vk {

class FW_PlayerPrefs {
public:
    static constexpr const char* SecretFileName = "install.secret";

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetLong(std::string_view key, long long value);
    static long long GetLong(std::string_view key, long long defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key, bool defaultValue);
    // The plain store, with the number's round-trip text.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);

    // The deciphered text of the entry, or nothing when it is missing or does not decipher (logged once per
    // key and run).
    static bool TryGetString(std::string_view key, std::string& value);

    static std::filesystem::path SecretPath();
    // Whether this installation has made its secret (then every entry of this store was written enciphered).
    static bool HasInstallSecret();
    // Whether a stored text is in the enciphered form (for moving plain entries of older saves).
    static bool IsEnciphered(std::string_view stored) { return stored.substr(0, 3) == "v1:"; }
    // Run-time state of the program run (the secret read, the keys already reported); the reset hook.
    static void ResetRunState();
};

}  // namespace vk
