#pragma once

#include <array>
#include <memory>

#include "base/Object.h"
#include "ui/MenuItem.h"

// The "Meeting" menu of the menu bar while a meeting is ready: inserted right
// after the application menu, its items' titles, visibility and enabled
// states follow the meeting each time the menu is validated, and each item
// acts through the meeting's managers.
class VMMeetingMenuMgr : public base::Object, public ui::MenuItemValidation {
public:
    // The items, in the menu's order.
    enum Item {
        SwitchFullscreen,
        SwitchViewMode,
        MinimalVideo,
        MuteAudio,
        MuteVideo,
        SwitchCamera,
        Share,
        PauseResumeShare,
        LocalRecord,
        CloudRecord,
        PauseResumeRecord,
        MuteAll,
        UnmuteAll,
        Invite,
        ManageParticipants,
        Chat,
        StopRemoteControl,
        ItemCount
    };

    static std::shared_ptr<VMMeetingMenuMgr> create();

    void initMenuMgr();
    virtual void onConfReady() { appendMeetingMenu(); }
    virtual void cleanup() { removeMeetingMenu(); }
    void appendMeetingMenu();
    void removeMeetingMenu();
    bool isMeetingMenuAppended() const;
    bool validateMenuItem(ui::MenuItem& item) override;

    const ui::MenuRef& meetingMenu() const { return m_meetingMenu; }
    const ui::MenuItemRef& menuItem(Item item) const { return m_items[item]; }

    // Each item's update: title and visibility set, the enabled state answered.
    bool updateMenuItemSwitchFullscreen();
    bool updateMenuItemSwitchViewMode();
    bool updateMenuItemMinimalVideo();
    bool updateMenuItemMuteAudio();
    bool updateMenuItemMuteVideo();
    bool updateMenuItemSwitchCamera();
    bool updateMenuItemShare();
    bool updateMenuItemPauseResumeShare();
    bool updateMenuItemLocalRecord();
    bool updateMenuItemCloudRecord();
    bool updateMenuItemPauseResumeRecord();
    bool updateMenuItemMuteAllAudio();
    bool updateMenuItemUnmuteAllAudio();
    bool updateMenuItemInvite();
    bool updateMenuItemManageParticipants();
    bool updateMenuItemChat();
    bool updateStopRemoteControl();

    // The items' actions.
    void onSwitchFullscreen();
    void onSwitchViewMode();
    void onSwitchMinimalVideo();
    void onMuteAudio();
    void onMuteVideo();
    void onSwitchCamera();
    void onShare();
    void onPauseResumeShare();
    void onLocalRecord();
    void onCloudRecord();
    void onPauseResumeRecord();
    void onMuteAll();
    void onUnmuteAll();
    void onInvite();
    void onManageParticipants();
    void onChat();
    void onStopRemoteControl();

    // Whether the stop-remote-control item shows.
    bool isShowItem() const;

protected:
    VMMeetingMenuMgr() = default;

private:
    void setItem(Item item, const char* title, bool hidden);
    void showWithSeparator(Item item, const ui::MenuItemRef& separator, bool visible);
    void stopControlOfMyShare(uint32_t me) const;
    void giveUpControlOfReceivedShares() const;

    ui::MenuRef m_meetingMenu;
    std::array<ui::MenuItemRef, ItemCount> m_items;
    ui::MenuItemRef m_seperatorSwitchFullscreen;
    ui::MenuItemRef m_seperatorSwitchViewMode;
    ui::MenuItemRef m_seperatorSwitchMinimalVideo;
};
