#pragma once

#include <string>

// The outside sites the sign-in windows talk to, fixed when the client is
// built: the Pelto edition's launcher address (the SSO window's default), the
// KWM edition's meetings host, and the identity provider's secure address in
// front of its approval and no-script pages. One object per process; the host
// or a test may point them elsewhere.
class VPSignInSites {
public:
    static VPSignInSites* shared();

    const std::string& launcherAddress() const { return m_launcherAddress; }
    void setLauncherAddress(std::string address) { m_launcherAddress = std::move(address); }
    const std::string& kwmMeetingsHost() const { return m_kwmMeetingsHost; }
    void setKwmMeetingsHost(std::string host) { m_kwmMeetingsHost = std::move(host); }
    // Scheme, host and port, without a trailing slash.
    const std::string& identityProviderAddress() const { return m_identityProviderAddress; }
    void setIdentityProviderAddress(std::string address) { m_identityProviderAddress = std::move(address); }

private:
    std::string m_launcherAddress { "https://launcher.pelto.example" };
    std::string m_kwmMeetingsHost { "kwm.vela.example" };
    std::string m_identityProviderAddress { "https://accounts.idp.example" };
};
