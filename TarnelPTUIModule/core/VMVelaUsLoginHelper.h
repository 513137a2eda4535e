#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

// Remembers the password a saved sign-in supplied, so that the sign-in window
// can sign in again with it until the user types another one.
class VMVelaUsLoginHelper : public base::Object {
public:
    static std::shared_ptr<VMVelaUsLoginHelper> create();

    // An empty password resets.
    void beginWithPassword(const std::string& password);
    bool shouldUseOriginalPassword() const { return m_isInitialized && !m_loginPassword.empty(); }
    void onPasswordChangedByUser() { reset(); }
    void reset() { cleanup(); }

    const std::string& loginPassword() const { return m_loginPassword; }
    void setLoginPassword(std::string password) { m_loginPassword = std::move(password); }
    bool isInitialized() const { return m_isInitialized; }

protected:
    VMVelaUsLoginHelper() = default;

private:
    void cleanup();

    std::string m_loginPassword;
    bool m_isInitialized { false };
};
