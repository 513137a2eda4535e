// The participants panel's waiting room: who waits (for a host or co-host),
// the section's texts and sizes, and admitting everybody.
#include "participants/VPHCWindowController.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorUser.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/RosterTally.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VMHCTableView.h"
#include "participants/VMUser.h"

namespace {

// Height of the list in rows before it has to scroll: two people give 80, five give 120. The type
// is long because std::min needs both arguments to be of one type, and the row count is a long.
constexpr long kWaitingRowsShown = 3;
// Has to equal the row height given to the table in initWaitingTableView, or the visible area
// would end in the middle of a row.
constexpr double kWaitingListRowHeight = 40;

std::string waitingCountText(size_t waiting, bool waitingOnEntry)
{
    if (waiting == 0)
        return VPBundleHelper::localizedString("1 person is waiting");
    if (waiting == 1)
        return VPBundleHelper::localizedString(waitingOnEntry ? "1 person is waiting" : "1 person is on hold");
    // The number is filled in after the lookup, so the lookup key is the text with its placeholder
    // and a translation can put the number where its grammar wants it.
    const char* format = waitingOnEntry ? "%d people are waiting" : "%d people are on hold";
    return fillPlaceholders(VPBundleHelper::localizedString(format), { std::to_string(waiting) });
}

std::string inMeetingCountText()
{
    const RosterTally::Counts counts = VMUserHelper::sharedHelper() ? RosterTally::ofMeeting() : RosterTally::Counts {};
    // People waiting and those in tempTalk are part of the total and are taken off: 10 in total
    // with 3 waiting and 1 in tempTalk gives 6. Anything below 2 uses the singular text.
    const int64_t inMeeting = counts.total - counts.waiting - counts.tempTalk;
    if (inMeeting < 2)
        return VPBundleHelper::localizedString("1 participant in the meeting");
    return fillPlaceholders(VPBundleHelper::localizedString("%d participants in the meeting"), { std::to_string(inMeeting) });
}

} // namespace

// Read once for a rebuild of every list and the panel's update that follows it.
void VPHCWindowController::updateWaitingUsersArray()
{
    if (!m_waitingListJustRead)
        walkWaitingUsers();
}

// Reads the list anew. For anybody but a host or co-host it stays empty and m_isWaitingListKept
// stays false, which is how waitingUserJoinById tells "no list for this role" from "a list with
// nobody in it".
void VPHCWindowController::walkWaitingUsers()
{
    m_waitingUsersArray.clear();
    auto* users = VMUserHelper::sharedHelper();
    m_isWaitingListKept = false;
    if (!users || !users->amIHostCoHost())
        return;
    if (auto waiting = users->getWaitingUsersArray()) {
        m_waitingUsersArray = std::move(*waiting);
        m_isWaitingListKept = true;
    }
}

// The order matters: the data is renewed first, then the table reads it, and only then is the
// layout set, because resetWaitingLayout goes by the table's row count.
void VPHCWindowController::updateWaitingList()
{
    updateWaitingListData();
    if (m_waitingTableView)
        m_waitingTableView->reloadData();
    resetWaitingLayout();
}

// Sets texts, visibility and the list's height, but no positions. relayoutWaitingSection places
// the views afterwards, skips the hidden ones and takes the height set here as given.
void VPHCWindowController::resetWaitingLayout()
{
    const long rows = m_waitingTableView ? m_waitingTableView->numberOfRows() : 0;
    if (rows <= 0) {
        setWaitingSectionHidden(true);
        return;
    }
    auto* conf = VPConfHelper::sharedConfHelper();
    if (m_waitingTextField) {
        m_waitingTextField->setStringValue(waitingCountText(m_waitingUsersArray.size(), conf && conf->isSupportWaitingOnEntry()));
        m_waitingTextField->setHidden(false);
    }
    if (m_inMeetingTextField) {
        m_inMeetingTextField->setStringValue(inMeetingCountText());
        m_inMeetingTextField->setHidden(false);
    }
    if (m_waitingScrollView) {
        ui::Rect frame = m_waitingScrollView->frame();
        frame.size.height = static_cast<double>(std::min(rows, kWaitingRowsShown)) * kWaitingListRowHeight;
        m_waitingScrollView->setFrame(frame);
        m_waitingScrollView->setHidden(false);
    }
    // With a single person the row itself is enough; the button shows from two rows up.
    if (m_admitAllButton)
        m_admitAllButton->setHidden(rows < 2);
}

void VPHCWindowController::waitingUserJoinById(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* business = users ? users->getQorUserById(userId) : nullptr;
    // Skips the arrival when no list is kept, when the person is already in it, so that a repeated
    // notice adds no second row, and when the id has no user behind it.
    if (!m_isWaitingListKept || getUserById(userId, m_waitingUsersArray) || !business)
        return;
    m_waitingUsersArray.push_back(VMUser::initWithQorUser(business));
    // The array has the newcomer even while the panel is not showing; only the table and layout
    // work is left out.
    if (!isPlistViewShowing())
        return;
    // The newcomer was appended, so the new row is the last one: with three people now in the
    // array it is index 2. The append has to come before the insertion for this to hold.
    if (m_waitingTableView)
        m_waitingTableView->insertRowsAtIndexes(ui::IndexSet { static_cast<long>(m_waitingUsersArray.size()) - 1 });
    updateUIWithoutReloadTable();
}

void VPHCWindowController::onAdmitAllButtonClicked()
{
    auto silentMode = managers::silentModeHelper();
    auto* users = VMUserHelper::sharedHelper();
    if (!silentMode || !users)
        return;
    // Asks for the current list instead of using m_waitingUsersArray, so arrivals since the
    // panel's last read are admitted too. The loop runs over this local result, whatever happens
    // to the member meanwhile.
    const auto waiting = users->getWaitingUsersArray();
    if (!waiting)
        return;
    for (const auto& user : *waiting)
        if (user)
            silentMode->switchSilentMode4User(user->userId(), false);
}
