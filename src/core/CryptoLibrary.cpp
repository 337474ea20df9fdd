/*
 * Opens libcrypto at run time and looks its functions up by name, filling a table of pointers. Get
 * passes Open to OpenOnce, and Open gives either a table with each pointer set or nothing. A
 * caller therefore tests the one pointer from Get and needs no test per function.
 */
#include "core/CryptoLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/OpenOnce.h"

namespace vk {

namespace {

std::optional<CryptoLibrary> Open() {
    // RTLD_NOW resolves the library's own references here, so a library that cannot be completed
    // fails at this call and not in the middle of a cipher operation.
    void* handle = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading dlerror also clears it, so the text is taken once and kept; it may be null.
        const char* why = dlerror();
        Log::Error(
            "The cipher library (libcrypto.so.3) cannot be loaded ({}); enciphered preferences are not "
            "kept this run",
            why ? why : "no reason given");
        return std::nullopt;
    }
    CryptoLibrary c;
    auto bind = [&](const char* name, auto& out) {
        // decltype(out) is a reference to the member, and the cast needs the plain function
        // pointer type.
        out = reinterpret_cast<std::remove_reference_t<decltype(out)>>(dlsym(handle, name));
        if (!out)
            Log::Error("The cipher library has no function {}; enciphered preferences are not kept", name);
        return out != nullptr;
    };
    // Once one name fails, the && skips the remaining lookups, so one missing function gives one
    // logged error.
    bool ok = true;
    ok = ok && bind("EVP_CIPHER_CTX_ctrl", c.EVP_CIPHER_CTX_ctrl);
    ok = ok && bind("EVP_CIPHER_CTX_free", c.EVP_CIPHER_CTX_free);
    ok = ok && bind("EVP_CIPHER_CTX_new", c.EVP_CIPHER_CTX_new);
    ok = ok && bind("EVP_DecodeBlock", c.EVP_DecodeBlock);
    ok = ok && bind("EVP_DecryptFinal_ex", c.EVP_DecryptFinal_ex);
    ok = ok && bind("EVP_DecryptInit_ex", c.EVP_DecryptInit_ex);
    ok = ok && bind("EVP_DecryptUpdate", c.EVP_DecryptUpdate);
    ok = ok && bind("EVP_EncodeBlock", c.EVP_EncodeBlock);
    ok = ok && bind("EVP_EncryptFinal_ex", c.EVP_EncryptFinal_ex);
    ok = ok && bind("EVP_EncryptInit_ex", c.EVP_EncryptInit_ex);
    ok = ok && bind("EVP_EncryptUpdate", c.EVP_EncryptUpdate);
    ok = ok && bind("EVP_PKEY_CTX_add1_hkdf_info", c.EVP_PKEY_CTX_add1_hkdf_info);
    ok = ok && bind("EVP_PKEY_CTX_free", c.EVP_PKEY_CTX_free);
    ok = ok && bind("EVP_PKEY_CTX_new_id", c.EVP_PKEY_CTX_new_id);
    ok = ok && bind("EVP_PKEY_CTX_set1_hkdf_key", c.EVP_PKEY_CTX_set1_hkdf_key);
    ok = ok && bind("EVP_PKEY_CTX_set_hkdf_md", c.EVP_PKEY_CTX_set_hkdf_md);
    ok = ok && bind("EVP_PKEY_derive", c.EVP_PKEY_derive);
    ok = ok && bind("EVP_PKEY_derive_init", c.EVP_PKEY_derive_init);
    ok = ok && bind("EVP_aes_256_gcm", c.EVP_aes_256_gcm);
    ok = ok && bind("EVP_sha256", c.EVP_sha256);
    ok = ok && bind("RAND_bytes", c.RAND_bytes);
    if (!ok) return std::nullopt;
    return c;
}

}  // namespace

const CryptoLibrary* CryptoLibrary::Get() {
    return OpenOnce(&Open);
}

}  // namespace vk
