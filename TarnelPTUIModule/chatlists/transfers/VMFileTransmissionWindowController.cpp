/*
 * Runs the floating window that lists file transfers under a header with toggle and close buttons.
 * Changes to the rows go through updateItems, which closes the window when no row is available and
 * otherwise refills the stack, picks the header and fits the window. The stack must be updated
 * before resizeWindow, which reads its frame. Rows point back to the controller as a plain
 * delegate, so that pointer is cleared before the controller lets go of them.
 */
#include "chatlists/VMFileTransmissionWindowController.h"

#include <algorithm>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "chatlists/VMFileTransmissionStackView.h"
#include "chatlists/transfers/VMFileTransmissionHeaderView.h"
#include "chatlists/transfers/VMFileTransmissionWindow.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Screen.h"

namespace {

constexpr double kHeaderWidth = VMFileTransmissionItem::kWidth;

base::Singleton<VMFileTransmissionWindowController>& sharedTransferWindow()
{
    // The holder is allocated once and never deleted, so its destructor does not run while the
    // program exits.
    static auto* shared = new base::Singleton<VMFileTransmissionWindowController>(
        [] { return VMFileTransmissionWindowController::create(); });
    return *shared;
}

} // namespace

std::shared_ptr<VMFileTransmissionWindowController> VMFileTransmissionWindowController::create()
{
    std::shared_ptr<VMFileTransmissionWindowController> controller(new VMFileTransmissionWindowController());
    // init takes a weak reference through self(), so it runs only once a shared_ptr owns the
    // controller.
    controller->init();
    return controller;
}

VMFileTransmissionWindowController::~VMFileTransmissionWindowController()
{
    // Notifications stop first; then the rows, which others may still hold, lose their pointer to
    // this controller.
    m_subscriptions.cancelAll();
    for (const auto& item : m_items)
        item->setDelegate(nullptr);
}

VMFileTransmissionWindowController* VMFileTransmissionWindowController::defaultFileTransmissionWindowController()
{
    return sharedTransferWindow().get();
}

void VMFileTransmissionWindowController::setDefaultFileTransmissionWindowController(
    std::shared_ptr<VMFileTransmissionWindowController> controller)
{
    sharedTransferWindow().setForTesting(std::move(controller));
}

void VMFileTransmissionWindowController::init()
{
    window();
    window()->setOpaque(false);
    window()->setBackgroundColor(ui::Color::clearColor());
    // The controller owns this subscription, so a strong reference in the callback would keep the
    // controller alive for good.
    std::weak_ptr<VMFileTransmissionWindowController> weak = self<VMFileTransmissionWindowController>();
    m_subscriptions.observe("kIM_RenameFile_back", nullptr, [weak](const base::Notification& note) {
        if (auto controller = weak.lock())
            controller->onRenameBack(note);
    });
}

// ---- The window ----

std::shared_ptr<VMFileTransmissionHeaderView> VMFileTransmissionWindowController::makeHeader(const char* toggleImage)
{
    auto header = VMFileTransmissionHeaderView::create(ui::Rect(0, 0, kHeaderWidth, VMFileTransmissionHeaderView::kHeight));
    header->btnToggle()->setImage(VPBundleHelper::resBundleImageForResource(toggleImage, "png"));
    header->btnClose()->setImage(VPBundleHelper::resBundleImageForResource("ChatFileClose", "png"));
    auto me = self<VMFileTransmissionWindowController>();
    // Both headers are bound to the same two methods. toggleDetailView gets the pressed button as
    // its sender and so changes the image on the header in use.
    ui::bindAction(header->btnToggle(), me, &VMFileTransmissionWindowController::toggleDetailView, "toggleDetailView:");
    ui::bindAction(header->btnClose(), me, &VMFileTransmissionWindowController::closeWindow, "closeWindow:");
    return header;
}

void VMFileTransmissionWindowController::loadWindow()
{
    auto window = VMFileTransmissionWindow::create(ui::Rect(0, 0, kHeaderWidth, VMFileTransmissionHeaderView::kHeight));
    // The window is closed and shown again over the controller's life, so closing must not release
    // it.
    window->setReleasedWhenClosed(false);
    setWindow(window);
}

void VMFileTransmissionWindowController::windowDidLoad()
{
    window()->setLevel(VMUtil::getFloatingWindowLevel());
    // Both headers are made up front and updateHeader switches between them. The toggle images
    // given here are starting values, which it replaces to match the folded state.
    m_viewTitleProcessing = makeHeader("ChatFileToggleDown");
    m_viewTitleComplete = makeHeader("ChatFileToggleUp");
    m_contentView = VMFileTransmissionStackView::create(availableViews());
    if (m_contentView) {
        // The header has to be in place before update, which measures it, and resizeWindow below
        // then reads the size that update has set.
        m_contentView->setHeaderView(m_viewTitleProcessing);
        window()->contentView()->addSubview(m_contentView);
        m_contentView->update();
    }
    resizeWindow();
    updateTitle();
}

void VMFileTransmissionWindowController::showTransmissionWindowIfNeeded()
{
    if (processing())
        showWindowIfAvaliable();
}

void VMFileTransmissionWindowController::showWindowIfAvaliable()
{
    // A window already on screen is left where the user put it, and one without available rows is
    // not opened.
    if (window()->isVisible() || availableItems().empty())
        return;
    showWindow();
    // Placing comes after showing, because initialWindow asks the window for its screen and falls
    // back to the main one.
    initialWindow();
}

void VMFileTransmissionWindowController::closeTransmissionWindowIfNeeded()
{
    if (!processing())
        closeWindow();
}

void VMFileTransmissionWindowController::closeWindow() { close(); }

void VMFileTransmissionWindowController::closeToInitial()
{
    // The rows may outlive the list, so they are cut off from the controller before it is cleared.
    for (const auto& item : m_items)
        item->setDelegate(nullptr);
    m_items.clear();
    updateItems();
    closeWindow();
}

void VMFileTransmissionWindowController::toggleDetailView(ui::Button& sender)
{
    if (!m_contentView)
        return;
    // The image shows the state just entered: down for the full list, up for the header alone.
    // updateHeader uses the same pairing, so the two must be changed together.
    if (m_contentView->status() == 1) {
        m_contentView->zoomToFullSize();
        sender.setImage(VPBundleHelper::resBundleImageForResource("ChatFileToggleDown", "png"));
    } else {
        m_contentView->zoomToHeaderOnly();
        sender.setImage(VPBundleHelper::resBundleImageForResource("ChatFileToggleUp", "png"));
    }
    resizeWindow();
}

void VMFileTransmissionWindowController::updateItems()
{
    // With no rows left the window is closed and the stack is not laid out again.
    if (availableItems().empty()) {
        updateTitle();
        closeWindow();
        return;
    }
    if (m_contentView)
        m_contentView->setViews(availableViews());
    updateHeader();
}

void VMFileTransmissionWindowController::updateHeader()
{
    const Items available = availableItems();
    // A single processing or failed row keeps the processing header. An empty list would count as
    // complete, but updateItems returns before it gets here with one.
    const bool complete = std::all_of(available.begin(), available.end(),
                                      [](const ItemRef& item) { return item->status() == VMFileTransmissionItem::kComplete; });
    const auto& header = complete ? m_viewTitleComplete : m_viewTitleProcessing;
    if (m_contentView) {
        m_contentView->setHeaderView(header);
        const char* toggle = m_contentView->status() == 1 ? "ChatFileToggleUp" : "ChatFileToggleDown";
        // The header being put in may have been out of use when the list was last folded or
        // opened, so its toggle image is set again from the stack's status.
        header->btnToggle()->setImage(VPBundleHelper::resBundleImageForResource(toggle, "png"));
        m_contentView->update();
    }
    resizeWindow();
    updateTitle();
}

// The new height keeps the window's frame around the stack; the top edge
// stays, and the frame is then kept inside the screen's visible frame.
void VMFileTransmissionWindowController::resizeWindow()
{
    if (!m_contentView)
        return;
    auto shown = window();
    const ui::Rect frame = shown->frame();
    const ui::Size stack = m_contentView->frame().size;
    const double chrome = frame.size.height - shown->contentView()->frame().size.height;
    const ui::Size size { stack.width, chrome + stack.height };
    // With a window at y 100 and 200 high, the top edge is 300; if the stack shrinks to 150 and
    // there is no extra frame, the origin moves to 150 and the top stays at 300.
    ui::Point origin { frame.origin.x, frame.maxY() - size.height };
    if (auto screen = shown->screen())
        origin = file_transmission::keptInside(origin, size, screen->visibleFrame());
    shown->setFrame(ui::Rect(origin, size), true, false);
}

void VMFileTransmissionWindowController::initialWindow()
{
    if (!m_contentView)
        return;
    // The list is opened first, because the size read below must be that of the full stack.
    m_contentView->zoomToFullSize();
    auto shown = window();
    const ui::Size size = m_contentView->frame().size;
    auto screen = shown->screen() ? shown->screen() : ui::Screen::mainScreen();
    const ui::Rect visible = screen ? screen->visibleFrame() : ui::Rect();
    // The right edges line up: on a visible frame ending at x 1440, a stack 360 wide starts at
    // 1080. The vertical origin is the visible frame's own.
    shown->setFrame(ui::Rect(visible.maxX() - size.width, visible.origin.y, size.width, size.height), true, false);
}

// The views keep the order of the available rows. They are the rows' own views, so a row that
// updates itself changes what the stack shows without a new layout.
std::vector<ui::ViewRef> VMFileTransmissionWindowController::availableViews() const
{
    std::vector<ui::ViewRef> views;
    for (const auto& item : availableItems())
        views.push_back(item->view());
    return views;
}
