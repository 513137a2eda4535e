#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMButton.h"
#include "ui/AttributedString.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class ITNMeetingItem;

// The card a participant sees while the meeting waits for its host: a
// turning indicator and a waiting message that depends on why the meeting
// waits (scheduled far ahead, a webinar's practice session, the usual wait),
// the start time and topic, a sign-in link for a host, a button to test the
// audio, a notice about video, and its own close and minimise buttons. The
// start-up object shows it and closes it when the waiting ends; its texts
// change only when updateUI runs.
class VMJBHWindowController : public ui::WindowController, public ui::WindowDelegate, public ui::TextViewDelegate {
public:
    // The waiting states of the meeting item.
    static constexpr int32_t kWaitingStartFarAhead = 1;
    static constexpr int32_t kWaitingPracticeSession = 3;
    // The meeting type of a recurring meeting without a fixed time.
    static constexpr int32_t kRecurringWithoutFixedTime = 3;
    static constexpr const char* kRotateAnimationKey = "rotate";
    // Where the sign-in link points; the card handles the click itself and
    // never opens it.
    static constexpr const char* kSignInLinkAddress = "https://www.vela.us/signin";

    static std::shared_ptr<VMJBHWindowController> create();
    ~VMJBHWindowController() override;

    void updateUI();
    // Shows a non-empty text as the waiting message.
    void setTitle(const std::string& title);
    void showWindow() override;
    void cleanUp();

    // ---- Actions ----
    // Asks the start-up object for the leave confirmation; the card stays.
    void onCloseWindowClicked(ui::Button& sender);
    void onMinimizeWindowClicked(ui::Button& sender);
    void onTestAudioButtonClicked(ui::Button& sender);
    // Asks the conference interface to sign in (with an empty text).
    void onLoginButtonClicked(ui::Button& sender);
    // The sign-in link: the pre-meeting side signs the account out so that a
    // host can sign in again; the link's address is never opened.
    bool clickedOnLink(ui::TextView& textView, const std::string& link, uint64_t charIndex) override;
    void windowWillClose(ui::Window& window) override;
    void windowDidDeminiaturize(ui::Window& window) override;

    // ---- Texts and sizes ----
    // Null without a meeting item.
    std::optional<std::string> getMeetingTime() const;
    std::string getMeetingTitle() const;
    static std::string getTitltStrOfOut12Hours(ITNMeetingItem& item);
    static std::string getDefaultTitleString(ITNMeetingItem& item);
    // The text with the first occurrence of the link word linked to the
    // address; null for an empty text.
    static std::optional<ui::AttributedString> getHyperLinkStringWithOriginalString(const std::string& text,
                                                                                   const std::string& urlString,
                                                                                   const std::optional<std::string>& url);
    double getNeededHeight() const;
    void startRotateAnimation();
    void stopRotateAnimation();

    const ui::ImageViewRef& loadingView() const { return m_loadingView; }
    const ui::TextFieldRef& waitInfoTextField() const { return m_waitInfoTextField; }
    const ui::TextFieldRef& meetingTimeTextField() const { return m_meetingTimeTextField; }
    const ui::TextFieldRef& meetingTitleTextField() const { return m_meetingTitleTextField; }
    const VMButtonRef& testAudioButton() const { return m_testAudioButton; }
    const VMButtonRef& closeWindowButton() const { return m_closeWindowButton; }
    const std::shared_ptr<ui::TextView>& loginTextView() const { return m_loginTextView; }
    const ui::ScrollViewRef& loginScrollView() const { return m_loginScrollView; }
    const ui::TextFieldRef& turnOnVideoTextField() const { return m_turnOnVideoTextField; }
    const VMButtonRef& minimizeWindowButton() const { return m_minimizeWindowButton; }

protected:
    VMJBHWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;
    // Edition hooks: nothing in this edition.
    virtual void initPSONotification(ITNMeetingItem* /*item*/) { }
    virtual void textViewClickOnLinkPSO() { }
    virtual void updateUIPSO() { }

private:
    void buildWindow();
    void initControls();
    void initContentView();
    void initLoginText();
    void initTextFields();
    void initTestAudioButton();
    void initWindowButtons();
    void initTurnOnVideoTextField();
    void updateMeetingTime();
    void updateMeetingTitle();
    void updateWaitingInfo();
    void showWaitingControls(bool loginText, bool testButton, bool indicator);
    void updateAudioButtonTitle();
    void updateTurnOnVideoControls();
    void resetControlSizeToFit();
    void relayoutUI();
    void layoutWaitingRow(double top, double& y);
    void layoutWindowButtons();

    ui::ImageViewRef m_loadingView;
    ui::TextFieldRef m_waitInfoTextField;
    ui::TextFieldRef m_meetingTimeTextField;
    ui::TextFieldRef m_meetingTitleTextField;
    VMButtonRef m_testAudioButton;
    VMButtonRef m_closeWindowButton;
    std::shared_ptr<ui::TextView> m_loginTextView;
    ui::ScrollViewRef m_loginScrollView;
    ui::TextFieldRef m_turnOnVideoTextField;
    VMButtonRef m_minimizeWindowButton;
};
