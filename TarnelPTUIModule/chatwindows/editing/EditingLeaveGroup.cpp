// Leaving or deleting a group from its settings page, and the sheet in which
// an admin picks the member who takes the admin role over.
#include "chatwindows/VMChatEditingViewController.h"

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/TextCompare.h"
#include "chatwindows/editing/VMChatEditingTableCellView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"


namespace {

// Alerts answer by button position, so 1000 stands for whichever button was passed first: Leave,
// the assign button or Continue delete.
constexpr long kLeavingFirstButton = 1000;
constexpr long kLeavingSecondButton = 1001;
constexpr double kLeavingAssignWidth = 300;
constexpr double kLeavingAssignHeight = 260;
constexpr const char* kLeavingCellIdentifier = "AssignNewGroupAdmin";

std::string leavingLocalized(const char* key) { return VPBundleHelper::localizedString(key); }

} // namespace

// Called from loadView() before awakeFromNib() sets the title's text and wires the search field
// and table. y grows upwards: the table fills 0 to 200, the search field 208 to 232 and the title
// 238 to 258.
void VMChatEditingViewController::makeAssignView()
{
    m_viewAssignBuddies = ui::View::create(ui::Rect(0, 0, kLeavingAssignWidth, kLeavingAssignHeight));
    m_assignNewAdminTitle = ui::TextField::labelWithString("");
    m_assignNewAdminTitle->setFrame(ui::Rect(0, kLeavingAssignHeight - 22, kLeavingAssignWidth, 20));
    m_assignNewAdminTitle->setFont(ui::Font::boldSystemFontOfSize(13));
    m_txtSearchField = ui::SearchField::create(ui::Rect(0, kLeavingAssignHeight - 52, kLeavingAssignWidth, 24));
    m_tableAssignBuddies = ui::TableView::create(ui::Rect(0, 0, kLeavingAssignWidth, kLeavingAssignHeight - 60));
    auto column = ui::TableColumn::create("members");
    column->setWidth(kLeavingAssignWidth);
    m_tableAssignBuddies->addTableColumn(column);
    m_tableAssignBuddies->setHeaderView(nullptr);
    m_tableAssignBuddies->setRowHeight(VMChatEditingTableCellView::kHeight);
    // viewForTableColumn() asks for its cells by this same identifier, so the two uses have to
    // stay in step for the rows to get a view.
    m_tableAssignBuddies->registerViewMaker(kLeavingCellIdentifier, [] {
        return ui::ViewRef(VMChatEditingTableCellView::create(ui::Rect(0, 0, kLeavingAssignWidth, VMChatEditingTableCellView::kHeight)));
    });
    auto scroll = ui::ScrollView::create(ui::Rect(0, 0, kLeavingAssignWidth, kLeavingAssignHeight - 60));
    scroll->setDocumentView(m_tableAssignBuddies);
    scroll->setHasVerticalScroller(true);
    for (const ui::ViewRef& part : std::initializer_list<ui::ViewRef> { m_assignNewAdminTitle, m_txtSearchField, scroll })
        m_viewAssignBuddies->addSubview(part);
}

// ---- Leaving ----

void VMChatEditingViewController::performLeaveGroup()
{
    // The answer may come after the page is gone, so the callbacks hold it weakly and do nothing
    // once lock() fails.
    std::weak_ptr<VMChatEditingViewController> weak = self<VMChatEditingViewController>();
    if (!isAdminType()) {
        auto alert = VMBlockAlert::alertWithFirstButton(leavingLocalized("Leave"), leavingLocalized("Cancel"), std::nullopt);
        alert->setMessageText(leavingLocalized("Leave this group?"));
        alert->setInformativeText(leavingLocalized("This will also clear your chat history in this group."));
        // Counted from zero, this is Cancel, so leaving is not the primary choice.
        alert->makePrimaryButtonAtIndex(1);
        alert->showSheetModalForWindow(sheetWindow(), [weak](long response) {
            auto page = weak.lock();
            if (!page || response != kLeavingFirstButton)
                return;
            if (VMMessengerAdapter* im = imcontent::messenger())
                im->deleteGroup(page->groupID());
            page->performClose();
        });
        return;
    }
    auto alert = VMBlockAlert::alertWithFirstButton(leavingLocalized(kAssignNewAdminKey), leavingLocalized("Delete"), leavingLocalized("Cancel"));
    alert->setMessageText(leavingLocalized("You are the admin of this group. You should transfer admin privileges or delete the group "
                                    "before leaving it."));
    alert->makePrimaryButtonAtIndex(2);
    alert->showSheetModalForWindow(sheetWindow(), [weak](long response) {
        auto page = weak.lock();
        if (!page)
            return;
        // The second button, Delete, leads to another alert; the first opens the member sheet; any
        // other response, Cancel included, changes nothing.
        if (response == kLeavingSecondButton) {
            page->confirmDisband();
        } else if (response == kLeavingFirstButton) {
            // The role must pass on first: the group is left only when adminOfGroup() reports
            // success for the chosen member. An empty jid, meaning no row was selected, or a
            // refusal skips deleteGroup(), though showAssignSheet() closes the page all the same.
            page->showAssignSheet([weak](const std::string& jid) {
                auto assigning = weak.lock();
                VMMessengerAdapter* im = imcontent::messenger();
                if (assigning && im && !jid.empty() && im->adminOfGroup(assigning->groupID(), { jid }))
                    im->deleteGroup(assigning->groupID());
            });
        }
    });
}

// Deleting the group for everybody asks once more, in red.
void VMChatEditingViewController::confirmDisband()
{
    auto alert = VMBlockAlert::alertWithFirstButton(leavingLocalized("Continue delete"), leavingLocalized("Cancel"), std::nullopt);
    alert->setMessageText(leavingLocalized("You are permanently removing all group conversations, files,\u00A0and other related "
                                    "information. There is no way to recover the information."));
    alert->setTextColor(ui::Color::redColor());
    alert->makePrimaryButtonAtIndex(1);
    std::weak_ptr<VMChatEditingViewController> weak = self<VMChatEditingViewController>();
    alert->showSheetModalForWindow(sheetWindow(), [weak](long response) {
        auto page = weak.lock();
        if (!page || response != kLeavingFirstButton)
            return;
        if (VMMessengerAdapter* im = imcontent::messenger())
            im->adminDisbandGroup(page->groupID());
        page->performClose();
    });
}

// Hands over the admin role without leaving the group: unlike the first choice in
// performLeaveGroup(), no deleteGroup() follows the transfer.
void VMChatEditingViewController::showTransferAdminDlg()
{
    std::weak_ptr<VMChatEditingViewController> weak = self<VMChatEditingViewController>();
    showAssignSheet([weak](const std::string& jid) {
        auto page = weak.lock();
        VMMessengerAdapter* im = imcontent::messenger();
        if (page && im && !jid.empty())
            im->adminOfGroupV2(page->groupID(), { jid });
    });
}

// ---- The new-admin sheet ----

// Whatever the choice, Assign closes the page; Cancel leaves it.
void VMChatEditingViewController::showAssignSheet(std::function<void(const std::string& jid)> assigned)
{
    // No key restores the full list, bringing back members an earlier search left out.
    filterDispleyBuddiesWithString(std::nullopt);
    auto alert = VMBlockAlert::alertWithFirstButton(leavingLocalized(kAssignNewAdminKey), leavingLocalized("Cancel"), std::nullopt);
    alert->setOnlyAccessoryView(true);
    alert->setMessageText(leavingLocalized(kAssignNewAdminKey));
    alert->setAccessoryView(m_viewAssignBuddies);
    if (!alert->buttons().empty()) {
        // Only a weak hold on the alert's button is kept, so that selection changes can reach it
        // while the sheet is up.
        m_tmpButton = alert->buttons().front();
        alert->buttons().front()->setEnabled(false);
    }
    // The call made inside the filtering came before m_tmpButton pointed at this alert, so the
    // button's state is worked out again here.
    updateAlertBtnStatus();
    std::weak_ptr<VMChatEditingViewController> weak = self<VMChatEditingViewController>();
    alert->showSheetModalForWindow(sheetWindow(), [weak, assigned = std::move(assigned)](long response) {
        auto page = weak.lock();
        if (!page)
            return;
        page->m_tmpButton.reset();
        if (response != kLeavingFirstButton)
            return;
        // The row is read only now, at the time of the answer. No valid row becomes an empty
        // string, which both callers test for, and the callback runs before the page closes.
        assigned(page->selectedNewAdmin().value_or(""));
        page->performClose();
    });
}

// Translates the selected row into a member's jid through the filtered list, not the group's own.
// With three members shown, rows 0 to 2 give a jid, while -1 or 3 gives nullopt.
std::optional<std::string> VMChatEditingViewController::selectedNewAdmin() const
{
    const long row = m_tableAssignBuddies->selectedRow();
    if (row < 0 || static_cast<size_t>(row) >= m_arrDisplayBuddies.size())
        return std::nullopt;
    return m_arrDisplayBuddies[static_cast<size_t>(row)]->m_jID;
}

// Does nothing while no assign sheet is up, as m_tmpButton then locks to null.
void VMChatEditingViewController::updateAlertBtnStatus()
{
    if (auto assign = m_tmpButton.lock())
        assign->setEnabled(selectedNewAdmin().has_value());
}

// Members but robots and the user, those whose name holds the key when one is
// given (case and accents ignored).
void VMChatEditingViewController::filterDispleyBuddiesWithString(const std::optional<std::string>& key)
{
    Buddies shown;
    for (const auto& member : m_groupAdapter ? m_groupAdapter->m_buddies : Buddies {}) {
        // Null entries are dropped here because the search for the user below and
        // viewForTableColumn() use the members unchecked.
        if (!member || member->isRobot)
            continue;
        // An empty key filters nothing, just like nullopt; a key of "jose" keeps a member called
        // "José". A member without a name is matched as an empty string.
        if (key && !key->empty()
            && !base::containsString(member->m_screenName.value_or(""), *key,
                                     base::CompareOptions::CaseInsensitive | base::CompareOptions::DiacriticInsensitive))
            continue;
        shown.push_back(member);
    }
    // Without a messenger the user's own jid is unknown and the user stays in the list.
    if (VMMessengerAdapter* im = imcontent::messenger()) {
        const std::string mine = im->getMySelfJID();
        auto me = std::find_if(shown.begin(), shown.end(), [&](const auto& member) { return member->m_jID == mine; });
        if (me != shown.end())
            shown.erase(me);
    }
    // The list has to change before reloadData(), because the table gets its row count and cells
    // from it. The reload may also change the selection, hence the status update after it.
    m_arrDisplayBuddies = shown;
    m_tableAssignBuddies->reloadData();
    updateAlertBtnStatus();
}

long VMChatEditingViewController::numberOfRowsInTableView(ui::TableView&) { return static_cast<long>(m_arrDisplayBuddies.size()); }

ui::ViewRef VMChatEditingViewController::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_arrDisplayBuddies.size())
        return nullptr;
    auto cell = std::dynamic_pointer_cast<VMChatEditingTableCellView>(table.makeViewWithIdentifier(kLeavingCellIdentifier, this));
    if (!cell)
        return nullptr;
    const auto& member = m_arrDisplayBuddies[static_cast<size_t>(row)];
    cell->setObjectValue(base::Value(std::static_pointer_cast<base::Object>(member)));
    if (auto name = cell->textField())
        name->setStringValue(member->m_screenName.value_or(""));
    // The picture is tried in order: the downloaded photo, then an image generated from a
    // non-empty name and the jid, then normalImage(). Each later step runs only if there is no
    // picture yet.
    auto person = VPFriend::initWithBuddy(member);
    ui::ImageRef picture;
    if (person->isPhotoDownloaded())
        picture = VPAvatarLoader::imageWithPath(person->photoUrl());
    if (!picture && !person->friendName().value_or("").empty())
        picture = VMPTRoundImageView::generateFixedSizeImageWithName(*person->friendName(), person->JID().value_or(""));
    if (!picture)
        picture = VPAvatarLoader::normalImage(person->photoUrl());
    if (picture)
        cell->roundImageView()->setImage(picture);
    return cell;
}

// Picking or dropping a row enables or disables the sheet's first button.
void VMChatEditingViewController::selectionDidChange(ui::TableView&) { updateAlertBtnStatus(); }
