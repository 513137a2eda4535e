// The contact request window: day headers and request rows pinned to the
// top of a scrolled page, rebuilt from the messenger's requests.
#include "chatwindows/VMPTRequestNotificationWindowController.h"

#include <algorithm>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "chatwindows/requests/VMPTRequestDateView.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "ui/ClipView.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// Rows and headers keep their distance to the top when the page grows.
constexpr uint32_t kRequestWindowPinnedToTop = ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin;

} // namespace

std::shared_ptr<VMPTRequestNotificationWindowController> VMPTRequestNotificationWindowController::create()
{
    return std::shared_ptr<VMPTRequestNotificationWindowController>(new VMPTRequestNotificationWindowController());
}

VMPTRequestNotificationWindowController::~VMPTRequestNotificationWindowController()
{
    // The controller can go without a last reloadViews, so the rows still listed are told to clean
    // up here as well.
    for (const auto& row : m_controllerList)
        row->cleanUp();
}

void VMPTRequestNotificationWindowController::centerAndShow()
{
    window()->center();
    showWindow();
}

void VMPTRequestNotificationWindowController::loadWindow()
{
    const ui::Rect content(0, 0, kWidth, kHeight);
    auto made = ui::Window::create(content, ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Resizable);
    // initList closes the window when no requests are left, and a later reloadViews uses the same
    // one again, so closing must not release it.
    made->setReleasedWhenClosed(false);
    m_scrollView = ui::ScrollView::create(content);
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_mainView = VMPTRequestBackView::create(content);
    // Only the width follows the scroll view. The height depends on the rows and is set by hand in
    // initList, showFromTop and windowDidResize.
    m_mainView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_scrollView->setDocumentView(m_mainView);
    made->contentView()->addSubview(m_scrollView);
    setWindow(made);
}

void VMPTRequestNotificationWindowController::windowDidLoad()
{
    window()->setTitle(VPBundleHelper::localizedString("System Notification"));
    window()->setDelegate(self<VMPTRequestNotificationWindowController>());
    m_scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
}

void VMPTRequestNotificationWindowController::reloadViews()
{
    // Loading comes first because it creates the page and scroll view that the steps below use
    // without a null check. The old rows then have to be gone before initList adds the new ones.
    window();
    cleanUp();
    m_mainView->setNeedsDisplay(true);
    initList();
}

void VMPTRequestNotificationWindowController::cleanUp()
{
    if (m_mainView) {
        // This is a copy of the list, so taking views off the page does not disturb the loop.
        const auto subviews = m_mainView->subviews();
        for (auto view = subviews.rbegin(); view != subviews.rend(); ++view) {
            (*view)->setHidden(true);
            (*view)->removeFromSuperview();
        }
    }
    for (const auto& row : m_controllerList)
        row->cleanUp();
    m_controllerList.clear();
}

void VMPTRequestNotificationWindowController::initList()
{
    auto shown = window();
    VMMessengerAdapter* im = imcontent::messenger();
    const uint32_t count = im ? im->getSubscribeRequestCount() : 0;
    // A missing messenger counts as no requests. In both cases the window closes and the request
    // session leaves the chat panel's list.
    if (count == 0) {
        shown->close();
        if (auto panel = ptViewController())
            panel->removeChatSession(kRequestSessionID);
        return;
    }
    const ui::Rect page = m_mainView->frame();
    // Rows are placed against the visible height H, while the page may still have the height of a
    // longer earlier list, so it is brought back first.
    m_mainView->setFrame(ui::Rect(0, 0, page.size.width, m_scrollView->frame().size.height));
    const ui::Size content = shown->contentView()->bounds().size;
    const double H = content.height;
    int headers = 0;
    std::optional<base::Date> previousDay;
    for (uint32_t i = 0; i < count; ++i) {
        auto request = im->getSubscribeRequestAt(static_cast<int32_t>(i));
        // A missing request or time stamp is dated now, which puts it under today's header.
        const base::Date day = request && request->timeStamp() ? *request->timeStamp() : base::Date::now();
        // Only neighbouring requests are compared, so one header per day depends on the messenger
        // giving the requests in date order; a day that comes back after another one gets a second
        // header.
        if (!previousDay || !VMDateAdditions::isSameDayWithDate(day, *previousDay)) {
            ++headers;
            // Positions count down from the top, with y growing upwards. For two requests on one
            // day and a third on another, the third has i = 2 and headers = 2: its header lies two
            // rows, two headers and the margin below H, and its row one row height lower.
            addDateHeader(day, (content.width - kHeaderWidth) / 2, H - kRowHeight * i - kHeaderHeight * headers - kTopMargin);
            previousDay = day;
        }
        addRow(request, H - kRowHeight * (i + 1) - kHeaderHeight * headers - kTopMargin);
    }
    // The last row's y equals H less this total, so a total of 700 in a height of 400 puts it at
    // -300. Once showFromTop makes the page 300 points taller, the rows pinned to the top move up
    // with it and the last one lands at 0.
    m_originalHeight = static_cast<float>(kHeaderHeight * headers + kRowHeight * count + kTopMargin);
    if (m_originalHeight > H)
        showFromTop(m_originalHeight);
}

void VMPTRequestNotificationWindowController::addDateHeader(const base::Date& day, double x, double y)
{
    auto header = VMPTRequestDateView::create(ui::Rect(0, 0, kHeaderWidth, kHeaderHeight));
    header->setDate(day);
    m_mainView->addSubview(header);
    header->setFrameOrigin(ui::Point(x, y));
    header->setAutoresizingMask(kRequestWindowPinnedToTop);
}

void VMPTRequestNotificationWindowController::addRow(const std::shared_ptr<VMSubscribeRequestAdapter>& request, double y)
{
    auto row = VMPTRequestViewController::initWithRequestInfo(request);
    row->setWindowController(std::static_pointer_cast<VMPTRequestRowsOwner>(self<VMPTRequestNotificationWindowController>()));
    m_controllerList.push_back(row);
    auto rowView = row->view();
    m_mainView->addSubview(rowView);
    rowView->setFrameOrigin(ui::Point(kRowX, y));
    // Pinning needs to be in place before showFromTop or a resize changes the page's height,
    // otherwise the row would keep its distance to the bottom instead.
    rowView->setAutoresizingMask(kRequestWindowPinnedToTop);
    row->updateView();
}

// The page grows to hold every row and opens scrolled to its top.
void VMPTRequestNotificationWindowController::showFromTop(double contentHeight)
{
    const ui::Rect page = m_mainView->frame();
    m_mainView->setFrame(ui::Rect(0, 0, page.size.width, contentHeight));
    auto clip = m_scrollView->contentView();
    const double clipHeight = clip->frame().size.height;
    if (m_mainView->frame().size.height > clipHeight) {
        // With y growing upwards the top of the page is its far end: a page of 700 in a clip of
        // 400 opens at y 300. The scroll view is then told, so that its scroller matches the new
        // position.
        clip->scrollToPoint(ui::Point(0, m_mainView->frame().size.height - clipHeight));
        m_scrollView->reflectScrolledClipView(*clip);
    }
}

// The badge follows a handled request at once (the panel recounts).
void VMPTRequestNotificationWindowController::updateUnreadMessageUI()
{
    if (auto panel = ptViewController())
        panel->updateUnreadMessageUI();
}

ui::Size VMPTRequestNotificationWindowController::windowWillResize(ui::Window&, ui::Size proposedFrameSize)
{
    // The window is resizable in height only: the proposed width is replaced by kWidth, and
    // heights under kMinHeight are raised to it.
    return ui::Size(kWidth, std::max(kMinHeight, proposedFrameSize.height));
}

void VMPTRequestNotificationWindowController::windowDidResize(ui::Window&)
{
    const double clipHeight = m_scrollView->contentView()->frame().size.height;
    // While the rows need more than the visible height, the page keeps its size and scrolls.
    // Otherwise it is stretched to fill the clip: rows needing 700 leave the page alone at 600,
    // but at 750 it becomes 750 high and the pinned rows stay at the top.
    if (clipHeight < m_originalHeight)
        return;
    const ui::Rect page = m_mainView->frame();
    m_mainView->setFrame(ui::Rect(0, 0, page.size.width, clipHeight));
}

// Asking whether the window is loaded first keeps a plain query from creating it.
bool VMPTRequestNotificationWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }
