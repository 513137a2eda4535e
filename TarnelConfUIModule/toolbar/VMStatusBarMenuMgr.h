#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/StatusBar.h"

// The meeting's item in the system status bar and the menu it pops up. The
// menu is built afresh on every click from the meeting's state: before the
// meeting is ready it offers the pre-meeting module's commands (carried out
// over the bridge), afterwards the meeting's controls. Every choice goes to
// the manager that owns the feature; nothing of the meeting is kept here.
class VMStatusBarMenuMgr : public base::Object {
public:
    // An item's tag names its command; the builders and onMenuAction agree on them.
    enum Tag : long {
        kStopShare = 0,
        kAudio = 1,
        kVideo = 2,
        kParticipant = 3,
        kNewShare = 4,
        kPauseResumeShare = 5,
        kChat = 10,
        kQA = 11,
        kHand = 13,
        kBreakoutRooms = 14,
        kClosedCaption = 15,
        kCaptionManageParticipants = 16,
        kCaptionTypeMyself = 17,
        kInvite = 18,
        kLocalRecord = 19,
        kCloudRecord = 20,
        kAttendeeAnnotation = 21,
        kAudioOption = 23,
        kVideoOption = 24,
        kMuteAll = 26,
        kUnmuteAll = 27,
        kLeaveMeeting = 28,
        kStartVideoMeeting = 29,
        kStartNoVideoMeeting = 30,
        kJoinMeeting = 31,
        kSchedule = 32,
        kDirectShare = 33,
        kLogin = 34,
        kLogout = 35,
        kSwitchAccount = 36,
        kSetting = 37,
        kQuitVela = 39,
    };

    static std::shared_ptr<VMStatusBarMenuMgr> create();
    ~VMStatusBarMenuMgr() override;

    // The caller adds the item only while none exists.
    void addStatusMenu();
    void removeStatusMenu();
    bool isItemExist() const { return m_statusItem != nullptr; }
    const ui::StatusItemRef& statusItem() const { return m_statusItem; }
    // Ends the menu being shown; nothing while none is.
    void closeMenu();
    void cleanUp();

    bool isMenuShowing() const { return m_isMenuShowing; }
    ui::MenuRef statusMenu() const { return m_statusMenu.lock(); }

    // The item's action: pops the menu up and returns once it has closed.
    void onStatusItemAction();
    ui::MenuRef getStatusMenu();
    // Null without the local user's participant record.
    ui::MenuRef getMenuForMeeting();
    ui::MenuRef getMenuForPT();

    // Each builder answers null when its item is not offered now.
    ui::MenuItemRef getStopShareMenuItem();
    ui::MenuItemRef getAudioMenuItem();
    ui::MenuItemRef getVideoMenuItem();
    ui::MenuItemRef getParticipantMenuItem();
    ui::MenuItemRef getNewShareMenuItem();
    ui::MenuItemRef getPauseResumeShareMenuItem();
    ui::MenuItemRef getChatMenuItem();
    ui::MenuItemRef getQAMenuItem();
    ui::MenuItemRef getHandMenuItem();
    ui::MenuItemRef getBOMenuItem();
    ui::MenuItemRef getClosedCaptionMenuItem();
    ui::MenuRef getCloseCaptionSubMenu();
    ui::MenuItemRef getInviteMenuItem();
    ui::MenuItemRef getLocalRecordMenuItem();
    ui::MenuItemRef getCloudRecordMenuItem();
    ui::MenuItemRef getLockAnnotationPrivilegeMenuItem();
    ui::MenuItemRef getAudioOptionMenuItem();
    ui::MenuItemRef getVideoOptionMenuItem();
    ui::MenuItemRef getMuteAllMenuItem();
    ui::MenuItemRef getUnmuteAllMenuItem();
    ui::MenuItemRef getLeaveMeetingMenuItem();
    ui::MenuItemRef getStartVideoMeetingMenuItem();
    ui::MenuItemRef getStartNoVideoMeetingMenuItem();
    ui::MenuItemRef getJoinMeetingMenuItem();
    ui::MenuItemRef getScheduleMenuItem();
    ui::MenuItemRef getDirectShareMenuItem();
    ui::MenuItemRef getLoginMenuItem();
    ui::MenuItemRef getLogoutMenuItem();
    ui::MenuItemRef getSwitchAccountMenuItem();
    ui::MenuItemRef getSettingMenuItem();
    ui::MenuItemRef getQuitVelaMenuItem();

    // Carries out the command of the chosen item's tag.
    void onMenuAction(ui::MenuItem& sender);
    void makeVelaActive();

protected:
    VMStatusBarMenuMgr() = default;

private:
    // An item with the localized title whose action is onMenuAction.
    ui::MenuItemRef makeItem(const std::string& title, Tag tag);
    ui::MenuItemRef makeItemWithText(std::string text, Tag tag);

    // The meeting menu's two shapes and its sections.
    void addSilentModeItems(ui::Menu& menu, bool viewOnly);
    void addMeetingItems(ui::Menu& menu);
    void addShareStopItems(ui::Menu& menu);
    // The pre-meeting menu's sections.
    void addPTMeetingItems(ui::Menu& menu, bool signedIn, bool busy);
    void addPTAccountItems(ui::Menu& menu, bool signedIn);

    // Commands too long for the dispatch.
    void onStopShare();
    void onAudioItem();
    void onPauseResumeShare();
    void onClosedCaption();
    void onCaptionSubItem(Tag tag);
    void onRecordItem(Tag tag);
    void onAttendeeAnnotation();
    void onMuteAll();
    void onLeaveMeeting();

    ui::StatusItemRef m_statusItem;
    bool m_isMenuShowing { false };
    std::weak_ptr<ui::Menu> m_statusMenu;
};
