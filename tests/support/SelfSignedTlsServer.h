/*
 * Builds a P-256 key and a certificate in memory, hands both to a TLS context, then serves
 * connections one at a time on a background thread. The constructor finishes the context and opens
 * the port before the thread starts, because Run uses both. A test checks Ready, connects to Base
 * and compares Accepted with Handshakes to see whether a client went through with the handshake or
 * broke it off.
 */
#pragma once
// An HTTPS service on 127.0.0.1 (an ephemeral port) whose certificate is made here, signed by its own key:
// right for the address, trusted by nobody. It counts the connections it accepted and the handshakes that
// went through; a completed handshake gets a 200 reply. Blocking reads are bounded by socket time-outs.

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "support/LocalWebService.h"

namespace vk::test {

class SelfSignedTlsServer {
public:
    SelfSignedTlsServer() {
        _ctx.reset(SSL_CTX_new(TLS_server_method()));
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
        // The version field counts from zero, so 2 means X.509 version 3, which the extension
        // added below requires.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        // Valid from a minute ago until an hour ahead, so a small clock difference does not make
        // it not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(cert.get(), name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert.get(), cert.get(), nullptr, nullptr, 0);
        // Clients match an IP address against this extension, so without it a refusal could come
        // from the address instead of the unknown issuer.
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert.get(), san, -1);
            // X509_add_ext stores a copy, so the original is freed here.
            X509_EXTENSION_free(san);
        }
        // Signing comes last because the signature covers the fields and extensions set above.
        X509_sign(cert.get(), key.get(), EVP_sha256());
        // A null context stops the chain early. The context holds its own references, so the local
        // key and certificate may be released when the constructor ends.
        _ready = _ctx && SSL_CTX_use_certificate(_ctx.get(), cert.get()) == 1 &&
                 SSL_CTX_use_PrivateKey(_ctx.get(), key.get()) == 1;

        _fd = ListenOnLoopback(_port);
        _thread = std::thread([this] { Run(); });
    }
    ~SelfSignedTlsServer() {
        _stop = true;
        // Joined before the socket is closed, so Run never polls a closed or reused descriptor.
        // The wait is at most one 50 ms poll plus any connection still being served.
        if (_thread.joinable()) _thread.join();
        ::close(_fd);
    }
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    // The key and certificate were made and taken by the TLS context.
    bool Ready() const { return _ready; }
    std::string Base() const { return "https://127.0.0.1:" + std::to_string(_port); }
    int Accepted() const { return _accepted; }
    int Handshakes() const { return _handshakes; }

private:
    void Run() {
        while (!_stop) {
            pollfd wait{_fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            const int client = ::accept(_fd, nullptr, nullptr);
            if (client < 0) continue;
            ++_accepted;
            // Limits each blocking read or write to five seconds, so a silent client cannot hold
            // up the loop for good.
            timeval limit{5, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            SSL* ssl = SSL_new(_ctx.get());
            SSL_set_fd(ssl, client);
            // A client that rejects the certificate ends up here with a failure: Accepted has
            // risen, Handshakes has not.
            if (SSL_accept(ssl) == 1) {
                // Counted before the reply is sent, so a client that has its answer already finds
                // the new count.
                ++_handshakes;
                char buffer[4096];
                (void)SSL_read(ssl, buffer, sizeof buffer);
                // The body is exactly 16 bytes, as Content-Length says; change both together.
                const std::string reply =
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 16\r\n"
                    "Connection: close\r\n\r\n{\"success\":true}";
                (void)SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
                SSL_shutdown(ssl);
            }
            // Does not close the socket given through SSL_set_fd, hence the separate close after
            // it.
            SSL_free(ssl);
            ::close(client);
        }
    }

    struct CtxFree {
        void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
    };
    std::unique_ptr<SSL_CTX, CtxFree> _ctx;
    bool _ready = false;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _accepted{0};
    std::atomic<int> _handshakes{0};
    std::thread _thread;
};

}  // namespace vk::test
