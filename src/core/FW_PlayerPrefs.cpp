/*
 * Enciphers preference entries on their way into the plain Preferences store and deciphers them on
 * the way out. The typed setters turn a number into text and pass it to SetString, which calls
 * Encipher; the getters come back through TryGetString and Decipher. Both directions take the
 * install secret from Secret and derive a key for the entry with EntryKey. The secret and the set
 * of reported keys are unguarded globals that last for the run, until ResetRunState clears them.
 * Doubles go straight to Preferences.
 */
#include "core/FW_PlayerPrefs.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/CryptoLibrary.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

namespace vk {

namespace {

// The cipher library; only called once CryptoLibrary::Get() has answered (Encipher and Decipher ask first).
const CryptoLibrary& Crypto() {
    return *CryptoLibrary::Get();
}

using Bytes = std::vector<unsigned char>;
// These sizes fix the stored layout of nonce, cipher text and tag; changing one makes existing
// entries undecipherable.
constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::string_view kPrefix = "v1:";

// Empty both before the file is read and after a failed read; g_secretRead tells the two apart.
std::optional<Bytes> g_secret;
bool g_secretRead = false;
std::set<std::string, std::less<>> g_reported;

// The variable exists for its initializer, which registers the hook before the program's main code
// runs.
const bool kResetHook = (Engine::AddResetHook([] { FW_PlayerPrefs::ResetRunState(); }), true);

std::string ToHex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::optional<Bytes> FromHex(std::string_view text) {
    // Two digits make one byte, so an odd length is refused; 64 digits followed by a single line
    // break would already fail.
    if (text.size() % 2) return std::nullopt;
    Bytes out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned v = 0;
        auto r = std::from_chars(text.data() + i, text.data() + i + 2, v, 16);
        if (r.ec != std::errc() || r.ptr != text.data() + i + 2) return std::nullopt;
        out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

std::string Base64(const Bytes& bytes) {
    // Every 3 bytes become 4 characters, rounded up: 28 bytes give 4 * (30 / 3) = 40.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = Crypto().EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4) return std::nullopt;
    Bytes out(3 * text.size() / 4);
    int n = Crypto().EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so it is taken off here: 40 characters
    // decode to 30 bytes, and two '=' signs bring that down to the real 28.
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

// The install secret: read from its file once per run; made (and written) only when `create` asks.
const Bytes* Secret(bool create) {
    if (!g_secretRead) {
        // Set before the read, so a missing or damaged file is tried and logged once per run, not
        // at every access.
        g_secretRead = true;
        if (auto text = Files::ReadAllText(FW_PlayerPrefs::SecretPath())) {
            auto bytes = FromHex(*text);
            if (bytes && bytes->size() == kSecretBytes)
                g_secret = std::move(bytes);
            else
                Log::Error("The install secret of the enciphered preferences is unreadable");
        }
    }
    // Reached with create when the file was missing or unreadable. Entries enciphered under an
    // earlier secret do not decipher with the new one.
    if (!g_secret && create) {
        Bytes bytes(kSecretBytes);
        if (Crypto().RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
            Log::Error("No random install secret could be made; the entry is not stored");
            return nullptr;
        }
        Files::CreateFolder(FW_PlayerPrefs::SecretPath().parent_path());
        // The secret is kept in memory only after it has been written; otherwise entries would be
        // enciphered with a key that is lost when the program ends.
        if (!Files::WriteAllText(FW_PlayerPrefs::SecretPath(), ToHex(bytes))) return nullptr;
        std::filesystem::permissions(FW_PlayerPrefs::SecretPath(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
        g_secret = std::move(bytes);
    }
    // The pointer refers to the global and is valid until ResetRunState.
    return g_secret ? &*g_secret : nullptr;
}

// The two overloads let one deleter type serve both kinds of OpenSSL context.
struct CtxDeleter {
    void operator()(EVP_PKEY_CTX* c) const { Crypto().EVP_PKEY_CTX_free(c); }
    void operator()(EVP_CIPHER_CTX* c) const { Crypto().EVP_CIPHER_CTX_free(c); }
};

// The entry's own key: HKDF-SHA-256 of the install secret, with the key name in the info.
std::optional<Bytes> EntryKey(const Bytes& secret, std::string_view key) {
    std::unique_ptr<EVP_PKEY_CTX, CtxDeleter> ctx(Crypto().EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    if (!ctx || Crypto().EVP_PKEY_derive_init(ctx.get()) <= 0) return std::nullopt;
    // This text is part of the key derivation, so altering it changes every entry's key and leaves
    // stored entries unreadable.
    std::string info = "varkona preference entry:" + std::string(key);
    Bytes out(32);
    std::size_t len = out.size();
    // The digest, secret and info must be set after derive_init and before derive. These calls
    // report failure as zero or a negative number, hence the <= 0 tests. On return len holds the
    // bytes written, which must fill the whole key.
    if (Crypto().EVP_PKEY_CTX_set_hkdf_md(ctx.get(), Crypto().EVP_sha256()) <= 0 ||
        Crypto().EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), secret.data(), static_cast<int>(secret.size())) <= 0 ||
        Crypto().EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(info.data()),
                                             static_cast<int>(info.size())) <= 0 ||
        Crypto().EVP_PKEY_derive(ctx.get(), out.data(), &len) <= 0 || len != out.size())
        return std::nullopt;
    return out;
}

std::optional<std::string> Encipher(std::string_view key, std::string_view plain) {
    if (!CryptoLibrary::Get()) return std::nullopt;
    const Bytes* secret = Secret(true);
    if (!secret) return std::nullopt;
    auto entryKey = EntryKey(*secret, key);
    if (!entryKey) return std::nullopt;
    // A 5-character text takes 12 + 5 + 16 = 33 bytes, which become 44 base64 characters, or 47
    // with the prefix.
    Bytes out(kNonceBytes + plain.size() + kTagBytes);
    // Each write needs a fresh nonce, because GCM loses its protection when a nonce repeats under
    // the same key. Storing the same value twice therefore gives different texts.
    if (Crypto().RAND_bytes(out.data(), static_cast<int>(kNonceBytes)) != 1) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(Crypto().EVP_CIPHER_CTX_new());
    int len = 0;
    // The order is fixed: key and nonce, then the key name with a null output, which makes it
    // associated data, then the plain text. The tag exists only after the final call. GCM adds no
    // padding, so the cipher text is as long as the plain text.
    if (!ctx ||
        Crypto().EVP_EncryptInit_ex(ctx.get(), Crypto().EVP_aes_256_gcm(), nullptr, entryKey->data(),
                                    out.data()) != 1 ||
        Crypto().EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                                   reinterpret_cast<const unsigned char*>(key.data()),
                                   static_cast<int>(key.size())) != 1 ||
        Crypto().EVP_EncryptUpdate(ctx.get(), out.data() + kNonceBytes, &len,
                                   reinterpret_cast<const unsigned char*>(plain.data()),
                                   static_cast<int>(plain.size())) != 1 ||
        Crypto().EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceBytes + len, &len) != 1 ||
        Crypto().EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                                     out.data() + kNonceBytes + plain.size()) != 1)
        return std::nullopt;
    return std::string(kPrefix) + Base64(out);
}

std::optional<std::string> Decipher(std::string_view key, std::string_view stored) {
    if (!CryptoLibrary::Get()) return std::nullopt;
    if (stored.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    auto bytes = FromBase64(stored.substr(kPrefix.size()));
    // Exactly 28 bytes is valid and stands for an empty text; anything shorter cannot hold a nonce
    // and a tag.
    if (!bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
    // Reading never makes a secret, since a new one could not decipher an existing entry.
    const Bytes* secret = Secret(false);
    if (!secret) return std::nullopt;
    auto entryKey = EntryKey(*secret, key);
    if (!entryKey) return std::nullopt;
    std::size_t cipherSize = bytes->size() - kNonceBytes - kTagBytes;
    std::string plain(cipherSize, '\0');
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(Crypto().EVP_CIPHER_CTX_new());
    int len = 0;
    // Mirrors Encipher: the key name must be fed as the same associated data before the cipher
    // text, and the stored tag set before the final call compares it.
    if (!ctx ||
        Crypto().EVP_DecryptInit_ex(ctx.get(), Crypto().EVP_aes_256_gcm(), nullptr, entryKey->data(),
                                    bytes->data()) != 1 ||
        Crypto().EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                                   reinterpret_cast<const unsigned char*>(key.data()),
                                   static_cast<int>(key.size())) != 1 ||
        Crypto().EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                                   bytes->data() + kNonceBytes, static_cast<int>(cipherSize)) != 1 ||
        Crypto().EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                                     bytes->data() + kNonceBytes + cipherSize) != 1)
        return std::nullopt;
    unsigned char unused[16];
    // The tag is checked here. Until this succeeds the contents of plain are unverified, so they
    // are returned only afterwards; a changed byte, another key name or another secret fails at
    // this point.
    if (Crypto().EVP_DecryptFinal_ex(ctx.get(), unused, &len) != 1) return std::nullopt;
    return plain;
}

// The whole text must be a number in range for T, so "12x" and an empty text give nullopt. The
// conversion ignores the locale.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// A missing key gives the default without a log line. A value stored by SetLong that does not fit
// an int, such as 3000000000, counts as no number when read through GetInt.
template <typename T>
T GetNumber(std::string_view key, T defaultValue) {
    std::string text;
    if (!FW_PlayerPrefs::TryGetString(key, text)) return defaultValue;
    auto value = ParseNumber<T>(text);
    if (!value) {
        Log::Error("The enciphered preference '{}' holds no number; the default is used", key);
        return defaultValue;
    }
    return *value;
}

// Writes the shortest text that reads back as the same value; 64 characters are ample, as a 64-bit
// integer needs at most 20 and a double 24.
template <typename T>
std::string NumberText(T value) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

}  // namespace

std::filesystem::path FW_PlayerPrefs::SecretPath() {
    return Preferences::FilePath().parent_path() / SecretFileName;
}

bool FW_PlayerPrefs::HasInstallSecret() {
    return Secret(false) != nullptr;
}

void FW_PlayerPrefs::ResetRunState() {
    g_secret.reset();
    // Must be cleared along with the secret, or Secret would take the file as read and report
    // none.
    g_secretRead = false;
    g_reported.clear();
}

// Tells only that an entry is present; one that cannot be deciphered still counts.
bool FW_PlayerPrefs::HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void FW_PlayerPrefs::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

// The store is shared with Preferences, so plain entries are cleared as well.
void FW_PlayerPrefs::DeleteAll() {
    Preferences::DeleteAll();
}

bool FW_PlayerPrefs::Save() {
    return Preferences::Save();
}

// When enciphering fails, the previous entry stays as it was. A successful write also forgets that
// the key was reported, so a later failure is logged again.
void FW_PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto stored = Encipher(key, value);
    if (!stored) {
        Log::Error("The enciphered preference '{}' could not be stored", key);
        return;
    }
    Preferences::SetString(key, *stored);
    g_reported.erase(std::string(key));
}

bool FW_PlayerPrefs::TryGetString(std::string_view key, std::string& value) {
    if (!Preferences::HasKey(key)) return false;
    auto plain = Decipher(key, Preferences::GetString(key));
    if (!plain) {
        // The insert succeeds only for the first failure of a key, which keeps a value read
        // repeatedly from flooding the log.
        if (g_reported.insert(std::string(key)).second)
            Log::Error("The enciphered preference '{}' cannot be read; the default is used", key);
        return false;
    }
    value = std::move(*plain);
    return true;
}

std::string FW_PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value;
    return TryGetString(key, value) ? value : std::string(defaultValue);
}

void FW_PlayerPrefs::SetInt(std::string_view key, int value) {
    SetString(key, NumberText(value));
}

int FW_PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetNumber<int>(key, defaultValue);
}

void FW_PlayerPrefs::SetLong(std::string_view key, long long value) {
    SetString(key, NumberText(value));
}

long long FW_PlayerPrefs::GetLong(std::string_view key, long long defaultValue) {
    return GetNumber<long long>(key, defaultValue);
}

void FW_PlayerPrefs::SetFloat(std::string_view key, float value) {
    SetString(key, NumberText(value));
}

float FW_PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetNumber<float>(key, defaultValue);
}

// The default answers only for a missing key. A present entry is true only when it holds 1, so 2
// reads as false.
bool FW_PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return GetInt(key, 0) == 1;
}

// Written without the "v1:" form, so the entry must be read with GetDouble; the other getters
// would fail to decipher it.
void FW_PlayerPrefs::SetDouble(std::string_view key, double value) {
    Preferences::SetString(key, NumberText(value));
}

double FW_PlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    if (!Preferences::HasKey(key)) return defaultValue;
    std::string text = Preferences::GetString(key);
    // An empty text counts as 0, while any other text that is no number gives the default.
    if (text.empty()) return 0;
    return ParseNumber<double>(text).value_or(defaultValue);
}

}  // namespace vk
