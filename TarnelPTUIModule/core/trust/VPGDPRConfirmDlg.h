#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMHyperLinkTextView.h"
#include "base/Subscriptions.h"
#include "ui/TextView.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"

// The privacy consent asked before signing in: a heading, a text whose two
// document names link to the terms of service and the privacy policy, and a
// Continue button that agrees; closing the window declines. Only one consent
// window shows across the two modules: this one asks on opening whether the
// in-meeting one is open, and closes when that one says it is.
class VPGDPRConfirmDlg : public ui::Window, public ui::WindowDelegate {
public:
    static constexpr const char* kNotiToPTGDPRConfirmDlg = "GDPRSendNotificationToPTGDPRConfirmDlg";
    static constexpr const char* kNotiToMeetingGDPRConfirmDlg = "GDPRSendNotificationToMeeintGDPRConfirmDlg";

    // Where the button and the text go for a laid-out text height.
    struct Layout {
        double buttonY;
        double textY;
        double textHeight;
        bool operator==(const Layout&) const = default;
    };
    static Layout layoutForTextHeight(double textHeight);
    // The Continue button's width for its title's width.
    static double continueButtonWidth(int titleWidth);

    // Builds the ordered-out window, then asks whether the in-meeting
    // consent window is open (which answers at once when it is).
    static std::shared_ptr<VPGDPRConfirmDlg> initWithFrame();
    ~VPGDPRConfirmDlg() override;

    void setGDPRStringValue(const std::string& termsURL, const std::string& privacyURL);
    void onAgreeButtonClicked();
    bool windowShouldClose(ui::Window& window) override;
    void onMeetingGDPRConfirmDlgOpened();

    bool meetingGDPRlgHasOpened() const { return m_meetingGDPRlgHasOpened; }
    const VMHyperLinkTextViewRef& urlText() const { return m_urlText; }
    const VMButtonRef& agreeButton() const { return m_agreeButton; }
    const ui::TextViewRef& titleText() const { return m_titleText; }

protected:
    VPGDPRConfirmDlg();

private:
    void buildAgreeButton();
    void buildTextViews();
    // The height the text view's layout uses at its width; null without a
    // layout manager or text container.
    static std::optional<double> laidOutHeight(ui::TextView& view);
    void linkLastOccurrence(const std::string& name, const std::string& url);
    void answerConsent(bool agreed);

    VMHyperLinkTextViewRef m_urlText;
    VMButtonRef m_agreeButton;
    ui::TextViewRef m_titleText;
    bool m_meetingGDPRlgHasOpened { false };
    base::Subscriptions m_subscriptions;
};
