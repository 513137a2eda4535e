#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMMenuItem.h"
#include "ui/Color.h"

struct QorLiveStreamChannel_s;
class VMRecordMgr;

// The looks the toolbar's popup menus give their items.
namespace toolbar_menu {

// Device and option titles.
ui::ColorRef itemGrey();
// Chat that waits to be read.
ui::ColorRef unreadOrange();
std::string localized(std::string_view key);
// A disabled, indented section title in white, 11 points.
VMMenuItemRef headerItem(std::string_view key, long tag = 0);
// A localized title in item grey, with the check mark when ticked.
VMMenuItemRef greyItem(std::string_view key, long tag, bool ticked);
// The same with a title shown as it stands (a device's name).
VMMenuItemRef greyTitledItem(std::string title, long tag, bool ticked);
// A title as it stands, with the check mark (image and state on) when ticked.
VMMenuItemRef checkedItem(std::string title, long tag, bool ticked);
// "Live on <name>" ("UnKnown" when no title can be formed), carrying the
// channel's key; tag -1.
VMMenuItemRef liveOnChannelItem(const QorLiveStreamChannel_s& channel);
// A white 12-point title with its key shortcut, right-aligned in item grey.
VMMenuItemRef shortcutItem(std::string_view key, std::string_view shortcut, long tag);

// The unread-chat look of a chat entry titled `title`: while messages wait
// unread and the chat is hidden the title is followed by " (count)" and
// the unread mark; with any unread message the title is orange.
VMMenuItemRef chatItem(const std::string& title, long tag);

// The recording entries the More menus offer, and their titles.
bool offersPauseResumeRecording(const VMRecordMgr& record);
bool offersLocalRecording(const VMRecordMgr& record);
bool offersCloudRecording(const VMRecordMgr& record);
// The two recording entries with their key shortcuts (shown as text only),
// null while recording (for the first, local recording) is not for this
// user: "Stop Recording" while the user records, else "Record on this
// Computer" when the cloud is possible too, else "Record"; and "Stop
// Recording" or "Record to the Cloud".
VMMenuItemRef localRecordingItem(long tag);
VMMenuItemRef cloudRecordingItem(long tag);

// Items added as one group of a menu: the group's first item follows a
// separator when an earlier group is present.
class ItemGroup {
public:
    ItemGroup(std::shared_ptr<VMMenu> menu, bool separate)
        : m_menu(std::move(menu))
        , m_separate(separate)
    {
    }
    void add(const VMMenuItemRef& item);
    bool added() const { return m_added; }

private:
    std::shared_ptr<VMMenu> m_menu;
    bool m_separate { false };
    bool m_added { false };
};

} // namespace toolbar_menu
