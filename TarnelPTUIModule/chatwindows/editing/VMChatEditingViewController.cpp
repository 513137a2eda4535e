// The group settings page: its rows, their texts, the type of the group and
// the row actions other than leaving.
#include "chatwindows/VMChatEditingViewController.h"

#include <algorithm>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMMaxLengthTextField.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMFileTransmissionStackView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/editing/VMHoverEditTextView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/Window.h"


namespace {

constexpr double kEditingPageWidth = 600;
constexpr double kEditingPageHeight = 500;
constexpr double kEditingNameFieldWidth = 420;
constexpr double kEditingResponseFirst = 1000;

std::string editingLocalized(const char* key) { return VPBundleHelper::localizedString(key); }

ui::ViewRef editingRow(double height = VMChatEditingViewController::kRowHeight)
{
    return ui::View::create(ui::Rect(0, 0, VMChatEditingViewController::kRowWidth, height));
}

ui::ButtonRef editingCheckBox(const ui::Rect& frame)
{
    auto box = ui::Button::create(frame);
    box->setButtonType(ui::ButtonType::Switch);
    return box;
}

// The button's title in that colour, in the font given.
void editingColourTitle(const ui::ButtonRef& button, const ui::ColorRef& colour, const ui::FontRef& font)
{
    // Works from the title the button has at this moment, so it must run after setTitle() and
    // again after each change of title.
    button->setAttributedTitle(
        ui::AttributedString(button->title(), stringAttributesWithColor(colour, font, ui::TextAlignment::Natural)));
}

} // namespace

// Has the view built before the group is set, so every control exists by then. The page is in its
// shared pointer before view() is called, since wiring the controls takes self(). Setting the
// group only works out its type; no row shows until updateUI() runs.
std::shared_ptr<VMChatEditingViewController> VMChatEditingViewController::initWithGroupAdapter(const GroupRef& group)
{
    std::shared_ptr<VMChatEditingViewController> page(new VMChatEditingViewController());
    page->view();
    page->setGroupAdapter(group);
    return page;
}

VMChatEditingViewController::~VMChatEditingViewController()
{
    m_groupAdapter.reset();
    // The rows may still stand in the stack, so they are taken out of it before the page lets go
    // of them.
    for (const auto& placed : m_views)
        placed->removeFromSuperview();
    m_views.clear();
    m_arrDisplayBuddies.clear();
}

// The order matters: setView() comes first because awakeFromNib() reads view() back, and all
// controls, the assign sheet's included, must exist before awakeFromNib() gives them texts, images
// and targets.
void VMChatEditingViewController::loadView()
{
    auto page = ui::View::create(ui::Rect(0, 0, kEditingPageWidth, kEditingPageHeight));
    page->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    setView(page);
    makeRows();
    makeAssignView();
    // A 20 point square 14 points in from the top right corner; the flexible left and bottom
    // margins keep it there when the page is resized.
    m_btnClose = VMIMImageButton::create(ui::Rect(kEditingPageWidth - 34, kEditingPageHeight - 34, 20, 20));
    m_btnClose->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    page->addSubview(m_btnClose);
    m_contentView = VMFileTransmissionStackView::create({});
    m_contentView->setScrollable(false);
    m_contentView->setDrawBackground(false);
    page->addSubview(m_contentView);
    awakeFromNib();
}

// Makes the rows for all group types in one go; updateUI() later picks those that suit the current
// type, so a row made here is not yet on the page.
void VMChatEditingViewController::makeRows()
{
    m_viewGroupName = editingRow(40);
    m_viewGroupNameContainer = VMHoverEditTextView::create(ui::Rect(0, 0, kRowWidth, 40));
    m_viewGroupNameField = VMMaxLengthTextField::create(ui::Rect(0, 8, kEditingNameFieldWidth, 24));
    m_viewGroupNameField->setFont(ui::Font::boldSystemFontOfSize(16));
    m_viewGroupNameButton = VMIMImageButton::create(ui::Rect(0, 12, 16, 16));
    m_viewGroupNameContainer->addSubview(m_viewGroupNameField);
    m_viewGroupNameContainer->addSubview(m_viewGroupNameButton);
    m_viewGroupNameContainer->setTextField(m_viewGroupNameField);
    m_viewGroupNameContainer->setButton(m_viewGroupNameButton);
    m_viewGroupName->addSubview(m_viewGroupNameContainer);

    m_viewShowThis = editingRow();
    m_viewShowThisButton = editingCheckBox(ui::Rect(0, 8, 300, 20));
    m_viewShowThis->addSubview(m_viewShowThisButton);
    m_viewMembersOutside = editingRow();
    m_viewMemberOutsideButton = editingCheckBox(ui::Rect(0, 8, 300, 20));
    m_viewMembersOutside->addSubview(m_viewMemberOutsideButton);
    // Edit Members, with the history check box under it.
    m_viewEditMember = editingRow(64);
    // In the 64 point row the button takes 36 to 58 and the check box 6 to 26. Sharing one row
    // means the check box shows wherever Edit Members does unless it is hidden by itself.
    m_viewEditMemberButton = ui::Button::create(ui::Rect(0, 36, 120, 22));
    m_viewEditMemberButton->setBordered(false);
    m_btnAvaliableToNewcome = editingCheckBox(ui::Rect(0, 6, 360, 20));
    m_viewEditMember->addSubview(m_viewEditMemberButton);
    m_viewEditMember->addSubview(m_btnAvaliableToNewcome);
    m_viewLeaveGroup = editingRow();
    m_btnLeaveGroup = ui::Button::create(ui::Rect(0, 8, 120, 22));
    m_btnLeaveGroup->setBordered(false);
    m_viewLeaveGroup->addSubview(m_btnLeaveGroup);
    m_viewConvertTo = editingRow();
    m_viewConverToButton = ui::Button::create(ui::Rect(0, 8, 160, 22));
    m_viewConvertTo->addSubview(m_viewConverToButton);
    m_viewDismissThis = editingRow();
    m_viewDismissThisButton = ui::Button::create(ui::Rect(0, 8, 160, 22));
    m_viewDismissThis->addSubview(m_viewDismissThisButton);
}

void VMChatEditingViewController::awakeFromNib()
{
    auto page = view();
    page->setWantsLayer(true);
    if (auto* layer = page->layer())
        layer->backgroundColor = ui::Color::whiteColor();
    m_btnClose->setImages(ui::Image::imageNamed("ic_close"), ui::Image::imageNamed("ic_close_hover_click"),
                          ui::Image::imageNamed("ic_close_hover_click"));
    m_viewGroupNameButton->setImages(ui::Image::imageNamed("rename_normal"), ui::Image::imageNamed("rename_hover"),
                                     ui::Image::imageNamed("rename_press"));
    localize();
    wireControls();
}

// Runs first from awakeFromNib(), before a group is set, and again from each updateUI() that knows
// the type, so the leave button's text can follow m_type.
void VMChatEditingViewController::localize()
{
    m_viewGroupNameButton->setToolTip(editingLocalized("Save"));
    m_viewShowThisButton->setTitle(editingLocalized("Show this group on contacts list"));
    m_viewEditMemberButton->setTitle(editingLocalized("Edit Members"));
    m_btnAvaliableToNewcome->setTitle(editingLocalized("New members can access entire message history"));
    m_btnLeaveGroup->setTitle(editingLocalized(m_type == 5 || m_type == 6 ? "Leave Chat" : "Leave Group"));
    m_assignNewAdminTitle->setStringValue(editingLocalized("Assign the new group admin"));
    m_txtSearchField->setPlaceholderString(editingLocalized("Search"));
    for (const auto& button : { m_viewShowThisButton, m_viewEditMemberButton, m_btnAvaliableToNewcome, m_btnLeaveGroup })
        button->sizeToFit();
    const auto editFont = m_viewEditMemberButton->font() ? m_viewEditMemberButton->font() : ui::Font::systemFontOfSize(13);
    editingColourTitle(m_viewEditMemberButton, ui::Color::systemBlueColor(), editFont);
    editingColourTitle(m_viewConverToButton, ui::Color::systemBlueColor(), editFont);
    editingColourTitle(m_viewDismissThisButton, ui::Color::redColor(), editFont);
    editingColourTitle(m_btnLeaveGroup, ui::Color::redColor(),
                m_btnLeaveGroup->font() ? m_btnLeaveGroup->font() : ui::Font::systemFontOfSize(13));
}

void VMChatEditingViewController::wireControls()
{
    auto owner = self<VMChatEditingViewController>();
    ui::bindAction(m_btnClose, owner, &VMChatEditingViewController::performClose, "performClose:");
    ui::bindAction(m_viewShowThisButton, owner, &VMChatEditingViewController::toggleShowGroupOnContactsList,
                   "toggleShowGroupOnContactsList:");
    ui::bindAction(m_viewMemberOutsideButton, owner, &VMChatEditingViewController::toggleAllowMemberOutsideJoin,
                   "toggleAllowMemberOutsideJoin:");
    ui::bindAction(m_viewEditMemberButton, owner, &VMChatEditingViewController::performEditMember, "performEditMember:");
    ui::bindAction(m_btnAvaliableToNewcome, owner, &VMChatEditingViewController::toggleHistoryAvaliableToNewcome,
                   "toggleHistoryAvaliableToNewcome:");
    ui::bindAction(m_btnLeaveGroup, owner, &VMChatEditingViewController::performLeaveGroup, "performLeaveGroup:");
    ui::bindAction(m_viewConverToButton, owner, &VMChatEditingViewController::performConverToPrivate, "performConverToPrivate:");
    ui::bindAction(m_viewDismissThisButton, owner, &VMChatEditingViewController::performDismissGroup, "performDismissGroup:");
    // Both text fields report to this one delegate, so doCommandBySelector() and
    // controlTextDidChange() have to check which field is calling. The table's rows and selection
    // come here too.
    m_viewGroupNameField->setDelegate(owner);
    m_txtSearchField->setDelegate(owner);
    m_tableAssignBuddies->setDataSource(owner);
    m_tableAssignBuddies->setDelegate(owner);
}

// ---- The group and its type ----

void VMChatEditingViewController::setGroupAdapter(const GroupRef& group)
{
    if (group == m_groupAdapter)
        return;
    m_groupAdapter = group;
    analyseType();
}

// Encodes kind and role in m_type: 1 and 2 are non-public rooms, 3 and 4 public rooms, 5 and 6
// everything else, the even number being the admin's. An admin of a public room thus gets 4.
// Without a messenger or a group the old value stays.
void VMChatEditingViewController::analyseType()
{
    if (!imcontent::messenger() || !m_groupAdapter)
        return;
    const bool admin = amIAdmin();
    if (m_groupAdapter->isRoom())
        m_type = m_groupAdapter->isPublicRoom() ? (admin ? 4 : 3) : (admin ? 2 : 1);
    else
        m_type = admin ? 6 : 5;
}

// An admin when the admin list holds the user, or with no admins the owner is the user.
bool VMChatEditingViewController::amIAdmin() const
{
    // Needs a group: m_groupAdapter is used unchecked, and analyseType() tests it beforehand. The
    // owner counts only while the admin list is empty; an owner missing from a non-empty list is
    // not an admin.
    VMMessengerAdapter* im = imcontent::messenger();
    const std::string mine = im ? im->getMySelfJID() : std::string();
    const auto& admins = m_groupAdapter->m_gAdmins;
    if (!admins.empty())
        return std::find(admins.begin(), admins.end(), mine) != admins.end();
    // With no messenger mine is empty, and the first test stops it from matching an empty owner.
    return !mine.empty() && m_groupAdapter->m_gOwner == mine;
}

std::string VMChatEditingViewController::groupID() const
{
    return m_groupAdapter ? m_groupAdapter->m_gID.value_or("") : std::string();
}

std::string VMChatEditingViewController::groupName() const
{
    return m_groupAdapter ? m_groupAdapter->m_gName.value_or("") : std::string();
}

bool VMChatEditingViewController::validateShowThisButton() const
{
    // Two buddies are not enough for the contacts list check box; three are.
    return m_groupAdapter && m_groupAdapter->getBuddyCount() > 2;
}

// ---- Rows ----

void VMChatEditingViewController::updateUI()
{
    // Type 0 means analyseType() has not settled on a type yet, and the rows stay as they are.
    if (m_type == 0)
        return;
    for (const auto& placed : m_views)
        placed->removeFromSuperview();
    m_views.clear();
    localize();
    auto pane = containerViewController();
    m_viewShowThisButton->setState(pane && pane->showGroupInContactsList() ? ui::ControlState::On : ui::ControlState::Off);
    m_viewGroupNameField->setStringValue(groupName());
    // The check box lives in the Edit Members row, which type 4 shows as well, so it starts hidden
    // and only types 2 and 6 bring it back.
    m_btnAvaliableToNewcome->setHidden(true);
    // Rows are pushed in top-to-bottom order. Leaving the name row aside, type 2 with three
    // buddies gets show, edit and leave, while type 5 gets leave alone.
    if (isAdminType())
        m_views.push_back(m_viewGroupName);
    if (m_type != 5 && m_type != 6 && validateShowThisButton())
        m_views.push_back(m_viewShowThis);
    if (m_type == 2)
        m_viewMemberOutsideButton->setState(pane && pane->allowOutsideOrgJoin() ? ui::ControlState::On : ui::ControlState::Off);
    if (m_type == 2 || m_type == 4 || m_type == 6)
        m_views.push_back(m_viewEditMember);
    if (m_type == 2 || m_type == 6)
        addAvaliableToNewcomeBtn();
    m_views.push_back(m_viewLeaveGroup);
    placeStack();
    m_viewGroupNameContainer->updateUI();
}

// The stack lays the rows out bottom-up; it stands 30 points from the top left.
void VMChatEditingViewController::placeStack()
{
    if (!m_contentView)
        return;
    // Name, edit, leave is handed over as leave, edit, name, which puts the name on top.
    std::vector<ui::ViewRef> reversed(m_views.rbegin(), m_views.rend());
    m_contentView->setViews(reversed);
    m_contentView->update();
    // Read after update(), so the height is that of the new rows. y grows upwards: in a page 500
    // high, a stack of 140 starts at 500 - 140 - 30 = 330.
    const double height = m_contentView->frame().size.height;
    m_contentView->setFrameOrigin(ui::Point(kMargin, view()->frame().size.height - height - kMargin));
}

void VMChatEditingViewController::addAvaliableToNewcomeBtn()
{
    VMMessengerAdapter* im = imcontent::messenger();
    m_btnAvaliableToNewcome->setHidden(!im);
    if (!im)
        return;
    // History that is on can be switched off in every kind of group. Once off, an older group gets
    // a disabled box, the same state toggleHistoryAvaliableToNewcome() leaves after an accepted
    // Continue.
    if (im->groupHistoryAvailableToNewcome(groupID())) {
        m_btnAvaliableToNewcome->setState(ui::ControlState::On);
        m_btnAvaliableToNewcome->setEnabled(true);
        return;
    }
    m_btnAvaliableToNewcome->setState(ui::ControlState::Off);
    m_btnAvaliableToNewcome->setEnabled(m_groupAdapter && (m_groupAdapter->isRoom() || m_groupAdapter->isNewMUC()));
}

// ---- Row actions ----

void VMChatEditingViewController::performClose()
{
    // The page does not take itself down; that is left to the pane that contains it, and without a
    // pane nothing happens.
    if (auto pane = containerViewController())
        pane->resignGroupEditingIfNeeded();
}

void VMChatEditingViewController::toggleShowGroupOnContactsList()
{
    if (auto pane = containerViewController())
        pane->setShowGroupInContactsList(m_viewShowThisButton->state() == ui::ControlState::On);
}

void VMChatEditingViewController::toggleAllowMemberOutsideJoin()
{
    if (auto pane = containerViewController())
        pane->setAllowOutsideOrgJoin(m_viewMemberOutsideButton->state() == ui::ControlState::On);
}

void VMChatEditingViewController::performEditMember()
{
    if (auto pane = containerViewController())
        pane->inviteOther();
}

// Rooms and new multi-user chats switch at once; an older group asks first,
// since history once hidden never shows again.
void VMChatEditingViewController::toggleHistoryAvaliableToNewcome()
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (!im || !m_groupAdapter)
        return;
    const bool on = m_btnAvaliableToNewcome->state() == ui::ControlState::On;
    if (m_groupAdapter->isRoom() || m_groupAdapter->isNewMUC()) {
        // A refused change puts the box back as it was.
        if (!im->setGroupHistoryAvailableToNewcome(groupID(), on))
            m_btnAvaliableToNewcome->setState(on ? ui::ControlState::Off : ui::ControlState::On);
        return;
    }
    auto alert = VMBlockAlert::alertWithFirstButton(editingLocalized("Continue"), editingLocalized("Cancel"), std::nullopt);
    alert->setMessageText(editingLocalized("Previous messages will never be visible to new group members. Do you want to continue?"));
    alert->makePrimaryButtonAtIndex(1);
    // The click has just turned the box off; it goes back on until the user confirms. An older
    // group's box is enabled only while on, so this path means switching off.
    m_btnAvaliableToNewcome->setState(ui::ControlState::On);
    std::weak_ptr<VMChatEditingViewController> weak = self<VMChatEditingViewController>();
    alert->showSheetModalForWindow(sheetWindow(), [weak](long response) {
        auto page = weak.lock();
        // Fetched again rather than captured, because the messenger may have changed while the
        // sheet was up.
        VMMessengerAdapter* adapter = imcontent::messenger();
        if (!page || !adapter || response != kEditingResponseFirst)
            return;
        // Only an accepted change clears the box, and disables it because an older group cannot
        // turn history on again here. Cancel or a refusal leaves it on.
        if (adapter->setGroupHistoryAvailableToNewcome(page->groupID(), false)) {
            page->m_btnAvaliableToNewcome->setState(ui::ControlState::Off);
            page->m_btnAvaliableToNewcome->setEnabled(false);
        }
    });
}

// Sheets hang on the window of the containing pane; the result is null while there is no pane, no
// view or no window.
ui::WindowRef VMChatEditingViewController::sheetWindow() const
{
    auto pane = containerViewController();
    auto paneView = pane ? pane->view() : nullptr;
    return paneView ? paneView->window() : nullptr;
}

// ---- Renaming ----

void VMChatEditingViewController::performRename()
{
    VMMessengerAdapter* im = imcontent::messenger();
    const std::string text = m_viewGroupNameField->stringValue();
    // An unchanged name sends no request; a refused one puts the group's current name back in the
    // field.
    if (!im || text == groupName())
        return;
    if (!im->renameGroup(groupID(), text))
        m_viewGroupNameField->setStringValue(groupName());
}

bool VMChatEditingViewController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    // The search field shares this delegate, and its Return and Escape must not touch the group's
    // name.
    if (&field != m_viewGroupNameField.get())
        return false;
    if (selector == "insertNewline:") {
        // Editing ends before performRename() reads the field; returning true marks the command as
        // handled.
        m_viewGroupNameContainer->endEditing();
        performRename();
        return true;
    }
    if (selector == "cancelOperation:")
        m_viewGroupNameContainer->cancelEditing();
    return false;
}

void VMChatEditingViewController::controlTextDidChange(ui::TextField& field)
{
    // Refilters on each change of the search text; clearing it brings the full list back, and
    // typing in the name field is ignored.
    if (&field == m_txtSearchField.get())
        filterDispleyBuddiesWithString(field.stringValue());
}
