/*
 * Stands in for the helper that drives Facebook and Google sign-in: no window is opened and no
 * page is loaded by the code here, calls are just logged. Yes-or-no results and the window handle
 * come from stored answers, and the four URL methods hand out texts from m_urls.
 */
#include "sim/SimFBAuthHelper.h"

namespace sim {

using ISimFBAuthHelper = IFBAuthHelper;

SimFBAuthHelper::SimFBAuthHelper(CallLog& log)
    : m_recorder(log)
{
}

bool SimFBAuthHelper::InitFacebookAuth(void* window)
{
    m_recorder.log<&ISimFBAuthHelper::InitFacebookAuth>(window);
    // The window pointer is logged but plays no part in the stored answer.
    return m_answers.get(&ISimFBAuthHelper::InitFacebookAuth);
}

void SimFBAuthHelper::UpdateAuthWindow(void* window) { m_recorder.log<&ISimFBAuthHelper::UpdateAuthWindow>(window); }

void* SimFBAuthHelper::GetUIHandle() { return read<&ISimFBAuthHelper::GetUIHandle>(); }

void SimFBAuthHelper::Term() { m_recorder.log<&ISimFBAuthHelper::Term>(); }

bool SimFBAuthHelper::NavigateFBAuthURL() { return read<&ISimFBAuthHelper::NavigateFBAuthURL>(); }

void SimFBAuthHelper::ShowAuthWindow(bool show) { m_recorder.log<&ISimFBAuthHelper::ShowAuthWindow>(show); }

void SimFBAuthHelper::GenerateFBLoginURL(std::string& url, int32_t flags)
{
    m_recorder.log<&IFBAuthHelper::GenerateFBLoginURL>(flags);
    // The slots of m_urls are fixed by position: 0 Facebook login, 1 Facebook logout, 2 Google
    // login, 3 Google logout. Whatever fills the array must keep that order. The flags are logged
    // but do not alter the URL.
    url = m_urls[0];
}

void SimFBAuthHelper::GenerateFBLogoutURL(std::string& url)
{
    m_recorder.log<&IFBAuthHelper::GenerateFBLogoutURL>();
    url = m_urls[1];
}

void SimFBAuthHelper::GenerateGoogleLoginURL(std::string& url, int32_t flags)
{
    m_recorder.log<&IFBAuthHelper::GenerateGoogleLoginURL>(flags);
    url = m_urls[2];
}

void SimFBAuthHelper::GenerateGoogleLogoutURL(std::string& url)
{
    m_recorder.log<&IFBAuthHelper::GenerateGoogleLogoutURL>();
    url = m_urls[3];
}

} // namespace sim
