// The create view of a new chat: recipients collected as tokens in the
// recipient box, and the chat the first message starts (the one-to-one chat
// for one recipient, a group named after them for more).
#include "chatview/VMChatViewController.h"

#include <algorithm>

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "chatview/input/InputText.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/TextStorage.h"

// The create view's two buttons get their actions here; both handlers belong to this controller,
// which is passed as the owner of each binding.
void VMChatViewController::bindNewChatAndSearchButtons()
{
    auto owner = self<VMChatViewController>();
    ui::bindAction(m_searchButton, owner, &VMChatViewController::onSearch, "onSearch:");
    ui::bindAction(m_closeCreateButton, owner, &VMChatViewController::onCloseCreate, "onCloseCreate:");
}

// ---- The recipient being typed ----

std::optional<std::string> VMChatViewController::getInviteUserNameWhenSelectionChange()
{
    // The text typed after the last token is the search word. Its range is kept in m_inviteRange
    // so that selectUserInSearchList can later replace exactly that text with the chosen person.
    // With nothing typed, the earlier range stays as it was.
    const auto range = m_inviteTextView ? m_inviteTextView->rangeTypedAfterLastToken() : std::nullopt;
    if (!range)
        return std::nullopt;
    m_inviteRange = *range;
    return base::substringWithRange(m_inviteTextView->string(), *range);
}

// Relies on m_inviteRange from the last getInviteUserNameWhenSelectionChange call. The typed text
// becomes a token before the search window closes, and without a host window neither step happens.
void VMChatViewController::selectUserInSearchList(const base::Dictionary& user)
{
    auto host = chatWindowHost();
    if (!host)
        return;
    if (m_inviteTextView)
        m_inviteTextView->replaceRangeWithInvitee(m_inviteRange, user);
    host->closeSearchListWindow();
}

// ---- The recipients and the new chat ----

std::optional<VMChatViewController::IDs> VMChatViewController::getInvitedUserInfo()
{
    // No value means there is no create view or the box is empty. Text without a usable token
    // gives an empty list instead, and createNewChat treats both the same.
    if (!m_isCreateView || !m_inviteTextView || m_inviteTextView->textStorage()->length() == 0)
        return std::nullopt;
    const std::string me = getMyJID();
    IDs jids;
    IDs names;
    const ui::AttributedString text = m_inviteTextView->textStorage()->attributedString();
    for (const ui::AttributedString::Run& run : text.runs()) {
        const auto& attachment = run.attributes.attachment;
        auto cell = attachment ? std::dynamic_pointer_cast<VMChatInviteCell>(attachment->cell) : nullptr;
        // Plain typed text has no invite cell and is passed over, so it never becomes a recipient.
        // A token counts only with both a name and a JID, which makes the two dereferences below
        // valid.
        if (!cell || cell->name().value_or("").empty() || cell->jid().value_or("").empty())
            continue;
        const std::string& jid = *cell->jid();
        // The user's own token and repeated ones are dropped, so tokens A, B, A and oneself give
        // the two recipients A and B. The size of this list decides between a one-to-one chat and
        // a group.
        if (jid == me || std::find(jids.begin(), jids.end(), jid) != jids.end())
            continue;
        jids.push_back(jid);
        // newGroupName spells out two names at most; later recipients add only to the count.
        if (names.size() < 2)
            names.push_back(*cell->name());
    }
    // A side effect callers depend on: createNewChat reads m_createName straight after this call.
    // With fewer than two recipients the old name stays, so the count has to be tested along with
    // it.
    if (jids.size() >= 2)
        m_createName = newGroupName(names, jids.size());
    return jids;
}

// Needs at least two names; getInvitedUserInfo ensures that, since each JID it accepts brings a
// name until there are two. Recipients A and B with oneself as C give "A, B & C"; with three or
// more recipients it is "A, B" and the localized "& others".
std::string VMChatViewController::newGroupName(const IDs& names, size_t recipients)
{
    if (recipients == 2) {
        auto myself = getMyInfo();
        std::string mine = myself ? myself->getScreenName().value_or("") : "";
        if (mine.empty() && myself)
            mine = myself->getEmail().value_or("");
        return base::stringWithFormat("%@, %@ & %@", { names[0], names[1], mine });
    }
    return base::stringWithFormat("%@, %@ %@", { names[0], names[1], VPBundleHelper::localizedString("& others") });
}

// m_isCreating holds off a second send while a group request is under way. Two or more recipients
// make a group, exactly one opens the chat with that person, and none does nothing.
void VMChatViewController::createNewChat()
{
    if (!m_isCreateView || m_isCreating)
        return;
    IDs recipients = getInvitedUserInfo().value_or(IDs {});
    if (recipients.size() >= 2 && !m_createName.value_or("").empty()) {
        createGroupChat(std::move(recipients));
        return;
    }
    if (recipients.size() != 1)
        return;
    if (auto host = chatWindowHost())
        host->updateNewChatWithSessionID(recipients.front());
}

// The list is taken by value because the user's own JID is added to it. getInvitedUserInfo has
// left that JID out, so it appears once among the members.
void VMChatViewController::createGroupChat(IDs recipients)
{
    const std::string me = getMyJID();
    recipients.push_back(me);
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    // Set only after the messenger was found; set earlier, a missing messenger would leave the
    // view unable to send again.
    m_isCreating = true;
    takeCreateGroupAnswer(adapter->createEditGroupChatWithId(me, m_createName, recipients, true, kNewChatGroupType));
}

// The messenger answers with the group of these members when there is one,
// else with the request the window awaits; a refused request lets the user
// send again.
void VMChatViewController::takeCreateGroupAnswer(const std::optional<base::Dictionary>& answer)
{
    // A missing answer or key reads as an empty string, so the branches below need to test only
    // for emptiness.
    auto text = [&answer](const char* key) {
        const base::Value* value = answer ? answer->find(key) : nullptr;
        return value ? value->stringValue() : std::string();
    };
    const std::string groupID = text("groupID");
    const std::string requestID = text("requestID");
    const base::Value* result = answer ? answer->find("result") : nullptr;
    // An existing group wins over a request ID. Both kinds of ID go into m_createMUCRequestID, and
    // m_isCreating stays set in both cases; only the refusal branch clears it.
    if (!groupID.empty()) {
        m_createMUCRequestID = groupID;
        if (auto host = chatWindowHost())
            host->updateExistedMUCWithSessionID(groupID);
    } else if (result && result->boolValue() && !requestID.empty()) {
        m_createMUCRequestID = requestID;
    } else {
        m_isCreating = false;
    }
}

void VMChatViewController::onCloseCreate()
{
    // Only a tabbed window has a create tab to remove, and that tab is addressed by the fixed
    // kAddChatSessionID rather than by a real session.
    auto host = chatWindowHost();
    if (m_isTabbedView && host)
        host->removeSession(kAddChatSessionID, 0);
}
