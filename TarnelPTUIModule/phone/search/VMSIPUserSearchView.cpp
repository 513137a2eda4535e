#include "phone/search/VMSIPUserSearchView.h"

#include "VCommonUI/VMTableViewAdditions.h"
#include "base/Notification.h"
#include "chatlists/VMChatAlwaysOverlayScrollView.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/widgets/VMSIPUserView.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/BindAction.h"
#include "ui/ClipView.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kSearchTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
                                      | ui::TrackingOption::ActiveAlways | ui::TrackingOption::EnabledDuringMouseDrag;

std::string searchText(const std::optional<std::string>& text) { return text.value_or(""); }

} // namespace

// ---- Row view ----

std::shared_ptr<VMSIPUserTableRowView> VMSIPUserTableRowView::create()
{
    auto row = std::shared_ptr<VMSIPUserTableRowView>(new VMSIPUserTableRowView(ui::Rect()));
    row->setIdentifier(VMSIPUserSearchView::kRowIdentifier);
    return row;
}

void VMSIPUserTableRowView::drawSelectionInRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(sipRGB(230, 241, 248));
        context->fillRect(bounds());
    }
}

// ---- Search view ----

std::shared_ptr<VMSIPUserSearchView> VMSIPUserSearchView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMSIPUserSearchView>(new VMSIPUserSearchView(frame));
    view->initSubview();
    return view;
}

VMSIPUserSearchView::~VMSIPUserSearchView() { cleanUp(); }

void VMSIPUserSearchView::initSubview()
{
    m_scrollView = VMChatAlwaysOverlayScrollView::create(bounds());
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setHasHorizontalScroller(false);
    m_scrollView->setAutohidesScrollers(true);
    m_scrollView->setFocusRingType(ui::FocusRingType::None);
    m_scrollView->setBorderType(ui::BorderType::NoBorder);
    m_scrollView->setDrawsBackground(false);
    m_scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    addSubview(m_scrollView);

    m_tableView = ui::TableView::create(m_scrollView->contentView()->bounds());
    m_tableView->setGridStyleMask(0);
    m_tableView->setHeaderView(nullptr);
    auto column = ui::TableColumn::create("col-1");
    m_tableView->addTableColumn(column);
    m_tableView->sizeToFit();
    m_tableView->setRowHeight(40);
    m_tableView->setDataSource(self<VMSIPUserSearchView>());
    m_tableView->setDelegate(self<VMSIPUserSearchView>());
    ui::bindAction(m_tableView, self<VMSIPUserSearchView>(), &VMSIPUserSearchView::onTableRowClicked, "onTableRowClicked:");
    m_scrollView->setDocumentView(m_tableView);

    // After a scroll the row under the resting pointer becomes highlighted.
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, m_scrollView->contentView().get(),
                            [this](const base::Notification&) { searchBoundsDidChange(); });
}

int VMSIPUserSearchView::setSearchDataByKey(const std::string& key)
{
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    if (!messenger)
        return 0;
    m_dataArray.clear();
    m_tableView->reloadData();
    if (!key.empty()) {
        const auto myself = messenger->getMyselfInfo();
        const std::string myJID = myself ? searchText(myself->JID()) : std::string();
        for (const auto& contact : messenger->getMatchedFriendsByKey(key).value_or(VMMessengerAdapter::FriendList {})) {
            if (!contact || messenger->isUserBlocked(contact->JID()) || searchText(contact->sipPhoneNumber()).empty()
                || searchText(contact->JID()) == myJID)
                continue;
            m_dataArray.push_back(contact);
        }
    }
    m_tableView->reloadData();
    m_selectedIndex = -1;
    m_selectFirstDelay.cancelAll();
    m_selectFirstDelay.afterDelay(kSelectFirstDelay, [this] { selectTheFirstItem(); });
    return getSearchedItemCount();
}

std::shared_ptr<VPFriend> VMSIPUserSearchView::getSearchedFriendByIndex(int index) const
{
    return isListedRow(index) ? m_dataArray[static_cast<size_t>(index)] : nullptr;
}

// Only a row view the table already has is told; none is made for it.
void VMSIPUserSearchView::tellCellSelected(int row, bool selected)
{
    if (!isListedRow(row) || !m_tableView)
        return;
    if (auto cell = std::dynamic_pointer_cast<VMSIPUserView>(m_tableView->viewAtColumn(0, row, false)))
        cell->selectedStatusChanged(selected);
}

void VMSIPUserSearchView::selectByRowIndex(int row)
{
    if (m_dataArray.empty() || !isListedRow(row))
        return;
    tellCellSelected(m_selectedIndex, false);
    m_selectedIndex = row;
    tellCellSelected(row, true);
    m_tableView->scrollRowToVisible(row);
    selectRowSafelyWithoutExtendingSelection(*m_tableView, row);
    m_tableView->setNeedsDisplay(true);
}

void VMSIPUserSearchView::resetSelectedStatus()
{
    tellCellSelected(m_selectedIndex, false);
    m_selectedIndex = -1;
    if (!m_tableView)
        return;
    selectRowSafelyWithoutExtendingSelection(*m_tableView, -1);
    m_tableView->setNeedsDisplay(true);
}

// From no highlight the first up-arrow goes to the last row.
void VMSIPUserSearchView::selectPreviousUser()
{
    if (m_selectedIndex == 0 || m_dataArray.empty())
        return;
    const int from = m_selectedIndex < 0 ? getSearchedItemCount() : m_selectedIndex;
    selectByRowIndex(from - 1);
}

void VMSIPUserSearchView::selectNextUser()
{
    if (m_dataArray.empty() || m_selectedIndex == getSearchedItemCount() - 1)
        return;
    selectByRowIndex(m_selectedIndex + 1);
}

// Dials the highlighted contact (not the table's clicked row) while the
// account can place a call.
void VMSIPUserSearchView::onTableRowClicked(ui::Control&)
{
    auto contact = getSearchedFriendByIndex(m_selectedIndex);
    const std::string number = contact ? searchText(contact->sipPhoneNumber()) : std::string();
    auto helper = ptmanagers::sipCallHelper();
    if (number.empty() || !helper || !helper->isSIPRegistered() || helper->isCallingOrInCall())
        return;
    VPPTSinkEventHandler::notifyObjectObject(VMSIPUserView::kDialInMeetingNotification, base::Value(number),
                                            base::Value(std::string(kSearchCallButtonSource)));
}

// ---- The pointer ----

void VMSIPUserSearchView::makeTrackingArea()
{
    removeTrackingArea();
    m_area = ui::TrackingArea::create(bounds(), kSearchTrackingOptions, self<VMSIPUserSearchView>());
    addTrackingArea(m_area);
}

void VMSIPUserSearchView::removeTrackingArea()
{
    if (!m_area)
        return;
    ui::View::removeTrackingArea(m_area.get());
    m_area.reset();
}

void VMSIPUserSearchView::updateTrackingAreas()
{
    makeTrackingArea();
    ui::View::updateTrackingAreas();
}

void VMSIPUserSearchView::viewWillMoveToWindow(ui::Window* newWindow)
{
    removeTrackingArea();
    ui::View::viewWillMoveToWindow(newWindow);
}

void VMSIPUserSearchView::viewDidMoveToWindow()
{
    if (window())
        makeTrackingArea();
    ui::View::viewDidMoveToWindow();
}

void VMSIPUserSearchView::mouseMoved(const ui::Event& event)
{
    updateSelectedView();
    ui::View::mouseMoved(event);
}

void VMSIPUserSearchView::mouseExited(const ui::Event& event)
{
    resetSelectedStatus();
    ui::View::mouseExited(event);
}

void VMSIPUserSearchView::searchBoundsDidChange()
{
    m_scrollSettleDelay.cancelAll();
    m_scrollSettleDelay.afterDelay(kScrollSettleDelay, [this] { updateSelectedView(); });
}

void VMSIPUserSearchView::updateSelectedView()
{
    if (ui::Cursor::isHidden() || !m_tableView || !m_tableView->window())
        return;
    const ui::Point point = m_tableView->convertPointFromScreen(ui::Event::mouseLocation());
    if (!ui::rectContainsPoint(m_tableView->visibleRect(), point))
        return;
    const long row = m_tableView->rowAtPoint(point);
    if (row >= 0)
        selectByRowIndex(static_cast<int>(row));
}

// ---- Table ----

long VMSIPUserSearchView::numberOfRowsInTableView(ui::TableView&) { return static_cast<long>(m_dataArray.size()); }

ui::ViewRef VMSIPUserSearchView::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    if (row < 0 || row >= numberOfRowsInTableView(table))
        return nullptr;
    auto cell = std::dynamic_pointer_cast<VMSIPUserView>(table.makeViewWithIdentifier(kCellIdentifier, this));
    if (!cell) {
        cell = VMSIPUserView::create(ui::Rect(0, 0, 360, kRowHeight));
        cell->setIdentifier(kCellIdentifier);
    }
    cell->setUserInfo(m_dataArray[static_cast<size_t>(row)]);
    cell->updateUI();
    return cell;
}

ui::TableRowViewRef VMSIPUserSearchView::rowViewForRow(ui::TableView& table, long)
{
    if (auto row = std::dynamic_pointer_cast<VMSIPUserTableRowView>(table.makeViewWithIdentifier(kRowIdentifier, this)))
        return row;
    return VMSIPUserTableRowView::create();
}

double VMSIPUserSearchView::heightOfRow(ui::TableView&, long) { return kRowHeight; }

void VMSIPUserSearchView::cleanUp()
{
    m_subscriptions.cancelAll();
    m_selectFirstDelay.cancelAll();
    m_scrollSettleDelay.cancelAll();
    removeTrackingArea();
    m_dataArray.clear();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->removeFromSuperview();
        m_tableView.reset();
    }
    if (m_scrollView) {
        m_scrollView->removeFromSuperview();
        m_scrollView.reset();
    }
}
