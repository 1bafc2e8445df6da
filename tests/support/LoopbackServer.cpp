/*
 * Runs a real HTTP or HTTPS server on the loopback interface in a thread of its own. The
 * constructor binds a free port, starts the thread and returns once the server is running; the
 * destructor stops it and joins. Each GET or POST is noted as a visit and then answered by the
 * handler, with a mutex guarding the visits between the server's threads and the test's.
 */
#include "support/LoopbackServer.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/core/Files.h"

namespace {

/// A key and a certificate for 127.0.0.1 that it signs itself, as PEM files in a folder of their own.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
        X509_set_pubkey(certificate.get(), key.get());
        // The name belongs to the certificate and must not be freed. It serves as subject and,
        // below, as issuer too, as a self-signed certificate needs.
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        // Signing comes last because the signature covers the fields set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        Write(KeyFile(),
              [&](BIO* a_out) { PEM_write_bio_PrivateKey(a_out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
        Write(CertificateFile(), [&](BIO* a_out) { PEM_write_bio_X509(a_out, certificate.get()); });
    }

    Path KeyFile() const { return m_folder.Get() / "key.pem"; }
    Path CertificateFile() const { return m_folder.Get() / "certificate.pem"; }

private:
    static void Write(const Path& a_file, const std::function<void(BIO*)>& a_write) {
        // Freeing the BIO on return closes the file, so it is complete before the server reads it.
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(a_file.c_str(), "w"), &BIO_free);
        a_write(out.get());
    }

    TemporaryFolder m_folder;
};

}  // namespace

struct LoopbackServer::State {
    std::optional<SelfSignedCertificate> certificate;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Visit> visits;
};

LoopbackServer::LoopbackServer(Handler a_handler, bool a_tls) : m_state(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests to a proxy. It
    // applies to the whole process and outlasts the server.
    setenv("no_proxy", "*", 1);
    // The raw state pointer stays valid because the destructor joins the thread before the state
    // is freed.
    const auto answer = [state = m_state.get(), handler = std::move(a_handler)](const httplib::Request& a_request,
                                                                                httplib::Response& a_response) {
        const Visit visit{
            a_request.method, a_request.target, {a_request.headers.begin(), a_request.headers.end()}, a_request.body};
        {
            // Held only for the note, so a handler may call Visits itself and then finds the
            // request it is answering.
            const std::scoped_lock lock(state->mutex);
            state->visits.push_back(visit);
        }
        const Http::Reply reply = handler ? handler(visit) : Http::Reply{200, {}, {}};
        a_response.status = reply.status;
        a_response.body = reply.body;
        a_response.headers.insert(reply.headers.begin(), reply.headers.end());
    };
    if (a_tls) {
        const SelfSignedCertificate& certificate = m_state->certificate.emplace();
        m_state->server =
            std::make_unique<httplib::SSLServer>(certificate.CertificateFile().c_str(), certificate.KeyFile().c_str());
    } else {
        m_state->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *m_state->server;
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is settled by the time Url can be called.
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that is not running yet has no effect.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_state->server->stop();
    // stop makes listen_after_bind return, which lets the join finish. A std::thread destroyed
    // while still joinable would end the process.
    m_state->thread.join();
}

std::string LoopbackServer::Url(const std::string& a_path) const {
    return (m_state->certificate ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(m_state->port) +
           a_path;
}

std::vector<LoopbackServer::Visit> LoopbackServer::Visits() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->visits;
}
