/*
 * Carries one question for credentials to whoever can answer it, and hands the first answer,
 * credentials or none, to the callback given at creation.
 */
#include "web/AuthenticationChallenge.h"

namespace web {

std::shared_ptr<AuthenticationChallenge> AuthenticationChallenge::create(ProtectionSpace space,
                                                                         int previousFailureCount, Answer answer)
{
    return std::shared_ptr<AuthenticationChallenge>(
        new AuthenticationChallenge(std::move(space), previousFailureCount, std::move(answer)));
}

AuthenticationChallenge::AuthenticationChallenge(ProtectionSpace space, int previousFailureCount, Answer answer)
    : m_space(std::move(space))
    , m_previousFailureCount(previousFailureCount)
    , m_answer(std::move(answer))
{
}

void AuthenticationChallenge::answer(std::optional<net::Credential> credential)
{
    // The callback is moved out and cleared before it runs, so a second answer, even one given
    // from inside it, finds nothing to call.
    auto answer = std::move(m_answer);
    m_answer = nullptr;
    if (answer)
        answer(std::move(credential));
}

} // namespace web
