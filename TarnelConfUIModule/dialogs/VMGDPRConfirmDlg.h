#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMHyperLinkTextView.h"
#include "base/Subscriptions.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"

namespace base {
class Notification;
}

// The consent the meeting asks for before joining: a text whose two document
// names link to the terms of service and the privacy policy, an agree button
// and a disagree button. Disagreeing takes two clicks (the first explains
// that the meeting cannot be joined without consent); closing the window
// disagrees. Only one consent dialog shows across the two modules: this one
// tells the pre-meeting side when it opens, and answers the pre-meeting
// dialog's opening by telling it again.
class VMGDPRConfirmDlg : public ui::Window, public ui::WindowDelegate {
public:
    static constexpr const char* kNotiToPTGDPRConfirmDlg = "GDPRSendNotificationToPTGDPRConfirmDlg";
    static constexpr const char* kNotiToMeetingGDPRConfirmDlg = "GDPRSendNotificationToMeeintGDPRConfirmDlg";
    // Asking, and after the first disagree click.
    static constexpr int32_t kStatusAsking = 0;
    static constexpr int32_t kStatusRefusalExplained = 1;

    // Builds the ordered-out window, starts observing the pre-meeting
    // dialog's opening and tells the pre-meeting side that this one opened.
    static std::shared_ptr<VMGDPRConfirmDlg> initWithFrame();
    ~VMGDPRConfirmDlg() override;

    // Asks again with these two document addresses.
    void setGDPRStringValue(const std::string& serviceUrl, const std::string& privacyUrl);
    void onAgreeButtonClicked();
    void onDisagreeButtonClicked();
    bool windowShouldClose(ui::Window& window) override;
    void onPTGDPRConfirmDlgOpened(const base::Notification& notification);
    // Sizes both buttons to their titles and centres them side by side.
    void relayoutButton();

    int32_t status() const { return m_status; }
    const VMHyperLinkTextViewRef& urlText() const { return m_urlText; }
    const VMButtonRef& disagreeButton() const { return m_disagreeButton; }
    const VMButtonRef& agreeButton() const { return m_agreeButton; }

protected:
    VMGDPRConfirmDlg();

private:
    void buildContent();
    void styleDisagreeButton();
    void styleAgreeButton();
    // Puts the text of the format, filled with the two document names, into
    // the text view; answers the height its layout uses.
    double setConsentText(const std::string& formatKey);
    void linkDocuments();
    void reportConsent(bool agreed);

    VMHyperLinkTextViewRef m_urlText;
    VMButtonRef m_disagreeButton;
    VMButtonRef m_agreeButton;
    std::string m_serviceUrl;
    std::string m_privacyUrl;
    int32_t m_status { kStatusAsking };
    base::Subscriptions m_subscriptions;
};
