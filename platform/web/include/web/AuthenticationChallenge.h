#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "net/HttpRequest.h"

namespace web {

// Where credentials are asked for: the server and its realm.
struct ProtectionSpace {
    std::string host;
    uint16_t port { 0 };
    std::string protocol;
    std::string realm;
    // "Basic", "Digest" ... as the server named it.
    std::string authenticationMethod;
};

// A server asked for credentials (a 401 answer). The resource-load delegate
// answers with a credential or cancels, now or later; the first answer counts.
class AuthenticationChallenge : public base::Object {
public:
    // A credential, or none to cancel.
    using Answer = std::function<void(std::optional<net::Credential>)>;
    static std::shared_ptr<AuthenticationChallenge> create(ProtectionSpace space, int previousFailureCount,
                                                           Answer answer);

    const ProtectionSpace& protectionSpace() const { return m_space; }
    // Credentials already refused for this load.
    int previousFailureCount() const { return m_previousFailureCount; }

    void useCredential(net::Credential credential) { answer(std::move(credential)); }
    void cancel() { answer(std::nullopt); }

private:
    AuthenticationChallenge(ProtectionSpace space, int previousFailureCount, Answer answer);
    void answer(std::optional<net::Credential> credential);

    ProtectionSpace m_space;
    int m_previousFailureCount { 0 };
    Answer m_answer;
};

} // namespace web
