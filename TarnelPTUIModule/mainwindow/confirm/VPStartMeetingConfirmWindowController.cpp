/*
 * Runs a panel that lists meetings and reports the user's choice through one handler. Asking for
 * the popup stores the handler and shows the window; loading it builds the views, and reloading
 * the table then sizes the window to fit. The stored meeting list feeds the row count and the
 * cells, and may be set before or after loading. Each button ends in the same answer step, which
 * closes the window and then calls the handler.
 */
#include "mainwindow/VPStartMeetingConfirmWindowController.h"

#include <algorithm>
#include <typeinfo>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPMeetingItemAdapter.h"
#include "mainwindow/confirm/VMStartMeetingConfirmTableViews.h"
#include "mainwindow/confirm/VMStartMeetingConfirmWindow.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"
#include "ui/Gradient.h"
#include "ui/TableColumn.h"

namespace {

// Above the table: the heading and the close button; below it: the button
// that starts a new meeting.
constexpr double kHeaderHeight = 44;
constexpr double kFooterHeight = 56;
constexpr double kMoreRowHeight = 30;

// A light grey edge under a pale vertical ramp.
void confirmDrawStartNewBackground(VMButton&, const ui::Rect& bounds)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    // The grey shape and the ramp are offset by one point. At a height of 25 the grey spans 1 to
    // 25 and the ramp, painted over it, 0 to 24, which leaves a one point edge.
    context->setFillColor(NSColorRGB(223, 223, 233));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0, 1, width, height - 1), 4, 4));
    ui::Gradient::create(NSColorRGB(239, 239, 246), NSColorRGB(243, 243, 248))
        ->drawInBezierPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0, 0, width, height - 1), 4, 4), -90);
}

} // namespace

std::shared_ptr<VPStartMeetingConfirmWindowController> VPStartMeetingConfirmWindowController::create()
{
    return std::shared_ptr<VPStartMeetingConfirmWindowController>(new VPStartMeetingConfirmWindowController());
}

VPStartMeetingConfirmWindowController::~VPStartMeetingConfirmWindowController() = default;

void VPStartMeetingConfirmWindowController::loadWindow()
{
    auto window = VMStartMeetingConfirmWindow::create(ui::Rect(0, 0, kWidth, kHeaderHeight + kFooterHeight));
    m_windowBackgroundView = VMBackgroundView::create(ui::Rect(0, 0, kWidth, kHeaderHeight + kFooterHeight));
    m_labelMeetings = ui::TextField::labelWithString({});
    m_btnCloseWindow = ui::Button::buttonWithTitle({});
    m_btnStartNew = VMStartMeetingConfirmButton::create();
    m_tableViewMeetings = ui::TableView::create(ui::Rect(0, 0, kWidth, 0));
    // A single column as wide as the window, with no header view, makes the table a plain list.
    const auto column = ui::TableColumn::create("meetings");
    column->setWidth(kWidth);
    m_tableViewMeetings->addTableColumn(column);
    m_tableViewMeetings->setHeaderView(nullptr);
    m_tableScrollView = ui::ScrollView::create(ui::Rect(0, kFooterHeight, kWidth, 0));
    m_tableScrollView->setDocumentView(m_tableViewMeetings);
    // The background view is added first so that it lies beneath the others.
    for (const ui::ViewRef& view : { ui::ViewRef(m_windowBackgroundView), ui::ViewRef(m_labelMeetings),
                                     ui::ViewRef(m_btnCloseWindow), ui::ViewRef(m_tableScrollView), ui::ViewRef(m_btnStartNew) })
        window->contentView()->addSubview(view);
    setWindow(window);
    const auto owner = self<VPStartMeetingConfirmWindowController>();
    ui::bindAction(m_btnStartNew, owner, &VPStartMeetingConfirmWindowController::onStartNewMeeting, "onStartNewMeeting:");
    ui::bindAction(m_btnCloseWindow, owner, &VPStartMeetingConfirmWindowController::onCloseWindow, "onCloseWindow:");
    // The makers are registered before the data source and delegate are attached, so a table that
    // asks for rows finds one for both identifiers.
    registerRowMakers();
    m_tableViewMeetings->setDataSource(owner);
    m_tableViewMeetings->setDelegate(owner);
}

void VPStartMeetingConfirmWindowController::windowDidLoad()
{
    // Titles come before layOut(), which measures the start-new button's title. The zero height
    // holds until reloadTable() passes the table's real one.
    localizeUI();
    customUI();
    layOut(0);
}

void VPStartMeetingConfirmWindowController::registerRowMakers()
{
    // The makers hold the controller weakly: it owns the table that stores them, so a strong
    // pointer would form a cycle and keep both alive.
    std::weak_ptr<VPStartMeetingConfirmWindowController> weak = self<VPStartMeetingConfirmWindowController>();
    m_tableViewMeetings->registerViewMaker(kDetailIdentifier, [weak]() -> ui::ViewRef {
        auto cell = VMStartMeetingConfirmTableCellView::create(ui::Rect(0, 0, kWidth, VMStartMeetingConfirmTableCellView::kHeight));
        // The action is bound once per created cell. When a cell is reused for another meeting
        // only its tag changes, not the binding.
        if (auto owner = weak.lock())
            ui::bindAction(cell->btnStart(), owner, &VPStartMeetingConfirmWindowController::onStartMeetingFromCellButton,
                           "onStartMeetingFromCellButton:");
        return cell;
    });
    m_tableViewMeetings->registerViewMaker(kMoreIdentifier, [weak]() -> ui::ViewRef {
        auto more = VMButton::create(ui::Rect(0, 0, kWidth, kMoreRowHeight));
        if (auto owner = weak.lock())
            ui::bindAction(more, owner, &VPStartMeetingConfirmWindowController::onViewMore, "onViewMore:");
        return more;
    });
}

void VPStartMeetingConfirmWindowController::localizeUI()
{
    const std::string heading = VPBundleHelper::localizedString("LN_Upcoming_Meetings_25955");
    window()->setTitle(heading);
    m_labelMeetings->setStringValue(heading);
    m_btnStartNew->setTitle(VPBundleHelper::localizedString("LN_Start_A_New_Meeting_25955"));
    m_btnCloseWindow->setAccessibilityDescription(VPBundleHelper::localizedString("LN_Accessibility_close_window_25955"));
}

void VPStartMeetingConfirmWindowController::customUI()
{
    m_windowBackgroundView->setBackgroundColor(ui::Color::whiteColor());
    m_windowBackgroundView->setCornerRadius(5);
    VMStartMeetingConfirmButton& start = *m_btnStartNew;
    start.setCornerRadius(4);
    start.setNormalTitleColor(NSColorRGB(87, 87, 107));
    start.setDisableTitleColor(NSColorRGB(135, 135, 135));
    start.setHoverBackgroundColor(NSColorRGB(228, 228, 235));
    start.setPressBackgoundColor(NSColorRGB(203, 203, 209));
    start.setDisableBackgroundColor(ui::Color::clearColor());
    start.setButtonStyle(VMButton::kStyleRounded);
    // The function paints the normal state only; hover, press and disabled use the plain colours
    // set above.
    start.setNormalBackgroundDrawer(confirmDrawStartNewBackground);
}

void VPStartMeetingConfirmWindowController::setCloseUpcomingMeetings(const Meetings& meetings)
{
    // Before the window is loaded the list is only stored, and showWindow() fills the table from
    // it later. Afterwards a new list reloads the table and resizes the window at once.
    m_closeUpcomingMeetings = meetings;
    if (m_tableViewMeetings)
        reloadTable();
}

void VPStartMeetingConfirmWindowController::popupWithHandler(Handler handler)
{
    // Stored before the window appears, so a click finds it in place.
    m_handler = std::move(handler);
    showWindow();
}

void VPStartMeetingConfirmWindowController::showWindow()
{
    // Once the window is loaded, further calls return here without reloading the table.
    if (isWindowLoaded())
        return;
    ui::WindowController::showWindow();
    reloadTable();
}

void VPStartMeetingConfirmWindowController::close()
{
    if (!isWindowLoaded())
        return;
    const ui::WindowRef window = this->window();
    // The window is detached from its parent before it closes, so the parent does not keep a
    // closed child. The local reference holds the window through both steps.
    if (const auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    window->close();
}

void VPStartMeetingConfirmWindowController::reloadTable()
{
    // Reloading comes first because layOut() takes the height the table has with its new rows.
    m_tableViewMeetings->reloadData();
    layOut(m_tableViewMeetings->frame().size.height);
}

// The window grows with the table; its top keeps the heading and the close
// button, its bottom the start-new button.
void VPStartMeetingConfirmWindowController::layOut(double tableHeight)
{
    m_tableScrollViewHeight = tableHeight;
    // A table 156 points high gives 44 + 156 + 56 = 256. The heading then sits at y = 224 and the
    // close button at y = 226, while the footer's place does not depend on the height.
    const double height = kHeaderHeight + tableHeight + kFooterHeight;
    const ui::WindowRef window = this->window();
    window->setFrame(ui::Rect(window->frame().origin, ui::Size(kWidth, height)), true);
    m_windowBackgroundView->setFrame(ui::Rect(0, 0, kWidth, height));
    m_labelMeetings->setFrame(ui::Rect(20, height - 32, kWidth - 64, 18));
    m_btnCloseWindow->setFrame(ui::Rect(kWidth - 32, height - 30, 16, 16));
    m_tableScrollView->setFrame(ui::Rect(0, kFooterHeight, kWidth, tableHeight));
    // Measured on each layout, so the button fits its current title. At 25 points high it sits (56
    // - 25) / 2 = 15.5 into the footer.
    const ui::Size start = m_btnStartNew->fittingSize();
    m_btnStartNew->setFrame(ui::Rect((kWidth - start.width) / 2, (kFooterHeight - start.height) / 2, start.width, start.height));
    // The resize above kept the origin and so moved the centre; the window has to be centred
    // again.
    if (auto* confirm = dynamic_cast<VMStartMeetingConfirmWindow*>(window.get()))
        confirm->centerOnParent();
}

// The answers exclude one another: a start-new flag, a view-more flag or a meeting number. Closing
// the window gives false, false and 0.
void VPStartMeetingConfirmWindowController::onStartNewMeeting() { answer(true, false, 0); }

void VPStartMeetingConfirmWindowController::onCloseWindow() { answer(false, false, 0); }

void VPStartMeetingConfirmWindowController::onViewMore() { answer(false, true, 0); }

// The tag is the meeting number that the cell stored when its object value was set.
void VPStartMeetingConfirmWindowController::onStartMeetingFromCellButton(ui::Control& sender) { answer(false, false, sender.tag()); }

void VPStartMeetingConfirmWindowController::answer(bool startNew, bool viewMore, int64_t meetingNumber)
{
    // Closing or the handler may drop the last outside reference to this controller. The local one
    // keeps it and m_handler valid until the call returns.
    const auto keepAlive = self<VPStartMeetingConfirmWindowController>();
    // The window closes first, so the handler runs with the panel already gone. Without a handler
    // the answer is just a close.
    close();
    if (m_handler)
        m_handler(startNew, viewMore, meetingNumber);
}

long VPStartMeetingConfirmWindowController::numberOfRowsInTableView(ui::TableView&)
{
    return std::min(static_cast<long>(m_closeUpcomingMeetings.size()), kMaxRows);
}

std::string VPStartMeetingConfirmWindowController::cellViewIdentiferForRow(long row)
{
    // The last allowed row is the view-more button and shows no meeting. If kMaxRows were 4, three
    // meetings would give three meeting rows, while four or more would give three and the button.
    return row == kMaxRows - 1 ? kMoreIdentifier : kDetailIdentifier;
}

ui::ViewRef VPStartMeetingConfirmWindowController::makeRowView(ui::TableView& table, long row)
{
    ui::ViewRef view = table.makeViewWithIdentifier(cellViewIdentiferForRow(row), this);
    if (auto cell = std::dynamic_pointer_cast<VMStartMeetingConfirmTableCellView>(view)) {
        // A row outside the list gets an empty value, which clears the cell instead of reading
        // past the end.
        const bool inRange = row >= 0 && row < static_cast<long>(m_closeUpcomingMeetings.size());
        cell->setObjectValue(inRange ? base::Value(std::static_pointer_cast<base::Object>(m_closeUpcomingMeetings[row])) : base::Value());
    } else if (view && typeid(*view) == typeid(VMButton)) {
        // The type test is exact, so classes derived from VMButton do not get the view-more look.
        customViewMoreButton(static_cast<VMButton&>(*view));
    }
    return view;
}

ui::ViewRef VPStartMeetingConfirmWindowController::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    return makeRowView(table, row);
}

ui::TableRowViewRef VPStartMeetingConfirmWindowController::rowViewForRow(ui::TableView&, long)
{
    // A new row view is made on each call; this type is what gives the table its selection under
    // the pointer.
    return VMStartMeetingConfirmTableRowView::create();
}

// Rows are as high as their views.
double VPStartMeetingConfirmWindowController::heightOfRow(ui::TableView& table, long row)
{
    // The view is fully made and filled just to be measured, so makeRowView() runs for heights as
    // well as for display and must bear repeated calls. A meeting row gives 52, the view-more row
    // 30, and a missing view 0.
    const ui::ViewRef view = makeRowView(table, row);
    return view ? view->frame().size.height : 0;
}

void VPStartMeetingConfirmWindowController::customViewMoreButton(VMButton& button)
{
    // Applied each time the view is made or reused, so these settings must not build up.
    button.setTitle(VPBundleHelper::localizedString("LN_View_More_25955"));
    button.setNormalTitleColor(NSColorRGB(46, 140, 255));
    button.setPressTitleColor(NSColorRGB(40, 100, 200));
}
