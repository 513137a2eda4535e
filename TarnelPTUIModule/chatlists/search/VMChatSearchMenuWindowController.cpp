/*
 * Runs a drop-down below a search field that lists the search key, matching contacts and matching
 * groups. initMenuWithTextFiled places the window, builds the rows from m_searchKey, attaches the
 * window to the field's and watches for outside clicks and loss of key; cancelMenu takes all this
 * down again. Keyboard moves and pointer tracking both go through setSelectedViewCtrl, so one row
 * at most is highlighted, and mouseUp hands that row to the delegate. The key must be set before
 * opening, and the delegate again for each opening, because cancelMenu clears it.
 */
#include "chatlists/VMChatSearchMenuWindowController.h"

#include <algorithm>
#include <utility>

#include "VCommonUI/VMChatRoundedCornersView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "chatlists/search/VMChatSearchMenuWindow.h"
#include "chatwindows/VMChatSearchMenuView.h"
#include "chatwindows/VMChatSearchMenuViewController.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Event.h"
#include "ui/TrackingArea.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kGapBelowField = 2;
constexpr double kSeparatorGap = 2;
constexpr double kSeparatorHeight = 6;
// Left and right mouse down, right mouse up.
constexpr ui::EventMask kClickEvents = ui::eventMaskFromType(ui::EventType::LeftMouseDown)
    | ui::eventMaskFromType(ui::EventType::RightMouseDown) | ui::eventMaskFromType(ui::EventType::RightMouseUp);
// Mouse entered and exited, active in the active application.
constexpr uint32_t kRowTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveInActiveApp;
// A button the drop-down clicks itself when a click that closes it lands on it.
constexpr long kPassThroughButtonTag = 1999;

base::Singleton<VMChatSearchMenuWindowController>& searchMenuSingleton()
{
    static base::Singleton<VMChatSearchMenuWindowController> instance([] {
        // The local subclass has a public constructor, which make_shared needs; the object is made
        // through this one static holder.
        struct Made final : VMChatSearchMenuWindowController { };
        return std::make_shared<Made>();
    });
    return instance;
}

std::shared_ptr<VMChatSearchMenuViewController> makeRow(const std::string& name, bool selectable)
{
    auto row = VMChatSearchMenuViewController::init();
    row->setName(name);
    row->setSelectable(selectable);
    return row;
}

bool isInside(const ui::View* view, const ui::View* ancestor)
{
    // Starts with the view itself, so a view counts as inside itself; a null view or ancestor
    // gives false.
    for (const ui::View* v = view; v; v = v->superview().get()) {
        if (v == ancestor)
            return true;
    }
    return false;
}

} // namespace

VMChatSearchMenuWindowController* VMChatSearchMenuWindowController::sharedController()
{
    return searchMenuSingleton().get();
}

VMChatSearchMenuWindowController::~VMChatSearchMenuWindowController()
{
    // The callbacks hold a bare this, so they are cancelled before the members go.
    m_openSubscriptions.cancelAll();
    if (m_contactsSeparator)
        m_contactsSeparator->removeFromSuperview();
    if (m_groupsSeparator)
        m_groupsSeparator->removeFromSuperview();
}

void VMChatSearchMenuWindowController::loadWindow()
{
    // The height of 100 is a start value that fitHeight replaces; the window is borderless despite
    // the style named here.
    auto window = VMChatSearchMenuWindow::create(ui::Rect(0, 0, kMenuWidth, 100), ui::WindowStyle::Titled);
    window->setContentView(VMChatRoundedCornersView::create(ui::Rect(0, 0, kMenuWidth, 100)));
    setWindow(window);
}

void VMChatSearchMenuWindowController::windowDidLoad()
{
    // The separators belong to the window and are not rows, so removeRows leaves them and
    // addSection only shows, hides and moves them.
    m_contactsSeparator = ui::Box::create();
    m_groupsSeparator = ui::Box::create();
    for (const auto& separator : { m_contactsSeparator, m_groupsSeparator }) {
        separator->setBoxType(ui::BoxType::Separator);
        separator->setHidden(true);
        window()->contentView()->addSubview(separator);
    }
}

std::shared_ptr<VMChatRoundedCornersView> VMChatSearchMenuWindowController::roundedView()
{
    return std::dynamic_pointer_cast<VMChatRoundedCornersView>(window()->contentView());
}

// ---- Opening and closing ----

void VMChatSearchMenuWindowController::initMenuWithTextFiled(const std::shared_ptr<ui::TextField>& field)
{
    ui::WindowRef fieldWindow = field ? field->window() : nullptr;
    if (!fieldWindow)
        return;
    // The order counts: the top edge is set first, as fitHeight keeps it, and the window is
    // attached only when it has its final size.
    placeUnderField(*field);
    relayoutWindow();
    fieldWindow->addChildWindow(window(), ui::WindowOrderingMode::Above);
    watchClicks(field);
    m_openSubscriptions.observe(ui::WindowNotification::DidResignKey, fieldWindow.get(), [this](const base::Notification&) {
        cancelMenu();
    });
}

// The menu's top-left corner goes 2 points below the field's origin, on screen.
void VMChatSearchMenuWindowController::placeUnderField(const ui::TextField& field)
{
    ui::WindowRef menu = window();
    ui::Rect frame = menu->frame();
    frame.size.width = kMenuWidth;
    menu->setFrame(frame, false);
    auto superview = field.superview();
    const ui::Point inWindow = superview ? superview->convertPointToView(field.frame().origin, nullptr) : field.frame().origin;
    const ui::Point onScreen = field.window()->convertPointToScreen(inWindow);
    // Screen y grows upwards: a field origin at (300, 500) puts the menu's top-left corner at
    // (300, 498).
    menu->setFrameTopLeftPoint(ui::Point(onScreen.x, onScreen.y - kGapBelowField));
}

void VMChatSearchMenuWindowController::watchClicks(const std::shared_ptr<ui::TextField>& field)
{
    std::weak_ptr<ui::TextField> weakField = field;
    const uint64_t monitor = ui::Event::addLocalMonitorForEvents(kClickEvents, [this, weakField](const ui::EventRef& event) {
        return filterClick(event, weakField.lock());
    });
    // Stored with the subscriptions, so cancelAll in cancelMenu also removes the monitor.
    m_openSubscriptions.add([monitor] { ui::Event::removeMonitor(monitor); });
}

// Clicks in the menu pass; a click in another window closes the menu and
// passes; one elsewhere in the field's window closes it and is consumed,
// but a button tagged 1999 still gets its click.
ui::EventRef VMChatSearchMenuWindowController::filterClick(const ui::EventRef& event, const std::shared_ptr<ui::TextField>& field)
{
    // Returning the event lets it pass, returning null swallows it.
    if (!event || event->windowNumber() == window()->windowNumber())
        return event;
    ui::WindowRef fieldWindow = field ? field->window() : nullptr;
    if (!fieldWindow || event->windowNumber() != fieldWindow->windowNumber()) {
        cancelMenu();
        return event;
    }
    ui::ViewRef content = fieldWindow->contentView();
    // hitTest takes a point in the coordinates of the view's superview, hence the conversion when
    // there is one.
    ui::ViewRef hit = content ? content->hitTest(content->superview() ? content->superview()->convertPointFromView(event->locationInWindow(), nullptr)
                                                                       : event->locationInWindow())
                              : nullptr;
    // Clicks in the field or its subviews keep the menu open, so typing can go on.
    if (hit && isInside(hit.get(), field.get()))
        return event;
    // Closed before the button acts, so its action finds the menu already gone; the click is made
    // by hand because the event is swallowed.
    cancelMenu();
    if (auto button = std::dynamic_pointer_cast<ui::Button>(hit); button && button->tag() == kPassThroughButtonTag)
        button->performClick();
    return nullptr;
}

void VMChatSearchMenuWindowController::cancelMenu()
{
    m_delegate.reset();
    // The checks for a loaded window let this run before the menu was ever opened.
    if (isWindowLoaded() && window()->isVisible()) {
        if (auto parent = window()->parentWindow())
            parent->removeChildWindow(window().get());
        window()->orderOut();
    }
    m_openSubscriptions.cancelAll();
    // Comes before removeRows, while the highlighted row still exists to be reset.
    setSelectedViewCtrl(nullptr);
    if (isWindowLoaded())
        removeRows();
}

// ---- Rows ----

void VMChatSearchMenuWindowController::removeRows()
{
    ui::ViewRef content = window()->contentView();
    for (const auto& row : m_viewControllers)
        row->view()->removeFromSuperview();
    m_viewControllers.clear();
    for (const auto& area : m_trackingAreas)
        content->removeTrackingArea(area.get());
    m_trackingAreas.clear();
}

void VMChatSearchMenuWindowController::relayoutWindow()
{
    setSelectedViewCtrl(nullptr);
    removeRows();
    // matchedRows uses the messenger without a check and relies on this one.
    if (!VPPTAppInterfaceAdapter::sharedMessengerAdapter() || m_searchKey.empty())
        return;
    const double radius = roundedView()->cornerRadius();
    // Worked through with radius 5 and rows 20 high: prompt 5 to 25, key 25 to 45, contacts
    // separator 47 to 53, title to 73, one contact to 93; with no groups the window becomes 98
    // high.
    double y = radius;
    auto prompt = makeRow(VPBundleHelper::localizedString("Press Enter to search content for:"), false);
    y = addRow(prompt, y);
    y = addRow(makeRow("\"" + m_searchKey + "\"", true), y);
    y = addSection(m_contactsSeparator, "Filter by Contacts", matchedRows(false), y);
    y = addSection(m_groupsSeparator, "Filter by Groups & Chats", matchedRows(true), y);
    fitHeight(y + radius);
    // Tracking areas come last because their rectangles are taken from the final row positions;
    // titles get none, so the pointer cannot highlight them.
    for (const auto& row : selectableRows()) {
        auto area = trackingAreaForView(row);
        window()->contentView()->addTrackingArea(area);
        m_trackingAreas.push_back(area);
    }
}

// Places the row at y, full width, at its own height; answers its bottom.
double VMChatSearchMenuWindowController::addRow(const Row& row, double y)
{
    ui::ViewRef content = window()->contentView();
    const double height = row->view()->frame().size.height;
    row->view()->setFrame(ui::Rect(0, y, content->frame().size.width, height));
    content->addSubview(row->view());
    m_viewControllers.push_back(row);
    return y + height;
}

double VMChatSearchMenuWindowController::addSection(const std::shared_ptr<ui::Box>& separator, const char* title,
                                                    const std::vector<Row>& rows, double y)
{
    // An empty section takes no height: y comes back unchanged and the next section moves up.
    if (rows.empty()) {
        separator->setHidden(true);
        return y;
    }
    const double top = y + kSeparatorGap;
    separator->setFrame(ui::Rect(0, top, window()->contentView()->frame().size.width, kSeparatorHeight));
    separator->setHidden(false);
    y = addRow(makeRow(VPBundleHelper::localizedString(title), false), top + kSeparatorHeight);
    for (const auto& row : rows)
        y = addRow(row, y);
    return y;
}

// The first ten named contacts (or group chats) the messenger matches.
std::vector<VMChatSearchMenuWindowController::Row> VMChatSearchMenuWindowController::matchedRows(bool groups) const
{
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    const auto matched = groups ? messenger->getMatchedGroupsByKey(m_searchKey) : messenger->getMatchedFriendsByKey(m_searchKey);
    std::vector<Row> rows;
    for (const auto& buddy : matched.value_or(VMMessengerAdapter::FriendList {})) {
        // Counts the rows kept, so entries without a name do not use up a place.
        if (rows.size() == kMaxRowsPerSection)
            break;
        const std::string name = buddy ? buddy->friendName().value_or("") : "";
        if (name.empty())
            continue;
        auto row = makeRow(name, true);
        row->setJid(buddy->JID().value_or(""));
        row->setIsGroup(groups);
        rows.push_back(row);
    }
    return rows;
}

// The window keeps its top edge and width; its content is as high as its rows.
void VMChatSearchMenuWindowController::fitHeight(double contentBottom)
{
    // The origin is the lower left corner, so it moves as the height changes: y 400 and height 100
    // give top 500, and a new height of 98 gives y 402.
    ui::WindowRef menu = window();
    const ui::Rect frame = menu->frame();
    const double top = frame.origin.y + frame.size.height;
    menu->setFrame(ui::Rect(frame.origin.x, top - contentBottom, frame.size.width, contentBottom), true);
}

std::vector<VMChatSearchMenuWindowController::Row> VMChatSearchMenuWindowController::selectableRows() const
{
    std::vector<Row> rows;
    std::copy_if(m_viewControllers.begin(), m_viewControllers.end(), std::back_inserter(rows),
                 [](const Row& row) { return row->selectable(); });
    return rows;
}

std::shared_ptr<ui::TrackingArea> VMChatSearchMenuWindowController::trackingAreaForView(const Row& row)
{
    ui::ViewRef content = window()->contentView();
    const ui::Rect rect = row->view()->convertRectToView(row->view()->bounds(), content.get());
    // The row travels as user data under "selectedView"; mouseEntered looks it up by the same key.
    return ui::TrackingArea::create(rect, kRowTrackingOptions, self<VMChatSearchMenuWindowController>(),
                                    base::Value(base::Dictionary { { "selectedView", base::Value(row) } }));
}

// ---- Highlight ----

void VMChatSearchMenuWindowController::setSelectedViewCtrl(const Row& row)
{
    // The weak reference may have expired with its row, and then there is nothing to reset.
    // Passing null only clears.
    Row previous = m_selectedViewCtrl.lock();
    if (previous && previous != row)
        previous->menuView()->setHighlighted(false);
    m_selectedViewCtrl = row;
    if (row)
        row->menuView()->setHighlighted(true);
}

void VMChatSearchMenuWindowController::moveDown()
{
    const auto rows = selectableRows();
    if (rows.empty())
        return;
    const Row current = selectedViewCtrl();
    const auto at = std::find(rows.begin(), rows.end(), current);
    // With no selection, or one no longer listed, the first row is taken; at the last row the
    // highlight stays, without wrapping.
    if (!current || at == rows.end())
        setSelectedViewCtrl(rows.front());
    else if (at + 1 != rows.end())
        setSelectedViewCtrl(*(at + 1));
}

void VMChatSearchMenuWindowController::moveUp()
{
    const auto rows = selectableRows();
    if (rows.empty())
        return;
    const Row current = selectedViewCtrl();
    const auto at = std::find(rows.begin(), rows.end(), current);
    // The mirror of moveDown: starts from the last row and stops at the first.
    if (!current || at == rows.end())
        setSelectedViewCtrl(rows.back());
    else if (at != rows.begin())
        setSelectedViewCtrl(*(at - 1));
}

std::optional<base::Dictionary> VMChatSearchMenuWindowController::selectedInfo() const
{
    const Row row = selectedViewCtrl();
    if (!row)
        return std::nullopt;
    // Without a JID the row goes out by name alone, as the key's own row does: searching ann gives
    // the name "ann" with its quotes.
    if (row->jid().empty())
        return base::Dictionary { { "name", base::Value(row->name()) } };
    return base::Dictionary { { "name", base::Value(row->name()) },
                              { "jid", base::Value(row->jid()) },
                              { "isGroup", base::Value(row->isGroup()) } };
}

std::optional<std::string> VMChatSearchMenuWindowController::selectedString() const
{
    const Row row = selectedViewCtrl();
    return row ? std::optional<std::string>(row->name()) : std::nullopt;
}

// ---- Pointer ----

void VMChatSearchMenuWindowController::mouseEntered(const ui::Event& event)
{
    const base::Value info = event.userData();
    const base::Dictionary* entry = info.dictionary();
    const base::Value* row = entry ? entry->find("selectedView") : nullptr;
    if (auto shown = row ? row->objectAs<VMChatSearchMenuViewController>() : nullptr)
        setSelectedViewCtrl(shown);
}

// Clears the highlight whichever way it was set, by the pointer or by moveDown and moveUp.
void VMChatSearchMenuWindowController::mouseExited(const ui::Event& /*event*/) { setSelectedViewCtrl(nullptr); }

void VMChatSearchMenuWindowController::mouseUp(const ui::Event& /*event*/)
{
    // The delegate and the info are fetched first, since cancelMenu resets both; the menu closes
    // even when nothing was selected.
    auto told = m_delegate.lock();
    if (const auto info = selectedInfo(); info && told)
        told->selectSearchInfo(*info);
    cancelMenu();
}
