/*
 * Draws and runs a room row in the host's breakout list, where the room's members appear as
 * separate rows of the same flat list. The member array holds the order; list positions are worked
 * out from it and from the top margin row, so the room's row must be in the list before member
 * rows can be placed. Changes to name, status or count take effect through sizeToFit, which sets
 * the titles first and then measures and places the buttons. Clicks open pop-ups owned by the
 * dialog, and the on...Confirmed methods carry out the answer and handle the selection.
 */
#include "breakout/rooms/VMBOSessionListItem.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/confirm/VMBOConfirmDlg.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOAssignDlg.h"
#include "core/MeetingManagers.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// Scheduling and cancelling must use the same key, otherwise an earlier adjustment would stay
// pending beside the new one.
constexpr const char* kSessionAdjustKey = "delayAdjustUI";
constexpr double kSessionAdjustDelay = 0.1;
// Lower than the 30 high row, so layoutButtons has to centre the badge itself.
constexpr double kSessionBadgeHeight = 18;
constexpr double kSessionBadgeRightGap = 6;
// The two margin rows put 4 above the first member and 5 below the last one.
constexpr double kSessionTopMargin = 4;
constexpr double kSessionBottomMargin = 5;

ui::ColorRef sessionBlue() { return ui::Color::colorWithSRGBRed(0.21, 0.6, 0.99, 1); }
ui::ColorRef sessionRed() { return ui::Color::colorWithSRGBRed(0.97, 0.24, 0.26, 1); }

// The 80 wide frame is provisional, as layoutButtons replaces it with one measured from the title.
// The margins set here are defaults that init and layoutAssignButton override for single buttons.
VMBOLeftIconButtonRef makeSessionButton(VMBOIconType icon, double fontSize, bool bold)
{
    auto button = VMBOLeftIconButton::create(ui::Rect(0, 0, 80, VMBOSessionListItem::kHeight), icon);
    button->setLeftMargin(6);
    button->setRightMargin(6);
    button->setFont(bold ? ui::Font::boldSystemFontOfSize(fontSize) : ui::Font::systemFontOfSize(fontSize));
    button->setNormalTitleColor(VMColor::colorWithRGBString("3a3c3e"));
    button->setHoverBackgroundColor(VMColor::colorWithRGBString("E2E4E6"));
    button->setPressBackgoundColor(VMColor::colorWithRGBString("D4D6D8"));
    return button;
}

// Where a member goes: one past the last member whose name sorts before it
// (plain, case-sensitive comparison), so equal names go first.
size_t sessionSortedPosition(const VMBOSessionListItem::Members& members, const std::string& name)
{
    size_t position = 0;
    // The scan runs to the end instead of stopping at the first larger name. With Amy, Bob, Bob,
    // Cat and a new Bob, only Amy sorts before it, so the result is 1. Upper case sorts before
    // lower case, so "bob" lands after "Zoe". An empty array gives 0.
    for (size_t at = 0; at < members.size(); ++at)
        if (members[at]->userName().compare(name) < 0)
            position = at + 1;
    return position;
}

} // namespace

VMBOSessionListItem::VMBOSessionListItem(const ui::Rect& frame)
    : VMListItemView(frame)
{
}

// Construction takes two steps because init binds the buttons to a shared pointer to the row,
// which can't be had inside the constructor.
std::shared_ptr<VMBOSessionListItem> VMBOSessionListItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOSessionListItem> row(new VMBOSessionListItem(frame));
    row->init();
    return row;
}

VMBOSessionListItem::~VMBOSessionListItem()
{
    // Drops an adjustment still waiting from scheduleAdjust, whose callback captures the raw this
    // pointer. No key is passed here, only the row as target.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
}

void VMBOSessionListItem::init()
{
    setOverlayBoarder(0);
    m_titleButton = makeSessionButton(VMBOIconType::Triangle, 12, true);
    m_titleButton->setLeftMargin(0);
    m_titleButton->setTitleLeftAligned(true);
    m_titleButton->setIconLeftMargin(16);
    m_titleButton->setIconRightMargin(7);
    m_titleButton->setIconColor(VMColor::colorWithRGBString("3a3c3e"));
    // Down means expanded. This button state is the only record of it, and onTitleButtonClicked
    // and addAttendeeItem both read it, so a new room starts expanded.
    m_titleButton->setIsDown(true);
    m_renameButton = makeSessionButton(VMBOIconType::Rename, 12, false);
    m_renameButton->setIconColor(VMColor::colorWithRGBString("3a3c3e"));
    m_renameButton->setDisableTitleColor(VMColor::colorWithRGBString("BFBFBF"));
    m_renameButton->setTitle(VPBundleHelper::localizedString("Rename"));
    // Rename and Delete Room stay hidden until mouseEntered shows them, and hidden buttons take no
    // width from the title.
    m_renameButton->setHidden(true);
    m_deleteButton = makeSessionButton(VMBOIconType::Delete, 11, false);
    m_deleteButton->setIconColor(sessionRed());
    m_deleteButton->setTitle(VPBundleHelper::localizedString("Delete Room"));
    m_deleteButton->setHidden(true);
    m_assignButton = makeSessionButton(VMBOIconType::None, 12, false);
    // No icon: the title fills the button rather than keeping an icon's room.
    m_assignButton->setContentCentered(true);
    m_assignButton->setNormalTitleColor(sessionBlue());
    m_assignButton->setDisableTitleColor(VMColor::colorWithRGBString("BFBFBF"));
    m_assignButton->setTitle(VPBundleHelper::localizedString("Assign"));
    for (const auto& button : { m_titleButton, m_renameButton, m_deleteButton, m_assignButton })
        addSubview(button);
    auto me = self<VMBOSessionListItem>();
    ui::bindAction(m_titleButton, me, &VMBOSessionListItem::onTitleButtonClicked, "onTitleButtonClicked");
    ui::bindAction(m_renameButton, me, &VMBOSessionListItem::onRenameButtonClicked, "onRenameButtonClicked");
    ui::bindAction(m_deleteButton, me, &VMBOSessionListItem::onDeleteButtonClicked, "onDeleteButtonClicked");
    ui::bindAction(m_assignButton, me, &VMBOSessionListItem::onAssignButtonClicked, "onAssignButtonClicked");
    // Comes last because the layout touches all four buttons.
    sizeToFit();
}

// Without a dialog the answer is false, so mouseEntered then treats the user as the host.
bool VMBOSessionListItem::isCohost() const
{
    auto dialog = delegate();
    return dialog && dialog->isCohost();
}

bool VMBOSessionListItem::hasSelfJoined() const
{
    auto manager = managers::BOMgr();
    // No manager and no current session both end as an empty optional, which counts as not joined.
    const auto bid = manager ? manager->getSelfSessionBID() : std::nullopt;
    return bid && *bid == m_sessionBID;
}

// ---- Look ----

void VMBOSessionListItem::layoutAssignButton()
{
    const auto count = static_cast<int>(m_attendeeItemArray.size());
    // Reset on every pass, because the badge turns the title white and "Leave" turns it red, and
    // the branches for "Join", "Assign" and the count don't set a colour.
    m_assignButton->setNormalTitleColor(sessionBlue());
    if (m_boStatus == 5) {
        m_assignButton->setTitle(bopanel::formatNumber("%d", count));
        // The "Unassigned" room shows its count as a filled red badge with a white number, but a
        // count of 0 as plain blue text with no fill. One fill serves normal, hover and press, so
        // the badge doesn't change under the pointer.
        const bool badge = count > 0;
        m_assignButton->setNormalTitleColor(badge ? ui::Color::whiteColor() : sessionBlue());
        m_assignButton->setButtonStyle(badge ? 2 : 0);
        m_assignButton->setLeftMargin(badge ? 6.5 : 12);
        m_assignButton->setRightMargin(badge ? 6.5 : 6);
        const ui::ColorRef fill = badge ? sessionRed() : ui::ColorRef();
        m_assignButton->setNormalBackgroundColor(fill);
        m_assignButton->setHoverBackgroundColor(fill);
        m_assignButton->setPressBackgoundColor(fill);
    } else if (hasSelfJoined()) {
        m_assignButton->setTitle(VPBundleHelper::localizedString("Leave"));
        m_assignButton->setNormalTitleColor(VMColor::colorWithRGBString("FA3C3C"));
        // setBoStatus disables the button in status 3 and then calls sizeToFit, which ends up
        // here, so a user who is inside the room can still click "Leave" while the rooms are
        // closing.
        m_assignButton->setEnabled(true);
    } else if (m_boStatus == 2) {
        m_assignButton->setTitle(VPBundleHelper::localizedString("Join"));
    } else if (count == 0 && (m_boStatus == 1 || m_boStatus == 4)) {
        m_assignButton->setTitle(VPBundleHelper::localizedString("Assign"));
    } else {
        m_assignButton->setTitle(bopanel::formatNumber("%d", count));
    }
}

void VMBOSessionListItem::layoutButtons()
{
    const double width = frame().size.width;
    const double height = frame().size.height;
    // Brings each button to its natural width first, since all positions below are derived from
    // these widths.
    for (const auto& button : { m_titleButton, m_renameButton, m_deleteButton, m_assignButton })
        button->sizeToFit();
    const double assignWidth = m_assignButton->frame().size.width;
    // Buttons are placed from the right edge leftwards with a gap of 1. In a row 400 wide with
    // widths of 60, 90 and 70, assign starts at 340, delete at 249 and rename at 178. Hidden
    // buttons are placed too, so they are in position when shown.
    m_assignButton->setFrame(ui::Rect(width - assignWidth, 0, assignWidth, height));
    const double deleteWidth = m_deleteButton->frame().size.width;
    m_deleteButton->setFrame(ui::Rect(width - assignWidth - 1 - deleteWidth, 0, deleteWidth, height));
    const double renameWidth = m_renameButton->frame().size.width;
    m_renameButton->setFrame(ui::Rect(m_deleteButton->frame().origin.x - 1 - renameWidth, 0, renameWidth, height));
    // Only visible buttons narrow the title. With the widths above, all three take 61 + 91 + 71 =
    // 223 and leave 177 for the title; with assign alone visible, 339 is left.
    double buttons = 0;
    for (const auto& button : { m_renameButton, m_deleteButton, m_assignButton })
        if (!button->isHidden())
            buttons += button->frame().size.width + 1;
    const double titleWidth = m_titleButton->frame().size.width;
    // A title that doesn't fit is cut to the room left, never below 0, and the full name moves to
    // the tooltip. When it fits again the tooltip is cleared.
    if (titleWidth + buttons > width) {
        m_titleButton->setToolTip(m_sessionName);
        m_titleButton->setFrame(ui::Rect(0, 0, std::max(0.0, width - buttons), height));
    } else {
        m_titleButton->setToolTip({});
        m_titleButton->setFrame(ui::Rect(0, 0, titleWidth, height));
    }
    // Replaces the full-height frame set above. In a row 30 high the badge, 18 high, gets a y of
    // (30 - 18) / 2 = 6, and its right edge stays 6 away from the row's edge.
    if (m_boStatus == 5) {
        m_assignButton->setFrame(ui::Rect(width - assignWidth - kSessionBadgeRightGap, std::ceil((height - kSessionBadgeHeight) / 2),
                                          assignWidth, kSessionBadgeHeight));
    }
}

// Titles must be set before layoutButtons measures them. Call this after changing the name, as
// setSessionName only stores it.
void VMBOSessionListItem::sizeToFit()
{
    m_titleButton->setTitle(m_sessionName);
    layoutAssignButton();
    layoutButtons();
    setNeedsDisplay(true);
}

void VMBOSessionListItem::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(ui::Color::colorWithSRGBRed(0.96, 0.96, 0.97, 1));
    context->fillRect(b);
    // Painted after the background, which would otherwise cover this line of height 1.
    context->setFillColor(ui::Color::colorWithSRGBRed(0.89, 0.89, 0.9, 1));
    context->fillRect(ui::Rect(b.origin.x, 0, b.size.width, 1));
}

void VMBOSessionListItem::mouseEntered(const ui::Event& event)
{
    VMListItemView::mouseEntered(event);
    // Renaming and deleting are offered only before the rooms open, and not to a co-host.
    if (m_boStatus == 1 && !isCohost()) {
        m_deleteButton->setHidden(false);
        m_renameButton->setHidden(false);
    }
    // The title has to give way to the buttons that have just appeared.
    sizeToFit();
}

void VMBOSessionListItem::mouseExited(const ui::Event& event)
{
    VMListItemView::mouseExited(event);
    // A selected row keeps its buttons when the pointer leaves, because a pop-up may still be
    // attached to one of them.
    if (!isSelected()) {
        m_deleteButton->setHidden(true);
        m_renameButton->setHidden(true);
    }
    sizeToFit();
}

void VMBOSessionListItem::setIsSelected(bool selected)
{
    VMListItemView::setIsSelected(selected);
    // Deselecting clears the mark on whichever button opened a pop-up, and hides the hover buttons
    // unless the pointer is still over the row. Selecting marks no button, so the click handlers
    // do that themselves.
    if (!selected) {
        for (const auto& button : { m_assignButton, m_renameButton, m_deleteButton })
            button->setSelected(false);
        if (!hovered()) {
            m_renameButton->setHidden(true);
            m_deleteButton->setHidden(true);
        }
    }
    setNeedsDisplay(true);
}

// Status 5 makes sure the badge is visible, and any other status enables the button except 3. The
// sizeToFit at the end must follow, because it picks the title for the new status and may enable
// the button again.
void VMBOSessionListItem::setBoStatus(int32_t status)
{
    m_boStatus = status;
    if (status == 5)
        m_assignButton->setHidden(false);
    else
        m_assignButton->setEnabled(status != 3);
    if (status != 1) {
        m_renameButton->setHidden(true);
        m_deleteButton->setHidden(true);
    }
    sizeToFit();
}

// ---- Members ----

bool VMBOSessionListItem::inList() const
{
    auto list = listView();
    if (!list)
        return false;
    const auto& items = list->itemArray();
    return std::any_of(items.begin(), items.end(), [this](const ui::ViewRef& item) { return item.get() == this; });
}

void VMBOSessionListItem::ensureMargins()
{
    auto list = listView();
    // An existing top margin means both were made, so repeated calls add nothing. If the row isn't
    // in the list yet, nothing is created and a later call tries again.
    if (!list || m_topMaginView || !inList())
        return;
    m_topMaginView = VMBOMarginListItem::create(ui::Rect(0, 0, kWidth, kSessionTopMargin));
    m_BottomMaginView = VMBOMarginListItem::create(ui::Rect(0, 0, kWidth, kSessionBottomMargin));
    m_BottomMaginView->setIsBottom(true);
    const auto& items = list->itemArray();
    const auto self = std::find_if(items.begin(), items.end(), [this](const ui::ViewRef& item) { return item.get() == this; });
    // Kept as an index because inserting may invalidate the iterator. For a room row at 3, the top
    // margin goes to 4 and the bottom margin to 5, and members later push the bottom one down.
    const size_t at = static_cast<size_t>(self - items.begin()) + 1;
    list->insertItem(m_topMaginView, std::min(at, items.size()), false);
    list->insertItem(m_BottomMaginView, std::min(at + 1, list->itemArray().size()), false);
}

void VMBOSessionListItem::insertMemberIntoList(const VMBOAttendeeListItemRef& item, size_t position)
{
    auto list = listView();
    if (!list || !m_topMaginView)
        return;
    const auto& items = list->itemArray();
    const auto top = std::find(items.begin(), items.end(), ui::ViewRef(m_topMaginView));
    if (top == items.end())
        return;
    // With the top margin at 4, the member at position 2 goes to 7, behind the members at 5 and 6.
    // This relies on the earlier members already standing in the list in array order.
    const size_t index = static_cast<size_t>(top - items.begin()) + position + 1;
    list->insertItem(item, std::min(index, items.size()), false);
}

void VMBOSessionListItem::expandSubviews(bool expand)
{
    ensureMargins();
    // An empty room shows no margins even when expanded, so it leaves no gap.
    const bool showMargins = expand && !m_attendeeItemArray.empty();
    if (m_topMaginView) {
        m_topMaginView->setHidden(!showMargins);
        m_BottomMaginView->setHidden(!showMargins);
    }
    auto list = listView();
    // Also catches up on members added before the row was in the list. Going upwards through the
    // array puts the earlier members in place first, which the index calculation in
    // insertMemberIntoList needs.
    for (size_t at = 0; at < m_attendeeItemArray.size(); ++at) {
        const auto& member = m_attendeeItemArray[at];
        member->setHidden(!expand || member->shouldItemBeenHidden());
        if (list) {
            const auto& items = list->itemArray();
            if (std::find(items.begin(), items.end(), ui::ViewRef(member)) == items.end()) {
                insertMemberIntoList(member, at);
                // The member may have been added before this row had a dialog, so it is given the
                // current one.
                member->setDelegate(delegate());
            }
        }
    }
    if (list)
        list->reLayout();
}

void VMBOSessionListItem::onTitleButtonClicked()
{
    // Toggled first, so the line below reads the new state.
    m_titleButton->setIsDown(!m_titleButton->isDown());
    expandSubviews(m_titleButton->isDown());
}

void VMBOSessionListItem::addAttendeeItem(const VMBOAttendeeListItemRef& item)
{
    if (!item)
        return;
    // Must come before the insertion, as insertMemberIntoList does nothing without a top margin.
    ensureMargins();
    const bool expanded = m_titleButton->isDown();
    if (m_topMaginView) {
        m_topMaginView->setHidden(!expanded);
        m_BottomMaginView->setHidden(!expanded);
    }
    item->setHidden(!expanded);
    // The same position serves the array and the list, so both keep the same order.
    const size_t position = sessionSortedPosition(m_attendeeItemArray, item->userName());
    m_attendeeItemArray.insert(m_attendeeItemArray.begin() + static_cast<std::ptrdiff_t>(position), item);
    // When the row isn't in the list, the member is kept in the array only, and expandSubviews
    // inserts it later.
    if (inList())
        insertMemberIntoList(item, position);
    item->setDelegate(delegate());
    scheduleAdjust();
}

void VMBOSessionListItem::addAttendeeItemArray(const Members& items)
{
    for (const auto& item : items)
        addAttendeeItem(item);
}

void VMBOSessionListItem::addAttendeeByUserInfo(const VMBOUserInfoRef& info)
{
    if (info)
        addAttendeeItem(VMBOAttendeeListItem::createWithInfo(info));
}

void VMBOSessionListItem::addAttendeeByInfoArray(const std::vector<VMBOUserInfoRef>& infos)
{
    for (const auto& info : infos)
        addAttendeeByUserInfo(info);
}

// Many members added in a row cost one adjustment: each cancels the pending
// one and schedules it again.
void VMBOSessionListItem::scheduleAdjust()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Each call restarts the delay, so the adjustment runs 0.1 after the last member was added,
    // not after the first.
    loop->cancelPerforms(bopanel::performTarget(this), kSessionAdjustKey, base::Value());
    loop->performAfterDelay(weak_from_this(), kSessionAdjustKey, base::Value(), kSessionAdjustDelay, [this] { delayAdjustUI(); });
}

void VMBOSessionListItem::delayAdjustUI()
{
    sizeToFit();
    if (auto dialog = delegate())
        dialog->resetButtonStatus();
}

void VMBOSessionListItem::removeAttendeeItem(const VMBOAttendeeListItemRef& item)
{
    const auto found = std::find(m_attendeeItemArray.begin(), m_attendeeItemArray.end(), item);
    // An item that isn't a member of this room is ignored, and the list is left alone.
    if (found == m_attendeeItemArray.end())
        return;
    m_attendeeItemArray.erase(found);
    if (m_attendeeItemArray.empty() && m_topMaginView) {
        m_topMaginView->setHidden(true);
        m_BottomMaginView->setHidden(true);
    }
    if (auto list = listView())
        list->removeItem(item, false);
    // Unlike adding, removing updates the count and the dialog's buttons at once.
    sizeToFit();
    if (auto dialog = delegate())
        dialog->resetButtonStatus();
}

bool VMBOSessionListItem::containsAttendee(const VMBOAttendeeListItem* item) const
{
    // Compares pointers, so another row for the same user doesn't count.
    return std::any_of(m_attendeeItemArray.begin(), m_attendeeItemArray.end(), [item](const auto& member) { return member.get() == item; });
}

// The records come in the members' order. Rows without a record are left out, so the result can be
// shorter than the member array.
std::vector<VMBOUserInfoRef> VMBOSessionListItem::getAttendeeInfoArray() const
{
    std::vector<VMBOUserInfoRef> infos;
    for (const auto& member : m_attendeeItemArray)
        if (member->attendeeInfo())
            infos.push_back(member->attendeeInfo());
    return infos;
}

// ---- Buttons and their pop-ups ----

ui::Point VMBOSessionListItem::tipOf(const VMBOLeftIconButton& button) const { return button.getTipPointToScreen(); }

void VMBOSessionListItem::onRenameButtonClicked()
{
    auto dialog = delegate();
    auto rename = dialog ? dialog->renameConfirmDlg() : nullptr;
    if (!rename)
        return;
    // The row is handed to the pop-up before it is shown, along with the current name and the
    // length limit.
    rename->setParentAttached(self<VMBOSessionListItem>());
    rename->renameTextField()->setStringValue(m_sessionName);
    rename->renameTextField()->setMax(kMaxNameLength);
    rename->setAttachPoint(tipOf(*m_renameButton), static_cast<float>(m_renameButton->frame().size.width), frame());
    rename->makeKeyAndOrderFront();
    rename->makeFirstResponder(rename->renameTextField());
    m_renameButton->setSelected(true);
    // Selecting the row keeps Rename visible when the pointer moves off to the pop-up, since
    // mouseExited spares a selected row.
    setIsSelected(true);
}

void VMBOSessionListItem::onRenameSessionConfirmed(bool confirmed, const std::optional<std::string>& newName)
{
    // A missing or empty name leaves the old one in place. A name of 70 bytes keeps its first 64.
    // Confirmed or not, the row is deselected and laid out again.
    if (confirmed && newName && !newName->empty())
        m_sessionName = newName->size() > kMaxNameLength ? newName->substr(0, kMaxNameLength) : *newName;
    setIsSelected(false);
    sizeToFit();
}

void VMBOSessionListItem::onDeleteButtonClicked()
{
    auto dialog = delegate();
    auto confirm = dialog ? dialog->deleteConfirmDlg() : nullptr;
    if (!confirm)
        return;
    confirm->setParentAttached(self<VMBOSessionListItem>());
    confirm->setAttachPoint(tipOf(*m_deleteButton), static_cast<float>(m_deleteButton->frame().size.width), frame());
    confirm->makeKeyAndOrderFront();
    m_deleteButton->setSelected(true);
    setIsSelected(true);
}

void VMBOSessionListItem::onDeleteSessionConfirmed(bool confirmed)
{
    if (!confirmed) {
        setIsSelected(false);
        return;
    }
    if (auto manager = managers::BOMgr())
        manager->deleteSession(m_sessionBID);
    auto list = listView();
    if (list) {
        // Member rows are items of the flat list in their own right, so they must be removed one
        // by one, and before the array that names them is cleared.
        for (const auto& member : m_attendeeItemArray)
            list->removeItem(member, false);
    }
    m_attendeeItemArray.clear();
    if (list) {
        list->removeItem(m_topMaginView, false);
        list->removeItem(m_BottomMaginView, false);
        list->removeItem(self<VMBOSessionListItem>(), false);
        list->reLayout();
    }
    if (auto dialog = delegate())
        dialog->resetButtonStatus();
}

void VMBOSessionListItem::onAssignButtonClicked()
{
    auto dialog = delegate();
    // In the "Unassigned" room the button is only a counter, so a click does nothing.
    if (!dialog || m_boStatus == 5)
        return;
    if (m_boStatus == 1) {
        // Fills the pop-up with the current members before it comes to the front.
        updateAttendeeIntoAssignDlg();
        if (auto assign = dialog->assignDlg()) {
            assign->makeKeyAndOrderFront();
            assign->makeFirstResponder(nullptr);
        }
    } else {
        // Uses the same test as the button's title, so an open room that reads "Leave" asks about
        // leaving and one that reads "Join" asks about joining.
        const bool leave = hasSelfJoined();
        std::shared_ptr<VMBOConfirmDlg> confirm;
        if (leave)
            confirm = dialog->leaveConfirmDlg();
        else
            confirm = dialog->joinConfirmDlg();
        if (!confirm)
            return;
        confirm->setParentAttached(self<VMBOSessionListItem>());
        confirm->setAttachPoint(tipOf(*m_assignButton), static_cast<float>(m_assignButton->frame().size.width), frame());
        confirm->makeKeyAndOrderFront();
    }
    m_assignButton->setSelected(true);
    setIsSelected(true);
}

void VMBOSessionListItem::updateAttendeeIntoAssignDlg()
{
    auto dialog = delegate();
    auto assign = dialog ? dialog->assignDlg() : nullptr;
    if (!assign)
        return;
    assign->setParentAttached(self<VMBOSessionListItem>());
    auto window = this->window();
    // Passes two groups, the participants not yet in a room and this room's own members, read
    // afresh on each call. A row outside a window passes an empty frame.
    assign->setSessionData(tipOf(*m_assignButton), static_cast<float>(m_assignButton->frame().size.width),
                           window ? window->frame() : ui::Rect(), dialog->getUnsignedAttendeeItemArray(), m_attendeeItemArray);
}

void VMBOSessionListItem::onJoinSessionConfirmed(bool confirmed)
{
    // Cancelling only takes back the selection made by the click, and the manager isn't called.
    if (!confirmed) {
        setIsSelected(false);
        return;
    }
    if (auto manager = managers::BOMgr())
        manager->joinBO(m_sessionBID);
}

void VMBOSessionListItem::onLeaveSessionConfirmed(bool confirmed)
{
    if (!confirmed) {
        setIsSelected(false);
        return;
    }
    // Needs no BID, unlike joining, which has to name the room.
    if (auto manager = managers::BOMgr())
        manager->leaveBO();
}

// The answer makes no difference here: the row is deselected either way, and its members are not
// touched.
void VMBOSessionListItem::onAssignAttendeeConfirmed(bool /*confirmed*/) { setIsSelected(false); }
