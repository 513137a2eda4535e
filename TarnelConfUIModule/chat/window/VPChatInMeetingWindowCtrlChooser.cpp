// The chat window's "To:" line (a label when there is nothing to choose, a
// chooser button otherwise), the input placeholder that goes with the
// recipient, and the pop-up that lists the recipients with its search.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include <algorithm>

#include "VCommonUI/VMAccessibilityStaticTextField.h"
#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMLine.h"
#include "VCommonUI/VMSearchField.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/TextCompare.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/recipients/VPChatUserItemCell.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "chat/window/ChatWindowColours.h"
#include "core/VMConfHelper.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TreeNode.h"
#include "ui/Window.h"

namespace {

using Info = VMChatListUserInfo;

// The attendee chat privilege at which a webinar attendee gets no choice of recipient and the line
// becomes a plain label.
constexpr uint8_t kChooserAllPanelistsPrivilege = 2;
constexpr double kRowHeight = 26;
constexpr double kSeparatorRowHeight = 3;
constexpr double kMinButtonWidth = 60;
constexpr double kMaxListHeight = 269;
// The longest measured list plus an inset above and below: 269 + 2 * 4 = 277. Change it together
// with kMaxListHeight and kListInset.
constexpr double kTallPopupHeight = 277;
constexpr long kSearchFromRows = 8;
constexpr double kSearchRoom = 30;
constexpr double kListInset = 4;

std::string chooserText(std::string_view key) { return VPBundleHelper::localizedString(key); }

ui::ColorRef privatelyColour() { return chat_window::device(230, 78, 78); }

// Null for a null item, for an item that is not a tree node and for a node without an entry, so
// the callers below need only one check.
std::shared_ptr<Info> chooserEntry(const ui::OutlineItem& item)
{
    auto node = std::dynamic_pointer_cast<ui::TreeNode>(item);
    return node ? node->representedAs<Info>() : nullptr;
}

bool isSeparatorEntry(const std::shared_ptr<Info>& entry) { return entry && entry->userID() == Info::kSeparatorID; }

} // namespace

// Chooses the state of the "To:" line from the stored role, the fresh privilege and the size of
// the list. Without the conference API or its status it leaves everything as it was. A webinar
// attendee at privilege 2 gets the label even with several recipients listed; at another privilege
// the count decides, so a count of 3 gives the button.
void VPChatInMeetingWindowCtrl::updateSelectedString()
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!VMConfHelper::getConfApi() || !status)
        return;
    const uint8_t privilege = status->GetAttendeeChatPriviledge();
    if (m_sendMenuItem)
        m_sendMenuItem->setEnabled(canSendFile());
    else if (m_sendButton)
        m_sendButton->setEnabled(canSendFile());
    const std::string to = chooserText("To:");
    const std::string name = m_lastUserName.value_or("");
    if (m_isWebinar && m_isAttendee && privilege == kChooserAllPanelistsPrivilege) {
        showChattoWithLabel(to, name);
        setInputPlaceholder("Your text can only be seen by panelists");
        return;
    }
    // Returns before the list is looked at, so the label stays even if the list still holds
    // several recipients.
    if (!m_isWebinar && m_isPrivateOff) {
        showChattoWithLabel(to, name);
        setInputPlaceholder("Type message here...");
        return;
    }
    if (!m_userNodes || m_userNodes->count() <= 1)
        showChattoWithLabel(to, name);
    else
        showChattoWithSelectionButton();
    // Only a visible input gets a new placeholder on this path; a hidden one keeps its old text
    // until an update runs while it is shown. The two early returns above set theirs either way.
    if (!m_inputBackView->isHiddenOrHasHiddenAncestor())
        setInputPlaceholder(placeholderForRecipient());
}

std::string VPChatInMeetingWindowCtrl::placeholderForRecipient() const
{
    // Only a webinar attendee is told who can read the text; hosts, panelists and people in
    // ordinary meetings get the neutral prompt.
    if (!(m_isWebinar && m_isAttendee))
        return "Type message here...";
    if (m_selectID == Info::kEveryoneID)
        return "Your text can be seen by panelists and other attendees";
    if (m_selectID == Info::kAllPanelistsID)
        return "Your text can only be seen by panelists";
    return "Type message here...";
}

void VPChatInMeetingWindowCtrl::setInputPlaceholder(const std::string& key)
{
    m_inputTextView->setPlaceHolderString(chooserText(key));
    m_inputTextView->setNeedsDisplay(true);
}

// One line where "To:" and the button otherwise stand, cut at the More
// button (the whole line then shows as tooltip).
void VPChatInMeetingWindowCtrl::showChattoWithLabel(const std::string& label, const std::string& name)
{
    m_sendToInfo->setHidden(true);
    if (m_sendtoUserSelectButton)
        m_sendtoUserSelectButton->setHidden(true);
    if (!m_sendtoRightLabel)
        return;
    ui::AttributedString text;
    // A message to a group is not private, so only the else branch adds the mark. With "To:" and
    // "Ann" that branch builds "To: Ann " and then appends the mark in its own colour.
    if (m_selectID == Info::kEveryoneID || m_selectID == Info::kAllPanelistsID) {
        text.append(label + " ");
        ui::TextAttributes nameAttributes;
        nameAttributes.foregroundColor = chat_window::device(0, 0, 0);
        text.append(name, nameAttributes);
    } else {
        const std::string privately = chooserText(" (Privately)");
        text.append(label + " " + name + " ");
        ui::TextAttributes mark;
        mark.foregroundColor = privatelyColour();
        text.append(privately, mark);
        ui::TextAttributes font;
        font.font = ui::Font::systemFontOfSize(12);
        // Applied after both pieces are in place, so the range covers the mark as well and the
        // line has one font size.
        text.addAttributes(font, base::Range { 0, text.length() });
    }
    m_sendtoRightLabel->setAttributedStringValue(text);
    // Sized to its text first, so that the width compared below is what the whole line would need.
    m_sendtoRightLabel->sizeToFit();
    // With the More button at 300 and the "To:" field at 10, the line has 290. The hidden field
    // still supplies the left edge.
    const float available = static_cast<float>(
        (m_moreButton ? m_moreButton->frame().origin.x : m_inputBackView->frame().size.width) - m_sendToInfo->frame().origin.x);
    ui::Rect frame = m_sendtoRightLabel->frame();
    if (frame.size.width > available)
        m_sendtoRightLabel->setToolTip(text.string());
    frame.origin.x = m_sendToInfo->frame().origin.x;
    frame.size.width = available;
    m_sendtoRightLabel->setFrame(frame);
}

// "To:", the button with the recipient's name and what follows it: the
// privately mark, or that all panelists read along.
void VPChatInMeetingWindowCtrl::showChattoWithSelectionButton()
{
    if (!m_sendtoUserSelectButton || !m_sendtoRightLabel)
        return;
    m_sendToInfo->setHidden(false);
    m_sendtoUserSelectButton->setHidden(false);
    const std::string to = chooserText("To:");
    const std::string name = m_lastUserName.value_or("");
    // Tested before the recipient code, since a message that all panelists can read must not carry
    // the privately mark.
    if (m_isCCToAllString) {
        m_sendtoRightLabel->setStringValue(chooserText("and all panelists"));
        m_sendToInfo->setAccessibilityStringValue(
            base::stringWithFormat(chooserText("%@ %@, %@"), { to, name, chooserText("All panelists") }));
    } else if (m_selectID == Info::kEveryoneID || m_selectID == Info::kAllPanelistsID) {
        m_sendtoRightLabel->setStringValue("");
        m_sendToInfo->setAccessibilityStringValue(base::stringWithFormat(chooserText("%@ %@"), { to, name }));
    } else {
        ui::TextAttributes mark;
        mark.foregroundColor = privatelyColour();
        mark.font = ui::Font::systemFontOfSize(12);
        m_sendtoRightLabel->setAttributedStringValue(ui::AttributedString(chooserText(" (Privately)"), mark));
        m_sendToInfo->setAccessibilityStringValue(base::stringWithFormat(chooserText("%@ %@ %@"), { to, name, " Privately" }));
    }
    // The label must have its final width before the room for the button is worked out, because
    // that width is subtracted from it.
    m_sendtoRightLabel->sizeToFit();
    auto& button = *m_sendtoUserSelectButton;
    button.setTitle(name);
    button.sizeToFit();
    ui::Rect frame = button.frame();
    const double moreX = m_moreButton ? m_moreButton->frame().origin.x : m_inputBackView->frame().size.width;
    // With More at 300, the button at 40 and a label 80 wide, 180 remain: a name needing 220 is
    // cut to 180, and one needing 30 is widened to 60.
    const float available = static_cast<float>(moreX - frame.origin.x - m_sendtoRightLabel->frame().size.width);
    if (frame.size.width > available)
        frame.size.width = available;
    else if (frame.size.width < kMinButtonWidth)
        frame.size.width = kMinButtonWidth;
    button.setFrame(frame);
    // Placed last, since the label starts where the button's final frame ends.
    m_sendtoRightLabel->setFrameOrigin(ui::Point(frame.maxX(), m_sendtoRightLabel->frame().origin.y));
}

// The list's own height: its rows, and at least what its scroll view shows.
double VPChatInMeetingWindowCtrl::recipientListHeight() const
{
    double rows = 0;
    // Five recipients and one separator make 5 * 26 + 3 = 133. The row heights must match those
    // heightOfRowByItem gives, or the pop-up would not fit its rows.
    for (const auto& node : childrenForItem(nullptr))
        rows += isSeparatorEntry(node->representedAs<Info>()) ? kSeparatorRowHeight : kRowHeight;
    return std::max(rows, m_listScrollView->contentSize().height);
}

void VPChatInMeetingWindowCtrl::sendtoUserSelectButtonClicked()
{
    if (!m_userlistPopupDlg || !m_sendtoUserSelectButton)
        return;
    // Cleared before measuring: while the field holds text, childrenForItem answers with the
    // search results, and the pop-up would be sized for those instead of the full list.
    if (m_searchField && !m_searchField->stringValue().empty()) {
        m_searchField->setStringValue("");
        m_listOutlineView->reloadData();
    }
    const ui::Point anchor = m_sendtoUserSelectButton->getLeftBottomPointToScreen();
    const double width = m_userlistPopupDlg->frame().size.width;
    // Shrunk to one row before measuring, because recipientListHeight returns at least the height
    // the scroll view shows. Left at its last size, a list that has become shorter would still be
    // given the old height.
    m_listScrollView->setFrame(ui::Rect(0, kListInset, width, kRowHeight));
    const double h = recipientListHeight();
    // Separators count as rows here, so they help to reach the number at which the search field
    // appears.
    const long rows = static_cast<long>(childrenForItem(nullptr).size());
    const bool tall = h > kMaxListHeight;
    const bool search = tall || rows >= kSearchFromRows;
    // Five rows of 26 need 130 and get no search: the pop-up is 138 high and the list 130. Eight
    // rows need 208 and get the search: 242 and 208. Eleven rows need 286, over the limit of 269,
    // so the pop-up is 277, the list 243 and the rest scrolls.
    const double height = tall ? kTallPopupHeight : h + (search ? kSearchRoom + kListInset : 2 * kListInset);
    const double listHeight = height - kListInset - (search ? kSearchRoom : kListInset);
    m_searchField->setHidden(!search);
    m_searchSeparatorLine->setHidden(!search);
    auto buttonWindow = m_sendtoUserSelectButton->window();
    auto screen = buttonWindow ? buttonWindow->screen() : nullptr;
    const ui::Rect screenFrame = screen ? screen->frame() : ui::Rect();
    // The pop-up hangs 2 below the button, with y counted upwards. For an anchor at 200 and a
    // height of 242 it would start at -44, under a screen that begins at 0, so it goes above the
    // button instead.
    double y = anchor.y - (height + 2);
    if (y < screenFrame.origin.y)
        y = anchor.y + m_sendtoUserSelectButton->frame().size.height + 2;
    double x = anchor.x;
    // Moved left until it ends at the screen's edge: at 1300 with a width of 250 on a screen
    // ending at 1440, x becomes 1190.
    if (anchor.x + width > screenFrame.maxX())
        x = screenFrame.maxX() - width;
    m_userlistPopupDlg->setFrame(ui::Rect(x, y, width, height), false);
    m_listScrollView->setFrame(ui::Rect(0, kListInset, width, listHeight));
    m_userlistPopupDlg->setLevel(VMUtil::getFloatingWindowLevel());
    m_userlistPopupDlg->makeKeyAndOrderFront();
    m_userlistPopupDlg->setNextKeyWindow(buttonWindow);
    if (search)
        m_userlistPopupDlg->makeFirstResponder(m_searchField);
    // The search field may just have been shown or hidden, so the order in which Tab moves through
    // the controls is worked out again.
    m_userlistPopupDlg->recalculateKeyViewLoop();
}

void VPChatInMeetingWindowCtrl::cellCliecked()
{
    // Read once, before the current recipient is selected again below. A click that selected no
    // row therefore restores the old choice and skips the update at the end.
    const long row = m_listOutlineView->selectedRow();
    if (row < 0 && m_selectID >= 0) {
        m_shouldMakeselfFirstResponder = true;
        selectFriendById(m_selectID, std::nullopt, true);
    }
    if (m_userlistPopupDlg) {
        m_userlistPopupDlg->orderOut();
        m_userlistPopupDlg->setNextKeyWindow(nullptr);
    }
    if (isWindowVisible())
        window()->makeKeyWindow();
    // Runs after the pop-up has gone and the chat window is key, so whatever focus this update
    // sets is not taken away by the closing steps.
    if (row >= 0)
        updateUIForSelectedCtroller(chooserEntry(m_listOutlineView->itemAtRow(row)));
}

// Collects the matching rows in list order, ignoring case, so "an" finds both "Ann" and "Joanna".
// With an empty field the results do not matter, as childrenForItem then returns the full list.
void VPChatInMeetingWindowCtrl::onSearch()
{
    m_searchResultNodes.clear();
    const std::string text = m_searchField ? m_searchField->stringValue() : std::string();
    if (m_userNodes) {
        for (const auto& node : m_userNodes->childNodes()) {
            auto entry = node->representedAs<Info>();
            if (!entry || isSeparatorEntry(entry))
                continue;
            if (base::containsString(entry->userName().value_or(""), text, base::CompareOptions::CaseInsensitive))
                m_searchResultNodes.push_back(node);
        }
    }
    m_listOutlineView->reloadData();
}

// Answered by reference: the list asks for every row, and a copy of a
// thousand rows each time would make showing the list quadratic.
const std::vector<ui::TreeNodeRef>& VPChatInMeetingWindowCtrl::childrenForItem(const ui::OutlineItem& item) const
{
    // A static empty vector, because the method returns a reference and a local one would be gone
    // by the time the caller read it.
    static const std::vector<ui::TreeNodeRef> none;
    // A null item stands for the root, so this branch supplies the top rows; only here does the
    // search take effect.
    if (!item) {
        if (m_searchField && !m_searchField->stringValue().empty())
            return m_searchResultNodes;
        return m_userNodes ? m_userNodes->childNodes() : none;
    }
    auto* node = dynamic_cast<ui::TreeNode*>(item.get());
    return node ? node->childNodes() : none;
}

long VPChatInMeetingWindowCtrl::numberOfChildrenOfItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    return static_cast<long>(childrenForItem(item).size());
}

ui::OutlineItem VPChatInMeetingWindowCtrl::child(ui::OutlineView&, long index, const ui::OutlineItem& item)
{
    const auto& children = childrenForItem(item);
    // An index outside the current rows gives a null item instead of a read past the vector.
    if (index < 0 || static_cast<size_t>(index) >= children.size())
        return nullptr;
    return children[static_cast<size_t>(index)];
}

bool VPChatInMeetingWindowCtrl::isItemExpandable(ui::OutlineView&, const ui::OutlineItem& item)
{
    return !childrenForItem(item).empty();
}

// Each row draws itself: a separator line, or the check mark, name and role.
ui::ViewRef VPChatInMeetingWindowCtrl::viewForTableColumn(ui::OutlineView& outlineView, ui::TableColumn*, const ui::OutlineItem& item)
{
    // A new cell for each request, as wide as the list is now. A separator's cell starts at full
    // row height too; its row is made lower by heightOfRowByItem.
    auto cell = VPChatUserItemCell::create(ui::Rect(0, 0, outlineView.bounds().size.width, kRowHeight));
    cell->setRepresentedObject(chooserEntry(item));
    return cell;
}

double VPChatInMeetingWindowCtrl::heightOfRowByItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    return isSeparatorEntry(chooserEntry(item)) ? kSeparatorRowHeight : kRowHeight;
}

bool VPChatInMeetingWindowCtrl::shouldSelectItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto node = std::dynamic_pointer_cast<ui::TreeNode>(item);
    // Separators can't be chosen, nor can a row that has children, so a selected row always stands
    // for a single entry.
    return node && node->isLeaf() && !isSeparatorEntry(chooserEntry(item));
}

bool VPChatInMeetingWindowCtrl::shouldCollapseItem(ui::OutlineView&, const ui::OutlineItem&)
{
    return true;
}

std::optional<std::string> VPChatInMeetingWindowCtrl::toolTipForItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto entry = chooserEntry(item);
    // Relies on a flag kept in the entry, not on measuring here. An entry without a name gives no
    // tooltip either, as its empty optional is passed on.
    if (!entry || !entry->shouldShowTooltip())
        return std::nullopt;
    return entry->userName();
}
