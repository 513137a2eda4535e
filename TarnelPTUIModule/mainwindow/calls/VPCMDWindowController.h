#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "mainwindow/calls/VPIncomingVideoCallView.h"
#include "ui/Forward.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VPCMDWindowManager;
class VPCMDWindowModel;

// The window that can become key even without a title bar (the phone-call
// form is borderless).
class VPCMDWindow : public ui::Window {
public:
    static std::shared_ptr<VPCMDWindow> create(const ui::Rect& contentRect, uint32_t styleMask);
    bool canBecomeKeyWindow() const override { return true; }

protected:
    VPCMDWindow(const ui::Rect& contentRect, uint32_t styleMask)
        : ui::Window(contentRect, styleMask)
    {
    }
};

// One ringing incoming-call window: the caller's name, photo and what the
// call is, with Accept and Decline, or only Back to Meeting for a call into
// the meeting the user is in. During a phone call it takes the compact
// phone-call form, whose accept ends the phone call first.
class VPCMDWindowController : public ui::WindowController,
                              public ui::WindowDelegate,
                              public VPIncomingCallAnswering {
public:
    // The usage-log codes of the answers.
    static constexpr int kLogAccept = 0;
    static constexpr int kLogDecline = 1;
    static constexpr int kLogBackToMeeting = 3;
    // A call is audio only when one of these bits of the invitation's call
    // flags (the word after its meeting number) is set.
    static constexpr int64_t kAudioOnlyBits = 0x4000 | 0x8000;
    static constexpr double kPhoneFormWidth = 280;
    static constexpr double kPhoneFormHeight = 300;

    static std::shared_ptr<VPCMDWindowController> initWithCMDWindowModel(std::shared_ptr<VPCMDWindowModel> model,
                                                                         const std::shared_ptr<VPCMDWindowManager>& manager);
    ~VPCMDWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;

    // Answers.
    void accept();
    void cancel();
    void single();
    // The phone-call form's buttons.
    void clickedAcceptBtn() override;
    void clickedDeclineBtn() override;
    void actionCloseWindowWithMissedCall(bool missed);
    void actionCloseWindow() { actionCloseWindowWithMissedCall(false); }
    // The call ended elsewhere: the window goes and the business layer is not told.
    virtual void closeAndRemoveWindow();
    // Kept for the main window, which clears it before closeAndRemoveWindow;
    // that close never tells the business layer, so the flag changes nothing.
    virtual void setShouldSendNotification(bool send) { m_shouldSendNotification = send; }
    bool shouldSendNotification() const { return m_shouldSendNotification; }
    // Stays alive until it has finished, though leaving the manager's list
    // gives up the last owning reference.
    void cleanUp();
    void stopRinging();
    static bool isOnlyAudioCall(const VPCMDWindowModel& model);
    // Clears the window's first responder.
    void updateUI();
    bool windowShouldClose(ui::Window& window) override;

    // The notices around a change of the model's texts and photo: nothing is
    // kept before it; after it the window shows them again.
    void willChangeModel() { }
    void didChangeModel() { showModel(); }

    const std::shared_ptr<VPCMDWindowModel>& model() const { return m_model; }
    std::shared_ptr<VPCMDWindowManager> manager() const { return m_manager.lock(); }
    const VMButtonRef& acceptButton() const { return m_acceptButton; }
    const VMButtonRef& cancelButton() const { return m_cancelButton; }
    const VMButtonRef& singleButton() const { return m_singleButton; }
    const ui::TextFieldRef& titleField() const { return m_titleField; }
    const ui::TextFieldRef& descField() const { return m_descField; }
    const ui::ImageViewRef& photoView() const { return m_photoView; }
    const std::shared_ptr<VPIncomingVideoCallView>& incomingVideoCallView() const { return m_incomingVideoCallView; }

protected:
    VPCMDWindowController() = default;

private:
    void makeLayout();
    void styleButtons();
    void usePhoneCallForm();
    void showModel();
    void logAnswer(int code);
    void decline();
    void dropButtons();

    std::shared_ptr<VPCMDWindowModel> m_model;
    std::weak_ptr<VPCMDWindowManager> m_manager;
    VMButtonRef m_acceptButton;
    VMButtonRef m_cancelButton;
    VMButtonRef m_singleButton;
    ui::TextFieldRef m_titleField;
    ui::TextFieldRef m_descField;
    ui::ImageViewRef m_photoView;
    std::shared_ptr<VPIncomingVideoCallView> m_incomingVideoCallView;
    bool m_shouldSendNotification { true };
};
