// The simulated conference's side of the mirroring receiver: the update
// request with its later answer, and the proxy credentials.
#include "sim/SimConfApp.h"

#include "base/RunLoop.h"

namespace sim {

bool SimConfApp::CheckCastrelUpdate(int32_t reserved)
{
    m_recorder.log<&IQorConfMgrAPI::CheckCastrelUpdate>(reserved);
    if (!m_castrelUpdate)
        return false;
    base::RunLoop::main()->post([this, alive = std::weak_ptr<bool>(m_liveness), update = *m_castrelUpdate] {
        if (alive.expired() || !m_confUISink)
            return;
        m_confUISink->OnCastrelCheckUpdate(0, QorString(update.latestVersion), QorString(update.downloadURL),
                                           QorString(update.packageSha256));
    });
    return true;
}

bool SimConfApp::GetProxyCredentialForURL(const QorString& url, QorString& userName, QorString& password)
{
    m_recorder.log<&IQorConfMgrAPI::GetProxyCredentialForURL>(url);
    if (!m_proxyCredential)
        return false;
    userName = QorString(m_proxyCredential->userName);
    password = QorString(m_proxyCredential->password);
    return true;
}

} // namespace sim
