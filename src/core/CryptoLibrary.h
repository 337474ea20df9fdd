#pragma once
// The cipher library of the enciphered preferences, opened on first use rather than at program start: most
// runs read and write no enciphered entry, and need not map and relocate it.

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

namespace vk {

struct CryptoLibrary {
    decltype(&::EVP_CIPHER_CTX_ctrl) EVP_CIPHER_CTX_ctrl = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new = nullptr;
    decltype(&::EVP_DecodeBlock) EVP_DecodeBlock = nullptr;
    decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex = nullptr;
    decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex = nullptr;
    decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate = nullptr;
    decltype(&::EVP_EncodeBlock) EVP_EncodeBlock = nullptr;
    decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex = nullptr;
    decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex = nullptr;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate = nullptr;
    decltype(&::EVP_PKEY_CTX_add1_hkdf_info) EVP_PKEY_CTX_add1_hkdf_info = nullptr;
    decltype(&::EVP_PKEY_CTX_free) EVP_PKEY_CTX_free = nullptr;
    decltype(&::EVP_PKEY_CTX_new_id) EVP_PKEY_CTX_new_id = nullptr;
    decltype(&::EVP_PKEY_CTX_set1_hkdf_key) EVP_PKEY_CTX_set1_hkdf_key = nullptr;
    decltype(&::EVP_PKEY_CTX_set_hkdf_md) EVP_PKEY_CTX_set_hkdf_md = nullptr;
    decltype(&::EVP_PKEY_derive) EVP_PKEY_derive = nullptr;
    decltype(&::EVP_PKEY_derive_init) EVP_PKEY_derive_init = nullptr;
    decltype(&::EVP_aes_256_gcm) EVP_aes_256_gcm = nullptr;
    decltype(&::EVP_sha256) EVP_sha256 = nullptr;
    decltype(&::RAND_bytes) RAND_bytes = nullptr;

    // The library, opened by the first call; null, after one logged error, when it cannot be opened or lacks
    // a function.
    static const CryptoLibrary* Get();
};

}  // namespace vk
