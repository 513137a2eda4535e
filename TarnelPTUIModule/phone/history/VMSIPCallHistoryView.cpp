/*
 * Lists past calls in a table with a clear-all footer, and calls back, messages or deletes from
 * there. updteUI loads the calls from the history helper into m_historyCalls, which the table
 * reads through the data source methods, so a change to that list has to be followed by a reload.
 * Double click and space lead to onRowClickedCallOut; a right click stores its row in m_selectRow,
 * adapts the shared menu to that call, and selectUserMenu later acts on the stored row. Mouse
 * moves and selection changes both drive the process-wide row highlight. cleanUp takes the view
 * apart and also runs from the destructor.
 */
#include "phone/history/VMSIPCallHistoryView.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAppAdapterBase.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMCallHistoryItem.h"
#include "phone/history/VMHistoryCellView.h"
#include "phone/widgets/VMSIPUserView.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "signin/VPLoginWindowController.h"
#include "ui/BindAction.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace {

// MouseMoved is needed because the highlight changes from row to row inside one area. ActiveAlways
// tracks even when the window isn't key, and InVisibleRect ties the area to the visible part of
// the view.
constexpr uint32_t kHistoryTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
                                      | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect;

VMMessengerAdapter* historyMessenger() { return VPPTAppInterfaceAdapter::sharedMessengerAdapter(); }

VPMainWindowController* historyMainWindow()
{
    auto login = ptmanagers::loginController();
    return login ? login->mainWindowController() : nullptr;
}

std::shared_ptr<VMBuddyAdapter> historyBuddy(const std::string& jid)
{
    VMMessengerAdapter* im = historyMessenger();
    // An empty JID is never looked up; callers get null for it just as for an absent messenger.
    return im && !jid.empty() ? im->getBuddyByJID(jid) : nullptr;
}

} // namespace

std::shared_ptr<VMSIPCallHistoryView> VMSIPCallHistoryView::create(const ui::Rect& frame)
{
    // initSubview hands out self as data source, delegate and action target, so it runs after a
    // shared_ptr has taken ownership.
    auto view = std::shared_ptr<VMSIPCallHistoryView>(new VMSIPCallHistoryView(frame));
    view->initSubview();
    return view;
}

VMSIPCallHistoryView::~VMSIPCallHistoryView() { cleanUp(); }

// ---- Construction ----

void VMSIPCallHistoryView::initSubview()
{
    // The scroll view comes first: the prompt is added after it and so lies above it, and the
    // tracking area is attached to it.
    makeScrollAndTable();
    makeNoHistoryPrompt();
    makeMenu();
    createTrackingArea();
}

void VMSIPCallHistoryView::makeScrollAndTable()
{
    const ui::Rect box = bounds();
    const uint32_t fill = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    m_scrollView = ui::ScrollView::create(box);
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setHasHorizontalScroller(false);
    m_scrollView->setAutohidesScrollers(true);
    m_scrollView->setAutoresizingMask(fill);
    addSubview(m_scrollView);

    m_tableView = VMHistoryTableView::create(ui::Rect(0, 0, box.size.width - 2, box.size.height));
    m_tableView->setBackgroundColor(ui::Color::clearColor());
    m_tableView->setHeaderView(nullptr);
    // The rows draw their own highlight.
    m_tableView->setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::None);
    m_tableView->setFocusRingType(ui::FocusRingType::None);
    m_tableView->setAutoresizingMask(fill);
    auto column = ui::TableColumn::create("conlunm1");
    column->setWidth(m_tableView->frame().size.width);
    column->setResizingMask(ui::TableColumnResizing::Autoresizing);
    m_tableView->addTableColumn(column);
    m_tableView->sizeToFit();
    m_tableView->setDataSource(self<VMSIPCallHistoryView>());
    m_tableView->setDelegate(self<VMSIPCallHistoryView>());
    ui::bindDoubleAction(m_tableView, self<VMSIPCallHistoryView>(), &VMSIPCallHistoryView::doubleClicked, "doubleClicked:");
    m_scrollView->setDocumentView(m_tableView);
}

void VMSIPCallHistoryView::makeNoHistoryPrompt()
{
    m_noHistoryPromptField = makeSIPLabel(ui::Rect(), "SFUIText-Regular", 16, sipRGB(153, 153, 153), ui::TextAlignment::Center, false);
    m_noHistoryPromptField->setStringValue(VPBundleHelper::localizedString("No Recents"));
    m_noHistoryPromptField->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // Sizing to the text is done only to learn the height; the frame is then set to the full width
    // and centred vertically. A height of 20 in a view 400 high gives y = 190.
    m_noHistoryPromptField->sizeToFit();
    const double height = m_noHistoryPromptField->frame().size.height;
    m_noHistoryPromptField->setFrame(ui::Rect(0, (bounds().size.height - height) / 2, bounds().size.width, height));
    addSubview(m_noHistoryPromptField);
}

// The items act on the list; the view is their target.
void VMSIPCallHistoryView::makeMenu()
{
    if (m_userSIPMenu)
        return;
    m_userSIPMenu = ui::Menu::create();
    auto add = [this](const char* title, long tag) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(title));
        // The tag is the item's identity: updateMenuItem finds items by it and selectUserMenu
        // switches on it, while the title of the dial item changes with the call.
        item->setTag(tag);
        ui::bindAction(item, self<VMSIPCallHistoryView>(), &VMSIPCallHistoryView::selectUserMenu, "selectUserMenu:");
        m_userSIPMenu->addItem(item);
    };
    add("Dial", kMenuDial);
    add("Chat", kMenuChat);
    add("Start a video call", kMenuVideoCall);
    add("Start a non-video call", kMenuAudioCall);
    m_userSIPMenu->addItem(ui::MenuItem::separatorItem());
    add("Delete", kMenuDelete);
}

ui::ViewRef VMSIPCallHistoryView::createTableFooterView()
{
    const double width = m_tableView ? m_tableView->frame().size.width : bounds().size.width;
    auto footer = ui::View::create(ui::Rect(0, 0, width, kFooterHeight));
    // The identifier lets viewForTableColumn ask the table for an existing footer before it builds
    // a new one.
    footer->setIdentifier(kFooterIdentifier);
    footer->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    auto button = VMButton::create(ui::Rect(0, 7, width, 30));
    button->setTitle(VPBundleHelper::localizedString("Clear all recents"));
    button->setNormalTitleColor(sipRGB(74, 144, 226));
    button->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Semibold", 13));
    button->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // selectionDidChange finds the button by this tag to give it the keyboard.
    button->setTag(kFooterButtonTag);
    ui::bindAction(button, self<VMSIPCallHistoryView>(), &VMSIPCallHistoryView::cleanHistoryInfos, "cleanHistoryInfos:");
    footer->addSubview(button);
    return footer;
}

// ---- Contents ----

void VMSIPCallHistoryView::updteUI()
{
    // Emptied before the fetch, so a missing helper or a failed fetch ends in an empty list with
    // the prompt showing, not in old calls.
    m_historyCalls.clear();
    m_selectRow = 0;
    auto helper = ptmanagers::callHistoryHelper();
    auto calls = helper ? helper->getCallHistory() : std::nullopt;
    if (calls && !calls->empty())
        m_historyCalls = std::move(*calls);
    m_noHistoryPromptField->setHidden(!m_historyCalls.empty());
    // Comes last, since the table asks for row counts and views from the new list.
    m_tableView->reloadData();
}

std::shared_ptr<VMCallHistoryItem> VMSIPCallHistoryView::callAt(long row) const
{
    // Null for the footer row and for rows outside the list, which callers use as their test for a
    // stale or wrong row.
    return isCallRow(row) ? m_historyCalls[static_cast<size_t>(row)] : nullptr;
}

long VMSIPCallHistoryView::numberOfRowsInTableView(ui::TableView&)
{
    // The extra row is the footer: three calls give four rows, with the footer at row 3. An empty
    // list has no footer, so the clear button goes away with the last call.
    return m_historyCalls.empty() ? 0 : static_cast<long>(m_historyCalls.size()) + 1;
}

double VMSIPCallHistoryView::heightOfRow(ui::TableView&, long row)
{
    if (isCallRow(row))
        return kCallRowHeight;
    // The row just past the last call is the footer; other rows that aren't calls get no height.
    return !m_historyCalls.empty() && row == static_cast<long>(m_historyCalls.size()) ? kFooterHeight : 0;
}

ui::ViewRef VMSIPCallHistoryView::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    // A row equal to the list's size is let through because it is the footer.
    if (m_historyCalls.empty() || row < 0 || row > static_cast<long>(m_historyCalls.size()))
        return nullptr;
    if (!isCallRow(row)) {
        ui::ViewRef footer = table.makeViewWithIdentifier(kFooterIdentifier, this);
        return footer ? footer : createTableFooterView();
    }
    auto cell = std::dynamic_pointer_cast<VMHistoryCellView>(table.makeViewWithIdentifier(kCellIdentifier, this));
    if (cell) {
        // A reused row starts unhighlighted.
        cell->exitView();
    } else {
        cell = VMHistoryCellView::create(ui::Rect(0, 0, table.frame().size.width, kCallRowHeight));
        cell->setIdentifier(kCellIdentifier);
    }
    // updateUI reads the item, so the item has to be set first.
    cell->setCallHistoryItem(callAt(row));
    cell->updateUI();
    return cell;
}

void VMSIPCallHistoryView::removeCallHistoryById(const std::string& callId)
{
    // Changes the local list only; the stored history is deleted through the helper, and the
    // caller reloads the table.
    std::erase_if(m_historyCalls, [&](const auto& call) { return call && call->callId == callId; });
}

void VMSIPCallHistoryView::cleanHistoryInfos(ui::Control&)
{
    auto helper = ptmanagers::callHistoryHelper();
    // The list is reloaded only if the helper reports success, so a failed clear leaves the rows
    // in place.
    if (helper && helper->clearAllCallHistory())
        updteUI();
}

// ---- Calling back ----

std::string VMSIPCallHistoryView::getJIDByCallHistory(const VMCallHistoryItem& item) const
{
    // The contact for a phone call is found through its number, and the result is empty if nobody
    // matches. Other calls carry both JIDs, and the other party is the caller of an incoming call
    // or the callee of an outgoing one.
    if (item.callType == VMCallHistoryHelper::kTypePhone) {
        VMMessengerAdapter* im = historyMessenger();
        auto buddy = im ? im->getBuddyBySipPhone(item.callNumber) : nullptr;
        return buddy ? buddy->getJid().value_or("") : std::string();
    }
    return item.callDirection == VMCallHistoryHelper::kIncoming ? item.callerJid : item.calleeJid;
}

std::string VMSIPCallHistoryView::getMeetingUrlWithNum(const std::string& number)
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const std::string domain = util ? util->getProductDomain().value_or("") : std::string();
    // Half a link would be useless, so either part missing gives an empty string, which sends
    // onRowClickedCallOut on to the contact instead.
    if (domain.empty() || number.empty())
        return {};
    // Number 123 yields the domain followed by /j/123.
    return base::stringWithFormat("%@/j/%@", { domain, number });
}

// A dial from the history keeps the number field's text: its source is empty.
void VMSIPCallHistoryView::dialFromHistory(const std::string& number) const
{
    if (number.empty())
        return;
    VPPTSinkEventHandler::notifyObjectObject(VMSIPUserView::kDialInMeetingNotification, base::Value(number), base::Value(std::string()));
}

void VMSIPCallHistoryView::startMeetingWithContact(const std::string& jid, bool video) const
{
    VPMainWindowController* main = historyMainWindow();
    auto buddy = historyBuddy(jid);
    // Both the main window and a known contact are needed; otherwise the request ends here without
    // a message.
    if (!main || !buddy)
        return;
    auto contact = VPFriend::initWithBuddy(buddy);
    if (video)
        main->startVelaWithFriend(contact);
    else
        main->startScreenShareWithFriend(contact);
}

void VMSIPCallHistoryView::onRowClickedCallOut(int row)
{
    auto call = callAt(row);
    if (!call)
        return;
    // The ways of calling back are tried in order: dial the number of a phone call, open the
    // meeting's link, then start a new meeting with the contact.
    if (call->callType == VMCallHistoryHelper::kTypePhone && !call->callNumber.empty())
        return dialFromHistory(call->callNumber);
    // Neither meeting route is tried without a main window, though only the contact route uses it
    // directly.
    if (!historyMainWindow())
        return;
    const std::string link = getMeetingUrlWithNum(call->callNumber);
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    if (!link.empty() && app && app->meetingOperations()) {
        // The business layer joins the meeting of the link; its answer is not used.
        app->meetingOperations()->OpenMeetingLink(ITNPTAppAPI::QorString(link));
        return;
    }
    // Reached when no link could be built or the meeting interface isn't available.
    const std::string jid = getJIDByCallHistory(*call);
    // Any type other than the audio-only meeting starts with video.
    if (!jid.empty())
        startMeetingWithContact(jid, call->callType != VMCallHistoryHelper::kTypeMeetingAudioOnly);
}

void VMSIPCallHistoryView::doubleClicked(ui::Control&)
{
    const long row = m_tableView ? m_tableView->clickedRow() : -1;
    // Double clicks on the footer or on empty space are ignored.
    if (isCallRow(row))
        onRowClickedCallOut(static_cast<int>(row));
}

void VMSIPCallHistoryView::keyDown(const ui::Event& event)
{
    const long row = m_tableView ? m_tableView->selectedRow() : -1;
    // The table passes the space key up rather than handling it. With no call selected, it goes on
    // to the base class like other keys.
    if (event.keyCode() == VMHistoryTableView::kSpaceKeyCode && isCallRow(row))
        return onRowClickedCallOut(static_cast<int>(row));
    ui::View::keyDown(event);
}

// ---- Context menu ----

void VMSIPCallHistoryView::rightMouseDown(const ui::Event& event)
{
    // Cleared before the row is looked up, so a right click beside the calls leaves nothing
    // highlighted.
    VMHistoryBaseView::exitLastEnterdView();
    if (!m_tableView)
        return;
    // The event gives window coordinates, and a null source view means converting from the window.
    const long row = m_tableView->rowAtPoint(m_tableView->convertPointFromView(event.locationInWindow(), nullptr));
    if (!isCallRow(row))
        return;
    // Kept apart from the table's selection, which a right click here doesn't change; the menu's
    // handlers read this row.
    m_selectRow = static_cast<int>(row);
    if (auto cell = std::dynamic_pointer_cast<VMHistoryBaseView>(m_tableView->viewAtColumn(0, row, false)))
        cell->enterView();
    // One menu serves all rows, so its items must be adapted to this call before it pops up.
    updateMenuItem();
    ui::Menu::popUpContextMenu(m_userSIPMenu, event, this);
}

void VMSIPCallHistoryView::updateMenuItem()
{
    auto call = callAt(m_selectRow);
    if (!call || !m_userSIPMenu)
        return;
    const std::string jid = getJIDByCallHistory(*call);
    auto item = [this](long tag) { return m_userSIPMenu->itemWithTag(tag); };
    // Hidden until a number is found, since the menu may still show the state of the previous
    // call.
    item(kMenuDial)->setHidden(true);
    item(kMenuChat)->setHidden(jid.empty());
    const std::string dial = VPBundleHelper::localizedString("Dial");
    if (call->callType == VMCallHistoryHelper::kTypePhone) {
        item(kMenuDial)->setTitle(base::stringWithFormat("%@ %@", { dial, call->callNumber }));
        item(kMenuDial)->setHidden(false);
    } else if (auto buddy = historyBuddy(jid)) {
        // A meeting has no number to dial back, so the contact's own phone number is offered if
        // there is one.
        const std::string number = buddy->sipPhoneNumber.value_or("");
        if (!number.empty()) {
            item(kMenuDial)->setTitle(base::stringWithFormat("%@ %@", { dial, number }));
            item(kMenuDial)->setHidden(false);
        }
        // A contact flagged as a room can't be chatted with, even though it has a JID.
        if (buddy->isVelaRoom)
            item(kMenuChat)->setHidden(true);
    }
    item(kMenuVideoCall)->setHidden(jid.empty());
    item(kMenuAudioCall)->setHidden(jid.empty());
    VMMessengerAdapter* im = historyMessenger();
    // Comes after the per-call rules so that disabled chat overrides them.
    if (im && im->isIMChatDisabled())
        item(kMenuChat)->setHidden(true);
}

void VMSIPCallHistoryView::selectUserMenu(ui::MenuItem& item)
{
    // Looked up again because the list may have changed since the menu opened. The local pointer
    // also keeps the item alive while deleteCall takes it out of the list.
    auto call = callAt(m_selectRow);
    if (!call)
        return;
    const std::string jid = getJIDByCallHistory(*call);
    switch (item.tag()) {
    case kMenuDial:
        // Follows the same split as updateMenuItem, so the number dialled comes from the same
        // source as the one in the title.
        if (call->callType == VMCallHistoryHelper::kTypePhone)
            dialFromHistory(call->callNumber);
        else if (auto buddy = historyBuddy(jid))
            dialFromHistory(buddy->sipPhoneNumber.value_or(""));
        return;
    case kMenuChat:
        // Chat is requested by notification: the JID travels in the dictionary and this view is
        // the sender.
        if (!jid.empty())
            base::NotificationCenter::defaultCenter()->post(kFriendDoubleClickNotification, base::Value(self<base::Object>()),
                                                            base::Dictionary { { "JID", base::Value(jid) } });
        return;
    case kMenuVideoCall:
    case kMenuAudioCall:
        if (!jid.empty())
            startMeetingWithContact(jid, item.tag() == kMenuVideoCall);
        return;
    case kMenuDelete:
        deleteCall(*call);
        return;
    default:
        return;
    }
}

void VMSIPCallHistoryView::deleteCall(const VMCallHistoryItem& call)
{
    auto helper = ptmanagers::callHistoryHelper();
    // A copy, so the id used for the comparison doesn't depend on the item being removed.
    const std::string callId = call.callId;
    // The stored history goes first; if that fails, the row stays and still matches what is
    // stored.
    if (!helper || !helper->deleteCallHistory(callId))
        return;
    removeCallHistoryById(callId);
    if (!m_historyCalls.empty())
        m_selectRow = 0;
    else
        m_noHistoryPromptField->setHidden(false);
    // Needed in both cases: the row count has shrunk, and after the last call the footer has to
    // disappear too.
    m_tableView->reloadData();
}

// ---- Highlight ----

void VMSIPCallHistoryView::createTrackingArea()
{
    // The old area is removed first, so repeated calls from setFrame don't pile up areas that each
    // report the mouse.
    destroyTrackingArea();
    if (!m_scrollView)
        return;
    m_trackArea = ui::TrackingArea::create(m_scrollView->bounds(), kHistoryTrackingOptions, self<VMSIPCallHistoryView>());
    m_scrollView->addTrackingArea(m_trackArea);
}

void VMSIPCallHistoryView::destroyTrackingArea()
{
    if (!m_trackArea)
        return;
    if (m_scrollView)
        m_scrollView->removeTrackingArea(m_trackArea.get());
    m_trackArea.reset();
}

void VMSIPCallHistoryView::setFrame(const ui::Rect& frame)
{
    // The base class resizes the view first, so the new tracking area is built from the scroll
    // view's updated bounds. The check below covers a frame set before the scroll view exists.
    ui::View::setFrame(frame);
    if (m_scrollView)
        createTrackingArea();
}

void VMSIPCallHistoryView::mouseMoved(const ui::Event&) { updateEnteredView(); }

void VMSIPCallHistoryView::mouseExited(const ui::Event&) { VMHistoryBaseView::exitLastEnterdView(); }

void VMSIPCallHistoryView::updateEnteredView()
{
    auto window = this->window();
    if (!window || !m_tableView)
        return;
    // Uses the pointer's current screen position, not the event's, then converts from screen to
    // window to table.
    const ui::Point inWindow = window->convertPointFromScreen(ui::Event::mouseLocation());
    const long row = m_tableView->rowAtPoint(m_tableView->convertPointFromView(inWindow, nullptr));
    // The pointer is over no row, for instance below the last one in a short list.
    if (row < 0)
        return VMHistoryBaseView::exitLastEnterdView();
    if (auto cell = std::dynamic_pointer_cast<VMHistoryBaseView>(m_tableView->viewAtColumn(0, row, false)))
        cell->enterView();
}

void VMSIPCallHistoryView::selectionDidChange(ui::TableView& table)
{
    const long row = table.selectedRow();
    if (isCallRow(row)) {
        auto cell = std::dynamic_pointer_cast<VMHistoryBaseView>(table.viewAtColumn(0, row, false));
        // A row already highlighted by the mouse is skipped, which saves a redraw.
        if (cell && !cell->isEntered())
            cell->enterView();
        return;
    }
    VMHistoryBaseView::exitLastEnterdView();
    auto window = this->window();
    if (!window)
        return;
    // Selecting the footer gives the keyboard to its button. With no row selected there is no
    // button, and the window itself becomes first responder.
    ui::ViewRef footer = row >= 0 ? table.viewAtColumn(0, row, false) : nullptr;
    ui::ViewRef button = footer ? footer->viewWithTag(kFooterButtonTag) : nullptr;
    window->makeFirstResponder(button ? ui::ResponderRef(button) : ui::ResponderRef(window));
}

void VMSIPCallHistoryView::cleanUp()
{
    // Has to precede the scroll view's release, because the area is removed from that view.
    destroyTrackingArea();
    if (m_tableView) {
        // Disconnected before the calls are cleared, so a table still held elsewhere no longer
        // asks this view for rows.
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->removeFromSuperview();
        m_tableView.reset();
    }
    if (m_scrollView) {
        m_scrollView->removeFromSuperview();
        m_scrollView.reset();
    }
    if (m_userSIPMenu) {
        // The items have this view as their target, so they are dropped along with the menu.
        m_userSIPMenu->removeAllItems();
        m_userSIPMenu.reset();
    }
    m_historyCalls.clear();
    if (m_noHistoryPromptField) {
        m_noHistoryPromptField->removeFromSuperview();
        m_noHistoryPromptField.reset();
    }
}
