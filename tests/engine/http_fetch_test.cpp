// The HTTPS fetch: which addresses it refuses before sending anything, and
// what it makes of a local TLS server's answers (good, an error status, too
// large, never coming, not TLS at all, an untrusted certificate). The
// server listens on the loopback address only; nothing reaches the network.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/http_fetch.h"

namespace {

using engine::FetchStatus;

// A self-signed certificate for 127.0.0.1, made fresh for the test run.
struct TestCert {
    // The key and the certificate are owned here and released by the destructor, while pem is an
    // independent text copy that a client can be given as its trust root.
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    std::string pem;

    TestCert() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that may carry
        // extensions such as the one added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Both times are offsets in seconds from now: the certificate is valid from one minute ago
        // until one hour ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, and the signature below uses the certificate's own
        // key, so no other certificate is needed to verify it.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // A client that checks an IP address host compares it with the IP entries of this
        // extension, so the address must be here and not only in the common name.
        X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
        // The certificate takes its own copy of the extension, so this one still has to be freed.
        X509_add_ext(cert, san, -1);
        X509_EXTENSION_free(san);
        // Signing comes after every field is set, because the signature covers them all.
        X509_sign(cert, key, EVP_sha256());
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        // data points into the BIO's own buffer, so the text is copied out before the BIO is
        // freed.
        const long n = BIO_get_mem_data(bio, &data);
        pem.assign(data, static_cast<size_t>(n));
        BIO_free(bio);
    }
    ~TestCert() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

// Built on first use and shared by all tests. Initialising a local static is thread-safe, which
// matters because both the test thread and a server thread call this.
const TestCert& cert() {
    static TestCert c;
    return c;
}

// Answer completes a TLS handshake and sends the response over it, Silent reads but never replies,
// and PlainText sends the response as raw bytes where the client expects TLS.
enum class Mode { Answer, Silent, PlainText };

// Serves one connection on a free loopback port, then ends.
class OneShotServer {
public:
    OneShotServer(Mode mode, std::string response) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port; getsockname below reads back which one it
        // chose.
        addr.sin_port = 0;
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(fd_, 1), 0);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is already listening, so a client may connect as soon as
        // the constructor returns. The thread keeps its own copies of mode and response, but uses
        // this object through its pointer.
        thread_ = std::thread([this, mode, response] { serve(mode, response); });
    }
    // The descriptor is closed only after the join, so the thread never uses a closed or reused
    // number. With a Silent server the join waits until the client closes its connection, so the
    // fetch must be over or cancelled by then.
    ~OneShotServer() {
        shutdown(fd_, SHUT_RDWR);  // wakes an accept still waiting
        thread_.join();
        close(fd_);
    }
    std::string url(const std::string& path = "/config.json") const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void serve(Mode mode, const std::string& response) {
        const int client = accept(fd_, nullptr, nullptr);
        // Reached when the server is destroyed before anyone connected.
        if (client < 0) return;
        char buf[4096];
        if (mode == Mode::Silent) {
            // Say nothing until the client gives up and closes.
            while (recv(client, buf, sizeof buf, 0) > 0) {
            }
        } else if (mode == Mode::PlainText) {
            (void)recv(client, buf, sizeof buf, 0);
            (void)send(client, response.data(), response.size(), MSG_NOSIGNAL);
        } else {
            SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(ctx, cert().cert);
            SSL_CTX_use_PrivateKey(ctx, cert().key);
            SSL* ssl = SSL_new(ctx);
            SSL_set_fd(ssl, client);
            // If the handshake fails, for instance because the client rejects the certificate,
            // nothing is sent and only the cleanup below runs.
            if (SSL_accept(ssl) == 1) {
                std::string request;
                // The request can arrive in several pieces, so they are gathered until the blank
                // line that ends the headers.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const int n = SSL_read(ssl, buf, sizeof buf);
                    if (n <= 0) break;
                    request.append(buf, static_cast<size_t>(n));
                }
                SSL_write(ssl, response.data(), static_cast<int>(response.size()));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            SSL_CTX_free(ctx);
            ERR_clear_error();
        }
        close(client);
    }

    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::string httpAnswer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(HttpFetch, RefusesEverythingButHttpsBeforeSending) {
    // The scheme is matched without regard to case, a host is required, and a space or line break
    // refuses the address. A line break let through could add header lines to the request.
    const std::pair<const char*, bool> rows[] = {
        {"https://config.example/app.json", true},
        {"HTTPS://config.example", true},
        {"http://config.example/app.json", false},
        {"file:///etc/passwd", false},
        {"ftp://config.example/x", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://a b", false},
        {"https://host/\nHeader: x", false},
        {"", false},
    };
    for (auto& [address, ok] : rows) EXPECT_EQ(engine::isFetchableUrl(address), ok) << address;
    // A refused address is never handed to the transfer.
    const engine::FetchResult r = engine::httpsGet("file:///etc/passwd");
    EXPECT_EQ(r.status, FetchStatus::Refused);
    EXPECT_TRUE(r.body.empty());
}

TEST(HttpFetch, ReadsAGoodAnswerFromATrustedServer) {
    const std::string body = R"({"Patrons":"Ann,Bo"})";
    OneShotServer server(Mode::Answer, httpAnswer(200, body));
    engine::FetchOptions o;
    // Makes the self-signed certificate acceptable; the untrusted row of the next test leaves this
    // out and expects a failure.
    o.caPem = cert().pem;
    const engine::FetchResult r = engine::httpsGet(server.url(), o);
    EXPECT_EQ(r.status, FetchStatus::Ok) << r.error;
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.body, body);
}

TEST(HttpFetch, BadAnswersAreFailuresWithNoBody) {
    struct Row {
        const char* what;
        Mode mode;
        std::string response;
        bool trusted;
        size_t maxBytes;
        FetchStatus expected;
    };
    const Row rows[] = {
        {"an error status", Mode::Answer, httpAnswer(404, "{}"), true, 1024, FetchStatus::Failed},
        {"a body past the limit", Mode::Answer, httpAnswer(200, std::string(4096, 'x')), true, 1024,
         FetchStatus::TooLarge},
        {"an untrusted certificate", Mode::Answer, httpAnswer(200, "{}"), false, 1024, FetchStatus::Failed},
        {"a server that speaks no TLS", Mode::PlainText, httpAnswer(200, "{}"), true, 1024,
         FetchStatus::Failed},
        {"a server that never answers", Mode::Silent, "", true, 1024, FetchStatus::TimedOut},
    };
    // Each row needs a new server, since one serves a single connection.
    for (const Row& row : rows) {
        OneShotServer server(row.mode, row.response);
        engine::FetchOptions o;
        // Keeps the silent row short, as only this limit ends that fetch.
        o.timeoutSeconds = 0.5;
        o.maxBytes = row.maxBytes;
        if (row.trusted) o.caPem = cert().pem;
        const engine::FetchResult r = engine::httpsGet(server.url(), o);
        EXPECT_EQ(r.status, row.expected) << row.what << ": " << r.error;
        EXPECT_TRUE(r.body.empty()) << row.what;
        EXPECT_FALSE(r.error.empty()) << row.what;
    }
}

TEST(HttpFetch, WorkersCancelAndJoinAFetchStillRunningWhenDestroyed) {
    // Declared before the workers, so it is destroyed after them, when the cancelled fetch no
    // longer keeps its thread reading.
    OneShotServer server(Mode::Silent, "");
    std::shared_ptr<engine::FetchJob> job;
    {
        engine::FetchWorkers workers;
        engine::FetchOptions o;
        // Far longer than the test should take, so the fetch ends by cancellation and not by its
        // timeout.
        o.timeoutSeconds = 600;
        o.caPem = cert().pem;
        job = workers.fetch(server.url(), o);
        workers.endFrame();  // the asker still holds the job: it keeps running
        EXPECT_EQ(workers.running(), 1u);
    }
    // The workers are gone and joined; the job the asker kept is complete.
    ASSERT_TRUE(job->finished());
    EXPECT_EQ(job->result().status, FetchStatus::Cancelled);
    EXPECT_TRUE(job->result().body.empty());
}

TEST(HttpFetch, AJobNobodyHoldsIsCancelledAndReaped) {
    engine::FetchWorkers workers;
    std::atomic<bool> sawCancel{false};
    (void)workers.start([&](const std::atomic<bool>& cancel) {
        // Blocks while the flag is still false, so the work can finish only once it is cancelled;
        // without that, joinAll below would hang.
        cancel.wait(false);
        sawCancel = true;
        return engine::FetchResult{};
    });
    workers.endFrame();  // the asker dropped its handle: the work is told to stop
    workers.joinAll();
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(workers.running(), 0u);
    EXPECT_FALSE(workers.busy());
}

}  // namespace
