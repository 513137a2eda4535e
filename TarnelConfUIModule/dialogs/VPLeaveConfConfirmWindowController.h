#pragma once

#include <cstdint>
#include <memory>

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TouchBar.h"
#include "ui/WindowController.h"

// The one window through which the user leaves a meeting or, as host, ends
// it for everyone, and the object through which every leave path of the
// module carries the leave out: it stops a share being sent, sends the leave
// or end command and stops recording. While no meeting user interface exists
// its guarded actions do nothing.
class VPLeaveConfConfirmWindowController : public ui::WindowController, public ui::TouchBarDelegate {
public:
    static constexpr double kMinButtonWidth = 80;
    static constexpr double kButtonRowY = 12;
    static constexpr double kButtonRowRightMargin = 10;
    static constexpr int32_t kConfCmdLeaveKeepTelephone = 51;
    static constexpr int32_t kConfCmdEndForAll = 52;
    // The touch bar's items: the window's three buttons, by their identifiers.
    static constexpr const char* kCancelItem = "LeaveConfirmCancel";
    static constexpr const char* kLeaveItem = "LeaveConfirmLeave";
    static constexpr const char* kEndItem = "LeaveConfirmEnd";
    static constexpr const char* kOtherItemsProxy = "NSTouchBarItemIdentifierOtherItemsProxy";

    // Made, with its window, on first use.
    static VPLeaveConfConfirmWindowController* sharedLeaveWindow();

    // Lifecycle, driven by the start-up object.
    void onMeetingUICreated();
    void onMeetingUIDestroyed();
    void resetWindowInfo();
    void cleanUp();
    void preLeavingMeeting();
    void showLeaveConfirm();
    void leaveConfWithoutConfirm();
    void endConfWithoutConfirm();
    bool shouldKeepTeleRunningWhenLeaveMeeting() const;
    uint32_t getShowingButtonsCount() const;

    bool canLeaveConferenceNow() const { return m_canLeaveConferenceNow; }
    void setCanLeaveConferenceNow(bool flag) { m_canLeaveConferenceNow = flag; }
    bool existsMeetingObject() const { return m_existsMeetingObject; }
    bool shouldEndMeeting() const { return m_shouldEndMeeting; }
    void setShouldEndMeeting(bool flag) { m_shouldEndMeeting = flag; }

    // Button and box actions.
    void onLeave();
    void onEnd();
    void onNO();
    void onYES();
    void clickFeedbackCheckbox();
    void onKeepTeleRunningCheckBoxClicked();
    // An edition hook run first by Cancel.
    virtual void initNotificationPSO() { }

    // Layout.
    void adjustWindowPosition();
    void resetControlSizeToFit();
    void relayoutButtons();
    void updateWindowSize(bool grow);
    void showWindow() override;

    // The touch bar, made on first use and made afresh at each showing.
    std::shared_ptr<ui::TouchBar> touchBar();
    std::shared_ptr<ui::TouchBar> makeTouchBar();
    std::shared_ptr<ui::TouchBarItem> makeItemForIdentifier(ui::TouchBar& touchBar, const std::string& identifier) override;

    ui::ImageViewRef imageView() const { return m_imageView; }
    ui::ButtonRef sendFeedback() const { return m_sendFeedback; }
    ui::BoxRef feedbackBox() const { return m_feedbackBox; }
    std::shared_ptr<ui::TextView> feedbackField() const { return m_feedbackField; }
    ui::TextFieldRef enterFeedbackTitleField() const { return m_enterFeedbackTitleField; }
    ui::TextFieldRef titleTextField() const { return m_titleTextField; }
    ui::TextFieldRef contentTextField() const { return m_contentTextField; }
    ui::ButtonRef cancelButton() const { return m_cancelButton; }
    ui::ButtonRef leaveButton() const { return m_leaveButton; }
    ui::ButtonRef endButton() const { return m_endButton; }
    ui::ButtonRef keepTeleRunningCheckBox() const { return m_keepTeleRunningCheckBox; }

protected:
    VPLeaveConfConfirmWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    static std::shared_ptr<VPLeaveConfConfirmWindowController> create();
    void awakeFromNib();
    void leaveConfAction();
    void applyRole(bool host);
    void setReturnKey(const ui::ButtonRef& button);
    bool isHostOrBreakoutHost(bool askConfHelper) const;
    bool isFeedbackOff() const;
    void clearFeedback();
    void syncEndTouchBarItem();

    bool m_canLeaveConferenceNow { false };
    bool m_existsMeetingObject { false };
    bool m_shouldEndMeeting { false };
    ui::ImageViewRef m_imageView;
    ui::ButtonRef m_sendFeedback;
    ui::BoxRef m_feedbackBox;
    std::shared_ptr<ui::TextView> m_feedbackField;
    ui::TextFieldRef m_enterFeedbackTitleField;
    ui::TextFieldRef m_titleTextField;
    ui::TextFieldRef m_contentTextField;
    ui::ButtonRef m_cancelButton;
    ui::ButtonRef m_leaveButton;
    ui::ButtonRef m_endButton;
    ui::ButtonRef m_keepTeleRunningCheckBox;
    std::shared_ptr<ui::TouchBar> m_touchBar;
};
