/*
 * Holds the pane's root view, its content box and a shared reference for each control, and
 * declares the operations that build, refresh, lay out and release them. The refresh methods take
 * no arguments and work from the tab's own members, while the click handlers are given the control
 * that was used. View and control accessors return shared references, so a caller that stores one
 * keeps that control alive after the tab has let go of it. The window controller is held weakly,
 * so the tab never extends its life.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include <vector>

#include "ui/Button.h"
#include "ui/Forward.h"

// A forward declaration is enough here, because the class appears only inside shared_ptr and
// weak_ptr; code that calls the controller needs its full header.
class VMSettingWindowController;

// The general pane of the Settings window: the meeting options in one box.
// Every click writes its value at once (settings of section "PT", the
// conference interface's connected-time flag, the reminder properties) and
// tells the meeting through a notification or the shared bridge; every
// refresh reads the stores again.
class SettingsGeneralTab : public base::Object {
public:
    // The entry point for outside code, since the constructor is protected. The owner comes in as
    // a shared pointer but is stored as a weak one, so the caller must keep the controller alive
    // itself.
    static std::shared_ptr<SettingsGeneralTab> create(const std::shared_ptr<VMSettingWindowController>& owner);

    ui::ViewRef view() const { return m_generalView; }
    std::shared_ptr<ui::Box> generalContentBox() const { return m_generalContentBox; }

    void initGeneralTab();
    void updateGeneralTab();
    void relayoutGeneralTab();
    // Besides the returned height, two non-const references can carry box heights back, so a
    // caller must pass two double variables and not literals.
    double getNeededGeneralTabHeight(double& meetingBoxHeight, double& imBoxHeight) const;
    bool isDualMonitorEnabled();
    // Releases the code-made boxes of the connected time, the menu bar and
    // side-by-side mode; releaseReminder the reminder box and its pop-up.
    void cleanUp();
    void releaseReminder();

    // Refreshes.
    void updateDualMonitorButton();
    void updateAutoEnterFullscreenWhenStartVideoCheckBox();
    void updateAutoEnterFullscreenWhenViewShareCheckBox();
    void updateAutoEnterMaxWindowWhenViewShareCheckBox();
    void updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();
    void updateFitToWindowViewShareCheckBox();
    void updateShareVelaWindowButton();
    void updateShowMeetingTimeCheckBox();
    void updateShowVelaIconInMenuBarCheckBox();
    void updateSideBySideModeCheckBox();
    void updateUpcomingMeetingCheckBox();
    void adjustTimeButtonLocation();

    // Actions.
    void enableDualMonitorMode(ui::Button& sender);
    void autoEnterFullscreenWhenStartingVideo(ui::Button& sender);
    void autoEnterFullscreenWhenViewingShare(ui::Button& sender);
    void autoEnterMaxWindowWhenViewingShare(ui::Button& sender);
    void onFit2Window4ViewingSharing(ui::Button& sender);
    void enableAutoCopyInvitateURL(ui::Button& sender);
    void onConfirmLeaveMeetingButtonClicked(ui::Button& sender);
    void onShareVelaWindowButtonClicked(ui::Button& sender);
    void onShowMeetingTimeButtonClicked(ui::Button& sender);
    void onShowVelaIconInMenuBarCheckBoxClicked(ui::Button& sender);
    void onSideBySideModeCheckBoxClick(ui::Button& sender);
    void onUpcomingMeetingCheckBoxClick(ui::Button& sender);
    // Takes a menu item where the handlers above take a button; the pop-up itself is reached
    // through m_remindTimeButton.
    void upcomingTimeChange(ui::MenuItem& sender);
    void onUpcomingMeetingReminderChanged();

    // The controls, in the order of their rows.
    ui::ButtonRef enableDualMonitorModeButton() const { return m_enableDualMonitorMode; }
    ui::ButtonRef fullscreenWhenStartingVideo() const { return m_fullscreenWhenStartingVideo; }
    ui::ButtonRef shareInFullscreenButton() const { return m_shareInFullscreenButton; }
    ui::ButtonRef shareInMaxWindowButton() const { return m_shareInMaxWindowButton; }
    ui::ButtonRef fit2Window4ViewingSharing() const { return m_fit2Window4ViewingSharing; }
    ui::ButtonRef shareVelaWindowCheckBox() const { return m_shareVelaWindowCheckBox; }
    ui::ButtonRef copyInviteURLButton() const { return m_copyInviteURLButton; }
    ui::ButtonRef leaveMeetingConfirmButton() const { return m_leaveMeetingConfirmButton; }
    ui::ButtonRef showMeetingTimeCheckBox() const { return m_showMeetingTimeCheckBox; }
    ui::ButtonRef showVelaIconInMenuBarCheckBox() const { return m_showVelaIconInMenuBarCheckBox; }
    ui::ButtonRef sideBySideModeCheckBox() const { return m_sideBySideModeCheckBox; }
    ui::ButtonRef voicePromptButton() const { return m_voicePromptButton; }
    ui::ButtonRef chatMessageReminderButton() const { return m_chatMessageReminderButton; }
    ui::ButtonRef upcomingMeetingAlertCheckBox() const { return m_upcomingMeetingAlertCheckBox; }
    std::shared_ptr<ui::PopUpButton> remindTimeButton() const { return m_remindTimeButton; }

protected:
    explicit SettingsGeneralTab(const std::shared_ptr<VMSettingWindowController>& owner);

private:
    void loadControls();
    ui::ButtonRef addCheckBoxFromLayout(const char* title);
    ui::ButtonRef makeCodeCheckBox(const char* title);
    void addShowMeetingTimeCheckBox();
    void addShowVelaIconInMenuBarCheckBox();
    void addSideBySideModeCheckBox();
    void addUpcomingMeetingCheckBox();
    void bindActions();
    // The visible rows, the two chat boxes between side-by-side and the reminder.
    std::vector<ui::ButtonRef> visibleRows() const;
    // Takes the pointer by reference so that the tab's own member can be cleared. Pass the member
    // itself: the temporary returned by an accessor would not bind to this parameter.
    void releaseCodeCheckBox(ui::ButtonRef& box);

    // Lock it before each use and handle null, which is the result once the controller is gone.
    std::weak_ptr<VMSettingWindowController> m_owner;
    ui::ViewRef m_generalView;
    std::shared_ptr<ui::Box> m_generalContentBox;
    ui::ButtonRef m_enableDualMonitorMode;
    ui::ButtonRef m_fullscreenWhenStartingVideo;
    ui::ButtonRef m_shareInFullscreenButton;
    ui::ButtonRef m_shareInMaxWindowButton;
    ui::ButtonRef m_fit2Window4ViewingSharing;
    ui::ButtonRef m_shareVelaWindowCheckBox;
    ui::ButtonRef m_copyInviteURLButton;
    ui::ButtonRef m_leaveMeetingConfirmButton;
    ui::ButtonRef m_showMeetingTimeCheckBox;
    ui::ButtonRef m_showVelaIconInMenuBarCheckBox;
    ui::ButtonRef m_sideBySideModeCheckBox;
    ui::ButtonRef m_voicePromptButton;
    ui::ButtonRef m_chatMessageReminderButton;
    // Released with m_remindTimeButton by releaseReminder and not by cleanUp, so dropping all the
    // code-made controls takes both calls.
    ui::ButtonRef m_upcomingMeetingAlertCheckBox;
    std::shared_ptr<ui::PopUpButton> m_remindTimeButton;
};
