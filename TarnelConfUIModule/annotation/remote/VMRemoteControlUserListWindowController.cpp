/*
 * Lists the participants who can take a desktop, application or restart request and sends the
 * request for the selected one. The id array is the shared state: row count, row contents and the
 * id sent on a click are all looked up in it by row index, and updateUI refills it before it
 * reloads the table. Roster changes do not touch the array themselves; they schedule a delayed
 * updateUI, which renews ids, texts, button and layout together. The other methods use the widgets
 * from buildLayout mostly without null checks, so create asks for the window before it hands the
 * controller out.
 */
#include "annotation/VMRemoteControlUserListWindowController.h"

#include <algorithm>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/remote/VMRemoteControlUserView.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/RemoteControlUserListForLion.h"
#include "sharing/VMRemoteControlMgr.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace {

// The window's own layout: a list area over a bar with the confirm button.
constexpr double kPickerWidth = 400;
constexpr double kPickerHeight = 320;
constexpr double kPickerButtonBar = 40;
constexpr double kPickerButtonY = 5;
constexpr double kPickerButtonHeight = 28;
constexpr double kPickerMinButtonWidth = 80;
constexpr double kPickerRowHeight = 32;
// Compared with getSystemVersion: below 7 the table made in buildLayout is shown, from 7 on the
// one owned by RemoteControlUserListForLion.
constexpr int kPickerFirstLionVersion = 7;
// Serves both to look up a reusable row view and to label a new one in rowViewForRow; if the two
// differed, no row would be found for reuse.
constexpr const char* kPickerRowIdentifier = "userlist";
constexpr const char* kPickerRefreshKey = "updateUI";
constexpr const char* kRemoteControlNote = "Those participants who can't accept remote control are not listed";

// Localization keys for one request type. The pointers refer to string literals, so nothing here
// has to be freed.
struct PickerRequestTexts {
    const char* button;
    const char* note;
};

// Gives null for an unknown type, which the callers use as their test for a valid type. The
// entries are static, so the returned pointer stays valid.
const PickerRequestTexts* pickerTextsOfType(int type)
{
    static const PickerRequestTexts desktop { "Request Desktop Control", kRemoteControlNote };
    static const PickerRequestTexts application { "Request Application Control", kRemoteControlNote };
    static const PickerRequestTexts restart { "Request Computer Restart",
                                              "Those participants who can't accept computer restart are not listed" };
    switch (type) {
    case VMRemoteControlUserListWindowController::kDesktopControl: return &desktop;
    case VMRemoteControlUserListWindowController::kApplicationControl: return &application;
    case VMRemoteControlUserListWindowController::kComputerRestart: return &restart;
    default: return nullptr;
    }
}

// Desktop and application requests share one list of ids; a restart has its own. An unknown type,
// a missing helper and a helper without a list all come out as an empty vector, so callers need no
// separate error path.
std::vector<uint32_t> pickerCandidatesOfType(int type)
{
    auto* users = VMUserHelper::sharedHelper();
    // The type has to be checked here because the choice below treats everything that is not a
    // restart as a sharing request.
    if (!users || !pickerTextsOfType(type))
        return {};
    const auto ids = type == VMRemoteControlUserListWindowController::kComputerRestart ? users->getSupportAutoRebootUsersIdArray()
                                                                                        : users->getSupportAutoShareUsersIdArray();
    return ids.value_or(std::vector<uint32_t> {});
}

} // namespace

// The controller is already held by a shared_ptr when window() is called, since the setup that
// follows asks for self(). The call is made for its effect, and its result is dropped.
std::shared_ptr<VMRemoteControlUserListWindowController> VMRemoteControlUserListWindowController::create()
{
    std::shared_ptr<VMRemoteControlUserListWindowController> controller(new VMRemoteControlUserListWindowController());
    controller->window();
    return controller;
}

void VMRemoteControlUserListWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kPickerWidth, kPickerHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The controller keeps using the window after it closes, so closing must not release it.
    window->setReleasedWhenClosed(false);
    // Has to come before buildLayout, which fetches the content view through window().
    setWindow(window);
    buildLayout();
}

// What a layout file would hold: the list area, the older systems' table in
// its scroll view, the note and the confirm button with its action.
void VMRemoteControlUserListWindowController::buildLayout()
{
    auto content = window()->contentView();
    // Starts at 40 and is 320 - 40 = 280 high, which leaves the strip from 0 to 40 for the button.
    m_userListBgView = VMBackgroundView::create(ui::Rect(0, kPickerButtonBar, kPickerWidth, kPickerHeight - kPickerButtonBar));
    m_userListBgView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    content->addSubview(m_userListBgView);

    auto scroll = ui::ScrollView::create(m_userListBgView->bounds());
    scroll->setHasVerticalScroller(true);
    // Built on every system version; windowDidLoad takes its scroll view out again when the other
    // table is the one in use.
    m_userListTableViewForLeopard = ui::TableView::create(m_userListBgView->bounds());
    m_userListTableViewForLeopard->setHeaderView(nullptr);
    m_userListTableViewForLeopard->setRowHeight(kPickerRowHeight);
    m_userListTableViewForLeopard->addTableColumn(ui::TableColumn::create("user"));
    scroll->setDocumentView(m_userListTableViewForLeopard);
    m_userListBgView->addSubview(scroll);

    m_notAllUserListedTextField = ui::TextField::labelWithString("");
    m_userListBgView->addSubview(m_notAllUserListedTextField);

    // Only a starting frame: placeControlButton replaces width and height once the title is known.
    m_controlButton = VMButton::create(ui::Rect(0, kPickerButtonY, kPickerMinButtonWidth, kPickerButtonHeight));
    ui::bindAction(m_controlButton, self<VMRemoteControlUserListWindowController>(),
                   &VMRemoteControlUserListWindowController::onControlButtonClicked, "onControlButtonClicked:");
    content->addSubview(m_controlButton);
}

void VMRemoteControlUserListWindowController::windowDidLoad()
{
    window()->setTitle(VPBundleHelper::localizedString("Select a participant"));
    m_notAllUserListedTextField->setStringValue(VPBundleHelper::localizedString(kRemoteControlNote));
    m_notAllUserListedTextField->sizeToFit();

    m_controlButton->setNormalTitleColor(ui::Color::whiteColor());
    m_controlButton->setDisableTitleColor(ui::Color::grayColor());
    m_controlButton->setBackgroundColor(ui::Color::colorWithCalibratedRed(0.21, 0.6, 0.99, 1));
    m_controlButton->setPressBackgoundColor(ui::Color::colorWithCalibratedRed(0.2, 0.56, 0.98, 1));
    m_controlButton->setDisableBackgroundColor(ui::Color::colorWithCalibratedWhite(230.0 / 255, 1));
    m_controlButton->setButtonStyle(2);
    // Nothing is selected yet; selectionDidChange enables the button when a valid row is chosen.
    m_controlButton->setEnabled(false);
    m_userListBgView->setBackgroundColor(ui::Color::whiteColor());

    auto table = getDisplayTableView();
    // From 10.7 on the layout's own table is not used.
    if (table != m_userListTableViewForLeopard)
        if (auto unused = m_userListTableViewForLeopard->enclosingScrollView())
            unused->removeFromSuperview();
    table->setDelegate(self<VMRemoteControlUserListWindowController>());
    table->setDataSource(self<VMRemoteControlUserListWindowController>());
    // The older table's scroll view is in the list area since buildLayout; the newer table's has
    // to be put there now.
    if (auto scroll = table->enclosingScrollView())
        m_userListBgView->addSubview(scroll);
    relayoutUI();
}

// The one place that decides which table is in use, so the other methods need not know the system
// version. A missing helper counts as a newer system. The newer table's controller is created on
// the first call and kept for later ones.
std::shared_ptr<ui::TableView> VMRemoteControlUserListWindowController::getDisplayTableView()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() < kPickerFirstLionVersion)
        return m_userListTableViewForLeopard;
    if (!m_lionTableViewController) {
        m_lionTableViewController = RemoteControlUserListForLion::create();
        if (auto table = m_lionTableViewController->tableView())
            table->setRowHeight(kPickerRowHeight);
    }
    return m_lionTableViewController->tableView();
}

// The order matters: the ids come first because reloadData reads them back through the data
// source, the texts come before the button because its width follows its title, and the layout
// comes last because it depends on whether the note is hidden.
void VMRemoteControlUserListWindowController::updateUI()
{
    m_usersIdArray = pickerCandidatesOfType(m_type);
    updateTexts();
    placeControlButton();
    auto* users = VMUserHelper::sharedHelper();
    // One user is taken off the total. With 5 users others is 4, so 3 candidates show the note and
    // 4 hide it. Without the helper others is 0, which also hides it.
    const long others = users ? users->getAllUserCount() - 1 : 0;
    m_notAllUserListedTextField->setHidden(static_cast<long>(m_usersIdArray.size()) >= others);
    if (auto table = getDisplayTableView())
        table->reloadData();
    relayoutUI();
}

// An unknown type leaves the earlier texts in place. The note is fitted here because relayoutUI
// takes its size from the frame.
void VMRemoteControlUserListWindowController::updateTexts()
{
    const auto* texts = pickerTextsOfType(m_type);
    if (!texts)
        return;
    m_controlButton->setTitle(VPBundleHelper::localizedString(texts->button));
    m_notAllUserListedTextField->setStringValue(VPBundleHelper::localizedString(texts->note));
    m_notAllUserListedTextField->sizeToFit();
}

// A short title is widened to 80 points, its left edge where the fitted
// button would stand centred.
void VMRemoteControlUserListWindowController::placeControlButton()
{
    m_controlButton->sizeToFit();
    const ui::Size fitted = m_controlButton->frame().size;
    const double contentWidth = window()->contentView()->frame().size.width;
    // In a 400-point window a button fitted to 120 gets x 140 and keeps its width. One fitted to
    // 60 gets x 170 and is widened to 80, so it spans 170 to 250.
    const double x = static_cast<float>((contentWidth - fitted.width) / 2);
    m_controlButton->setFrame(ui::Rect(x, kPickerButtonY, std::max(kPickerMinButtonWidth, fitted.width), fitted.height));
}

// The list reaches one point past the area on each side. In an area 400 by 280 with a hidden note
// it starts at -1 and is 402 by 282. With a visible note 17 high it starts at 30 and is 251 high,
// so the far edge is at 281 either way.
void VMRemoteControlUserListWindowController::relayoutUI()
{
    const ui::Size area = m_userListBgView->frame().size;
    double top = -1;
    if (!m_notAllUserListedTextField->isHidden()) {
        const ui::Size note = m_notAllUserListedTextField->frame().size;
        m_notAllUserListedTextField->setFrame(ui::Rect(0, 7, note.width, note.height));
        top = note.height + 13;
    }
    auto table = getDisplayTableView();
    if (auto scroll = table ? table->enclosingScrollView() : nullptr)
        scroll->setFrame(ui::Rect(-1, static_cast<float>(top), static_cast<float>(area.width + 2), static_cast<float>(area.height - top + 1)));
}

void VMRemoteControlUserListWindowController::selectionDidChange(ui::TableView& table)
{
    const long row = table.selectedRow();
    // With no selection the row is -1; the upper bound also rejects a selection past the table's
    // present last row.
    m_controlButton->setEnabled(row >= 0 && row < table.numberOfRows());
    m_controlButton->setNeedsDisplay(true);
}

void VMRemoteControlUserListWindowController::deselectAll()
{
    if (auto table = getDisplayTableView())
        table->deselectAll();
    // Set directly, so the button's state does not depend on the table reporting the change.
    m_controlButton->setEnabled(false);
    m_controlButton->setNeedsDisplay(true);
}

void VMRemoteControlUserListWindowController::onControlButtonClicked()
{
    auto table = getDisplayTableView();
    if (m_usersIdArray.empty() || !table)
        return;
    // The id is looked up at the moment of the click, so it comes from the same array the last
    // refresh filled. With no row selected the method stops below and the window stays open.
    const int32_t userId = getUserIdAtRow(static_cast<int32_t>(table->selectedRow()));
    if (userId == -1)
        return;
    // Without a manager no request goes out, but the window still closes.
    if (auto remote = managers::getRemoteControlMgr())
        remote->onSupportCenterRequestRemoteControlWithUserId(static_cast<uint32_t>(userId), m_type);
    close();
}

// With three ids, rows 0 to 2 give an id and rows -1 and 3 give -1. Ids are unsigned and cast back
// by the callers, so a large one may look negative here; that is why callers compare with -1 and
// do not test for less than zero.
int32_t VMRemoteControlUserListWindowController::getUserIdAtRow(int32_t row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_usersIdArray.size())
        return -1;
    return static_cast<int32_t>(m_usersIdArray[static_cast<size_t>(row)]);
}

// ---- Roster ----------------------------------------------------------------------------------------------------------------------

void VMRemoteControlUserListWindowController::userJoinedById(uint32_t) { scheduleUpdateUI(); }
void VMRemoteControlUserListWindowController::userLeftById(uint32_t) { scheduleUpdateUI(); }

// Turns a burst of joins and leaves into one refresh, kRefreshDelay after the last of them.
void VMRemoteControlUserListWindowController::scheduleUpdateUI()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Drops the refresh still waiting from an earlier change; without this each change would bring
    // its own reload.
    loop->cancelPerforms(this);
    // A weak reference, so a waiting refresh does not keep the controller alive. The lambda itself
    // holds a bare this.
    const std::weak_ptr<const void> owner = self<VMRemoteControlUserListWindowController>();
    loop->performAfterDelay(owner, kPickerRefreshKey, base::Value(), kRefreshDelay, [this] { updateUI(); });
}

void VMRemoteControlUserListWindowController::cancelScheduledUpdate()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
}

// ---- Table -----------------------------------------------------------------------------------------------------------------------

long VMRemoteControlUserListWindowController::numberOfRowsInTableView(ui::TableView&) { return static_cast<long>(m_usersIdArray.size()); }

ui::TableRowViewRef VMRemoteControlUserListWindowController::rowViewForRow(ui::TableView& table, long row)
{
    // The result is null both when there is no view to reuse and when the view is of another
    // class; either way a new row is made.
    auto view = std::dynamic_pointer_cast<VMRemoteControlUserView>(table.makeViewWithIdentifier(kPickerRowIdentifier, this));
    if (!view) {
        view = VMRemoteControlUserView::create(ui::Rect(0, 0, kPickerWidth, kPickerRowHeight));
        view->setIdentifier(kPickerRowIdentifier);
    }
    const int32_t userId = getUserIdAtRow(static_cast<int32_t>(row));
    if (userId != -1) {
        // The id has to be set before updateUI, which reads it to fetch avatar and name; a reused
        // row still shows its former user until then.
        view->setUserId(userId);
        view->updateUI();
    }
    return view;
}

// Supplies the plain name for a column cell. A row outside the array, a missing helper and an
// unknown name all give an empty string.
base::Value VMRemoteControlUserListWindowController::objectValueForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    const int32_t userId = getUserIdAtRow(static_cast<int32_t>(row));
    auto* users = VMUserHelper::sharedHelper();
    if (userId == -1 || !users)
        return base::Value(std::string());
    return base::Value(users->getUserNameById(static_cast<uint32_t>(userId)).value_or(""));
}

void VMRemoteControlUserListWindowController::cleanUp()
{
    // Comes first so that no delayed updateUI runs against the parts taken down below.
    cancelScheduledUpdate();
    // Goes through both tables whichever was in use; a table that was not created is null and is
    // skipped.
    for (const auto& table : { m_userListTableViewForLeopard, m_lionTableViewController ? m_lionTableViewController->tableView() : nullptr })
        if (table) {
            table->setDelegate(nullptr);
            table->setDataSource(nullptr);
            table->removeFromSuperview();
        }
    if (m_controlButton) {
        // The button may outlive this call, so it is cut off from the controller here.
        m_controlButton->setTarget(nullptr);
        m_controlButton->setAction(nullptr);
    }
    m_lionTableViewController = nullptr;
}
