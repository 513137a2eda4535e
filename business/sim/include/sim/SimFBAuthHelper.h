/*
 * Lets a test play the web sign-in window without a browser: answers and addresses are stored
 * first, and the overridden calls draw on them later. Calls routed through read() are logged
 * before their stored answer is handed back. The addresses are kept apart from the answers because
 * the URL operations return through a string argument.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/IFBAuthHelper.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The web authorisation helper (GetFBAuthHelper): requests answer what a
// test sets with setAnswer; the URL operations fill the addresses set.
class SimFBAuthHelper final : public IFBAuthHelper {
public:
    explicit SimFBAuthHelper(CallLog& log);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    // The addresses the URL operations fill.
    void setURLs(std::string facebookLogin, std::string facebookLogout, std::string googleLogin, std::string googleLogout)
    {
        m_urls = { std::move(facebookLogin), std::move(facebookLogout), std::move(googleLogin), std::move(googleLogout) };
    }

    bool InitFacebookAuth(void* window) override;
    void UpdateAuthWindow(void* window) override;
    void* GetUIHandle() override;
    void Term() override;
    bool NavigateFBAuthURL() override;
    void ShowAuthWindow(bool show) override;
    void GenerateFBLoginURL(std::string& url, int32_t flags) override;
    void GenerateFBLogoutURL(std::string& url) override;
    void GenerateGoogleLoginURL(std::string& url, int32_t flags) override;
    void GenerateGoogleLogoutURL(std::string& url) override;

private:
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    // Starts as four empty strings, since 4 cannot convert to a string and the braces fall back to
    // the size constructor. Slots follow setURLs: 0 Facebook login, 1 Facebook logout, 2 Google
    // login, 3 Google logout.
    std::vector<std::string> m_urls { 4 };
};

} // namespace sim
