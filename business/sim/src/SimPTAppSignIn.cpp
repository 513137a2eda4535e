// The simulated application's e-mail sign-in and sign-out: answered from the
// accounts when there are any (see SimPTApp::accounts), else from setAnswer.
#include "sim/SimPTApp.h"

#include "business/ITNPTAppSink.h"
#include "sim/LaterReport.h"

namespace sim {

namespace {

// The application events the sign-in reports.
constexpr uint32_t kSignInResultEvent = 0;
constexpr uint32_t kSignOutFinishedEvent = 1;
constexpr uint32_t kSignInFinishedEvent = 7;
constexpr uint32_t kMessengerSignInEvent = 8;
constexpr uint32_t kMessengerAuthenticationFailed = 2;
// GetPTLoginType's answer for an e-mail sign-in.
constexpr int32_t kEmailLoginType = 100;
// The address the service sees the machine at.
constexpr const char* kLocalAddress = "127.0.0.1";

} // namespace

void SimPTApp::reportLater(std::function<void(ITNPTAppSink&)> report)
{
    reportLaterTo(kReportDelay, m_liveness, m_sink, std::move(report));
}

int32_t SimPTApp::LoginVelaWithEmail(const QorString& email, const QorString& password, bool remember)
{
    m_recorder.logSecret<&ITNPTAppPrimaryAPI::LoginVelaWithEmail, 1>(email, password, remember);
    if (m_accounts.empty())
        return m_answers.get(&ITNPTAppPrimaryAPI::LoginVelaWithEmail);
    const SimAccounts::Account* account = nullptr;
    const int32_t result = m_accounts.check(email.str(), password.str(), account);
    if (result == SimAccounts::kUnknownEmail)
        return result;
    finishSignIn(result, account);
    return SimAccounts::kSignedIn;
}

void SimPTApp::finishSignIn(int32_t result, const SimAccounts::Account* account)
{
    if (account) {
        setSignedInUser(QorString(account->name), QorString(account->email));
        m_loginType = kEmailLoginType;
        m_userProfile->setAnswer(&ITTNPTUserProfile::GetUserName, QorString(account->name));
        m_userProfile->setAnswer(&ITTNPTUserProfile::GetEmail, QorString(account->email));
        m_userProfile->setWebSipConfig(account->sip);
    }
    // Once the user is in, the service lists their meetings and recordings
    // (a moment after the main window came) and reports the machine's address.
    reportLater([this, result, signedIn = account != nullptr](ITNPTAppSink& sink) {
        sink.OnPTAppEvent(kSignInResultEvent, static_cast<uint32_t>(result));
        if (signedIn) {
            sink.OnPTAppEvent(kSignInFinishedEvent, 0);
            sink.OnIPAddressChanged(QorString(), QorString(kLocalAddress));
            m_meetingHelper->reportListings();
        } else {
            sink.OnPTAppEvent(kMessengerSignInEvent, kMessengerAuthenticationFailed);
        }
    });
}

bool SimPTApp::Logout(int32_t option, int32_t reason)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::Logout>(option, reason);
    if (m_accounts.empty())
        return m_answers.get(&ITNPTAppPrimaryAPI::Logout);
    setSignedOut();
    m_userProfile->setWebSipConfig(std::nullopt);
    m_loginType = 102;
    reportLater([](ITNPTAppSink& sink) { sink.OnPTAppEvent(kSignOutFinishedEvent, 0); });
    return true;
}

void SimPTApp::reportListingsWhenAsked()
{
    m_meetingHelper->setListingReporter([this](uint32_t event) {
        reportLater([event](ITNPTAppSink& sink) { sink.OnScheduleEvent(event, 0, nullptr); });
    });
}

} // namespace sim
