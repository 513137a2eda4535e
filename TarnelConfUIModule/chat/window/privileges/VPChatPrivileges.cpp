/*
 * Carries the attendee chat privilege both ways between the conference and the chat window. A
 * change enters at onAttendeeChatPrivilegeChanged(), which picks one apply method from the owner's
 * role flags; those methods move check marks, replace or refresh the recipient list, or collapse
 * the input. The sendto methods go the other way: they mark the chosen item, then hand the choice
 * to the message helper. Views and role flags live in the owner, and this class keeps just the
 * last privilege code. hostChagne() has to refresh the role flags before it applies the privilege
 * again.
 */
#include "chat/window/privileges/VPChatPrivileges.h"

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/VPConfChatMgr.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "chat/window/VPChatBackViews.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "chat/window/VPChatInfoBackgroundView.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "ui/ScrollView.h"
#include "ui/TreeNode.h"

namespace {

// The everyone row of a meeting and the all-panelists row of a webinar.
constexpr int32_t kChatPrivilegesEveryoneRole = 1;
constexpr int32_t kChatPrivilegesAllPanelistsRole = 2;
// The message list keeps this much room for the cannot-chat tip over it.
constexpr double kChatPrivilegesTipRoom = 40;
constexpr double kChatPrivilegesInset = 2;

std::shared_ptr<VPChatMessageHelper> chatPrivilegesHelper(const VPChatInMeetingWindowCtrl& owner)
{
    auto manager = owner.manager();
    return manager ? manager->chatMessageHelper() : nullptr;
}

} // namespace

void VPChatPrivileges::onAttendeeChatPrivilegeChanged()
{
    IQorConfMgrAPI* conference = VMConfHelper::getConfApi();
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // Without both interfaces and the recipient button nothing is applied or recorded, so the last
    // privilege code stays as it was.
    if (!conference || !status || !m_owner.m_sendtoUserSelectButton)
        return;
    const bool allowed = conference->IsAllowAttendeeChat();
    const uint8_t privilege = status->GetAttendeeChatPriviledge();
    auto& o = m_owner;
    // The order decides: webinar roles come first, so the private-off and host tests after them
    // concern meetings alone, and private-off wins over host. A webinar user who is neither host
    // nor attendee sees no change and just has the code recorded.
    if (o.m_isWebinar && o.m_isHost)
        applyToWebinarHost(allowed, privilege);
    else if (o.m_isWebinar && o.m_isAttendee)
        applyToWebinarAttendee(allowed, privilege);
    else if (o.m_isWebinar)
        m_previousChatpPrivilege = privilege;
    else if (o.m_isPrivateOff) {
        installOnlyRecipient(VMChatListUserInfo::kEveryoneID, kChatPrivilegesEveryoneRole);
        m_previousChatpPrivilege = privilege;
    } else if (o.m_isHost)
        applyToMeetingHost(privilege);
    else
        applyToMeetingUser(privilege);
}

void VPChatPrivileges::applyToWebinarHost(bool allowed, uint8_t privilege)
{
    // The switch is tested before the code because "No one" keeps the old code: with allowed false
    // and privilege 2 the none item is checked, with allowed true and 2 the panelists item.
    if (!allowed)
        checkOnly(m_owner.m_send2NoneMenuItem);
    else if (privilege == kAllPanelists)
        checkOnly(m_owner.m_send2PanelistsMenuItem);
    else
        checkOnly(m_owner.m_send2EveryoneMenuItem);
    m_previousChatpPrivilege = privilege;
}

void VPChatPrivileges::applyToWebinarAttendee(bool allowed, uint8_t privilege)
{
    if (!allowed) {
        setInputViewHidden(true);
    } else {
        setInputViewHidden(false);
        m_owner.m_textView->setNeedsDisplay(true);
        if (privilege == kAllPanelists) {
            installOnlyRecipient(VMChatListUserInfo::kAllPanelistsID, kChatPrivilegesAllPanelistsRole);
            if (m_owner.m_userlistPopupDlg)
                m_owner.m_userlistPopupDlg->orderOut();
        } else {
            m_owner.updateUserList();
        }
    }
    m_previousChatpPrivilege = privilege;
}

void VPChatPrivileges::applyToMeetingHost(uint8_t privilege)
{
    checkOnly(privilege == kHostOnly ? m_owner.m_send2HostOnlyMenuItem : m_owner.m_send2EveryoneMenuItem);
    m_previousChatpPrivilege = privilege;
}

void VPChatPrivileges::applyToMeetingUser(uint8_t privilege)
{
    // The text view is redrawn on every call, but the list is rebuilt just when the code differs
    // from the last one. The stored code starts at 0, which none of the three privilege codes
    // uses, so the first of them to arrive gets through.
    m_owner.m_textView->setNeedsDisplay(true);
    if (privilege == m_previousChatpPrivilege)
        return;
    m_previousChatpPrivilege = privilege;
    m_owner.updateUserList();
}

void VPChatPrivileges::installOnlyRecipient(int32_t userId, int32_t role)
{
    auto root = ui::TreeNode::treeNodeWithRepresentedObject(base::Value("Root"));
    auto entry = VMChatListUserInfo::create(userId, role);
    root->appendChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(entry)));
    m_owner.m_userNodes = root;
    m_owner.updateUIForSelectedCtroller(entry);
    m_owner.m_listOutlineView->reloadData();
}

void VPChatPrivileges::checkOnly(const std::shared_ptr<VMCustomMenuButton>& item)
{
    // Items the menu lacks are null and skipped. A null item matches no existing one, so passing
    // one clears every mark.
    for (const auto* candidate : { &m_owner.m_send2NoneMenuItem, &m_owner.m_send2PanelistsMenuItem,
                                   &m_owner.m_send2HostOnlyMenuItem, &m_owner.m_send2EveryoneMenuItem })
        if (*candidate)
            (*candidate)->setChecked(*candidate == item);
}

// The webinar's allow switch goes first, so that the privilege arrives on
// an open chat; "No one" leaves the privilege code as it was.
void VPChatPrivileges::sendtoNoneChecked()
{
    checkOnly(m_owner.m_send2NoneMenuItem);
    if (auto helper = chatPrivilegesHelper(m_owner))
        helper->setAllowAttendeeChat(false);
}

void VPChatPrivileges::sendtoPanelistsChecked()
{
    checkOnly(m_owner.m_send2PanelistsMenuItem);
    if (auto helper = chatPrivilegesHelper(m_owner)) {
        helper->setAllowAttendeeChat(true);
        helper->changeAttendeeChatPrivilege(kAllPanelists);
    }
}

void VPChatPrivileges::sendtoHostOnlyChecked()
{
    checkOnly(m_owner.m_send2HostOnlyMenuItem);
    // No allow switch is sent here: this choice belongs to a meeting, where applyToMeetingHost()
    // reads the code alone.
    if (auto helper = chatPrivilegesHelper(m_owner))
        helper->changeAttendeeChatPrivilege(kHostOnly);
}

void VPChatPrivileges::sendtoEveryoneChecked()
{
    checkOnly(m_owner.m_send2EveryoneMenuItem);
    auto helper = chatPrivilegesHelper(m_owner);
    if (!helper)
        return;
    auto* confHelper = VPConfHelper::sharedConfHelper();
    if (confHelper && confHelper->isWebinar())
        helper->setAllowAttendeeChat(true);
    helper->changeAttendeeChatPrivilege(kEveryone);
}

void VPChatPrivileges::hostChagne()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool wasHost = m_owner.m_isHost;
    // A co-host counts as host, so a move between the two is no change and ends below.
    m_owner.m_isHost = helper && (helper->amIHost() || helper->amICoHost());
    if (wasHost == m_owner.m_isHost)
        return;
    m_owner.m_isPanelist = !m_owner.m_isHost;
    onAttendeeChatPrivilegeChanged();
    // applyToMeetingHost() moves check marks and leaves the recipients alone, so a new meeting
    // host's list is rebuilt here.
    if (m_owner.m_isHost && helper && !helper->isWebinar())
        m_owner.updateUserList();
    m_owner.updateMoreButton();
    auto& menu = m_owner.m_moreMenu;
    if (menu && menu->isPopupVisible())
        menu->popupMenuForView(m_owner.m_moreButton);
}

// Hidden: the input area collapses under the tip. Shown again: only from a
// collapsed input, whose area returns at its usual height.
void VPChatPrivileges::setInputViewHidden(bool hidden)
{
    auto& o = m_owner;
    const ui::Rect area = o.m_chatInfoBackgroundView->bounds();
    const double width = area.size.width - 2 * kChatPrivilegesInset;
    const double splitHeight = o.m_chatInfoView->frame().size.height;
    if (hidden) {
        o.setShowCannotChatTip(true);
        // With an area of 300 by 400 at y 0, the list becomes 296 by 360 at (2, 2), and the 40
        // given up make room for the tip.
        o.m_textScrollView->setFrame(ui::Rect(kChatPrivilegesInset, area.origin.y + kChatPrivilegesInset, width,
                                              area.size.height - kChatPrivilegesTipRoom));
        o.m_chatInfoView->setPosition(splitHeight, 0);
        return;
    }
    // An input that is still open is left as it is; otherwise each privilege change that allows
    // chat would put the divider back to the default height.
    if (!o.m_chatInfoView->isSubviewCollapsed(o.m_inputBackView.get()))
        return;
    o.setShowCannotChatTip(false);
    o.m_textScrollView->setFrame(ui::Rect(kChatPrivilegesInset, area.origin.y, width, area.size.height - kChatPrivilegesInset));
    // At a split height of 520 the divider goes to 400, leaving 120 for the input.
    o.m_chatInfoView->setPosition(splitHeight - kRestoredInputHeight, 0);
    o.m_inputScrollView->setFrame(o.m_inputScrollView->frame());
}

void VPChatPrivileges::closeNotify()
{
    auto& o = m_owner;
    if (!o.m_isShowTip)
        return;
    // The divider is not moved, so a collapsed input stays collapsed and setInputViewHidden(false)
    // can still restore it later. In a 300 by 400 area the list grows to 296 by 396.
    const ui::Rect area = o.m_chatInfoBackgroundView->bounds();
    o.m_textScrollView->setFrame(ui::rectInset(area, kChatPrivilegesInset, kChatPrivilegesInset));
    o.setShowCannotChatTip(false);
}
