#include "video/minimal/VMConfMinimalVideoWindow.h"

#include "core/MeetingManagers.h"
#include "VCommonUI/VMUtil.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Color.h"
#include "ui/Screen.h"
#include "video/minimal/VMConfMiniVideoMainView.h"

namespace {

// 80 pt in from the left and down from the top of the meeting window's
// screen (of a zero screen without one).
ui::Rect minimalWindowContentRect()
{
    const ui::Size size = VMConfMinimalVideoWindow::getMinimalVideoSize();
    auto main = managers::mainUIMgr();
    auto screen = main ? main->getWindowScreen() : nullptr;
    const ui::Rect screenFrame = screen ? screen->frame() : ui::Rect();
    return { screenFrame.origin.x + 80, screenFrame.origin.y + screenFrame.height() - 80 - size.height, size.width,
             size.height };
}

} // namespace

VMConfMinimalVideoWindow::VMConfMinimalVideoWindow(const ui::Rect& contentRect)
    : ui::Panel(contentRect, ui::WindowStyle::NonactivatingPanel | ui::WindowStyle::TexturedBackground)
{
}

// Not opaque: in compact mode the content draws only a rounded strip, and
// the rest of the panel must stay see-through.
std::shared_ptr<VMConfMinimalVideoWindow> VMConfMinimalVideoWindow::initWindow()
{
    const ui::Rect contentRect = minimalWindowContentRect();
    std::shared_ptr<VMConfMinimalVideoWindow> window(new VMConfMinimalVideoWindow(contentRect));
    window->setOpaque(false);
    window->setAlphaValue(1.0);
    window->setBackgroundColor(ui::Color::clearColor());
    window->setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces
                                  | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    window->setLevel(VMUtil::getFloatingWindowLevel());
    window->setReleasedWhenClosed(false);
    window->setContentView(VMConfMiniVideoMainView::create(contentRect));
    window->orderOut();
    return window;
}

std::shared_ptr<VMConfMiniVideoMainView> VMConfMinimalVideoWindow::mainView() const
{
    return std::dynamic_pointer_cast<VMConfMiniVideoMainView>(contentView());
}

void VMConfMinimalVideoWindow::cancelOperation()
{
    if (auto main = managers::mainUIMgr())
        main->exitMinimalViewMode();
}

void VMConfMinimalVideoWindow::cleanup()
{
    setDelegate(nullptr);
    if (auto view = mainView())
        view->cleanup();
    setContentView(nullptr);
    close();
    orderOut();
}
