#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPConfInfoViewController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VMFitBar.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/View.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"

// The meeting window's moves and sizes, where its views are, and the system
// monitor.
namespace {

VPConfHelper* windowHelper() { return VPConfHelper::sharedConfHelper(); }

ui::Rect frameOf(const ui::ViewRef& view) { return view ? view->frame() : ui::Rect {}; }

template <class Controller>
ui::Rect viewFrameOf(const std::shared_ptr<Controller>& controller)
{
    return controller ? frameOf(controller->view()) : ui::Rect {};
}

// The machine's memory in use by this process: its resident set.
std::optional<int64_t> residentMemoryBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        return std::nullopt;
    return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

VMMainUIMgr::DiskSpace rootDiskSpace()
{
    std::error_code error;
    const auto space = std::filesystem::space("/", error);
    if (error)
        return {};
    return { space.capacity, space.available };
}

constexpr float kMonitorInterval = 20;
constexpr float kBytesPerGigabyte = 1000000000.0f;

} // namespace

// Moves and sizes ----------------------------------------------------------------------------

void VMMainUIMgr::windowWillMove()
{
    if (m_toolbarController)
        m_toolbarController->windowWillMove();
    if (m_activeVideoController)
        m_activeVideoController->windowWillMove();
    if (m_sharingViewController)
        m_sharingViewController->windowWillMove();
}

// A window left smaller than the layout allows (after a screen change) grows
// back with its top edge in place and takes the resize path.
void VMMainUIMgr::windowDidMove()
{
    const ui::Rect frame = m_confWindow ? m_confWindow->frame() : ui::Rect {};
    auto layout = managers::layoutMgr();
    const ui::Size minimum = layout ? layout->getMainWindowMinSize(m_confWindow) : ui::Size {};
    if (minimum.width > frame.size.width || minimum.height > frame.size.height) {
        ui::Rect grown = frame;
        grown.size.width = std::max(frame.size.width, minimum.width);
        grown.size.height = std::max(frame.size.height, minimum.height);
        grown.origin.y = frame.origin.y - (grown.size.height - frame.size.height);
        if (m_confWindow)
            m_confWindow->setFrame(grown, true, true);
        windowDidResize();
    } else {
        if (m_toolbarController)
            m_toolbarController->windowDidMove();
        if (m_activeVideoController)
            m_activeVideoController->windowDidMove();
        if (m_sharingViewController)
            m_sharingViewController->windowDidMove();
    }
    updateStatusBarPositions();
}

void VMMainUIMgr::windowWillResize(const std::shared_ptr<ui::Window>& window, ui::Size size)
{
    auto each = [&](const auto& object) {
        if (object)
            object->windowWillResize(window, size);
    };
    each(m_mainViewController);
    each(m_activeVideoController);
    each(m_wallViewController);
    each(m_sharingViewController);
    each(m_confInfoController);
    each(m_quickStartMgr);
    each(m_toolbarController);
}

void VMMainUIMgr::windowDidResize()
{
    const ui::Size content = m_confWindow ? m_confWindow->contentRectForFrameRect(m_confWindow->frame()).size : ui::Size {};
    auto each = [&](const auto& object) {
        if (object)
            object->windowDidResize(content);
    };
    each(m_mainViewController);
    each(m_activeVideoController);
    each(m_wallViewController);
    each(m_sharingViewController);
    each(m_confInfoController);
    each(m_quickStartMgr);
    each(m_toolbarController);
    updateStatusBarPositions();
}

void VMMainUIMgr::updateStatusBarPositions()
{
    for (const auto& bar : { receiveShareFitBar(), receiveAudioFitBar(), sendingFitBar() })
        if (bar)
            bar->updatePositionByParentWnd();
}

void VMMainUIMgr::windowDidDeminiaturize()
{
    if (m_isMinimalVideoMode)
        toggleMinimalVideo();
    auto* helper = windowHelper();
    if (helper && helper->isSendingComputerAudio())
        if (auto bar = sendingFitBar())
            bar->showStatusWnd();
    if (helper && helper->isReceivingComputerAudio())
        if (auto bar = receiveAudioFitBar())
            bar->showStatusWnd();
}

void VMMainUIMgr::windowScreenDidChanged()
{
    if (isWindowVisible() && m_isFullScreen && m_toolbarController)
        m_toolbarController->relayoutUI();
}

// The system's full screen follows the screen by itself; the module's own
// borderless one is fitted again.
void VMMainUIMgr::screenResolutionDidChanged()
{
    auto* helper = windowHelper();
    if (isWindowVisible() && m_isFullScreen && helper && helper->useOwnFullScreenMode())
        m_confWindow->updateWindowFrameWhenResolutionChanged();
}

void VMMainUIMgr::relayoutForNormalWindowsResized()
{
    if (m_isFullScreen)
        return;
    if (m_activeVideoController)
        m_activeVideoController->relayoutUI();
    if (m_sharingViewController)
        m_sharingViewController->relayoutUI();
    if (m_toolbarController)
        m_toolbarController->relayoutUI();
}

// Where the views are now -------------------------------------------------------------------------

std::shared_ptr<ui::Window> VMMainUIMgr::confWindow() const { return m_confWindow; }
ui::Rect VMMainUIMgr::getWindowRect() const { return m_confWindow ? m_confWindow->frame() : ui::Rect {}; }
std::shared_ptr<ui::Screen> VMMainUIMgr::getWindowScreen() const { return m_confWindow ? m_confWindow->screen() : nullptr; }
ui::Rect VMMainUIMgr::getMainViewCurrentRect() const { return viewFrameOf(m_mainViewController); }
ui::Rect VMMainUIMgr::getWallViewCurrentRect() const { return viewFrameOf(m_wallViewController); }
ui::Rect VMMainUIMgr::getActiveViewCurrentRect() const { return viewFrameOf(m_activeVideoController); }
ui::Rect VMMainUIMgr::getSharingViewCurrentRect() const { return viewFrameOf(m_sharingViewController); }
ui::Rect VMMainUIMgr::getInfoViewCurrentRect() const { return viewFrameOf(m_confInfoController); }
ui::Rect VMMainUIMgr::getQuickStartViewCurrentRect() const { return viewFrameOf(m_quickStartMgr); }
ui::Rect VMMainUIMgr::getToolbarViewCurrentRect() const { return viewFrameOf(m_toolbarController); }

ui::Rect VMMainUIMgr::getTopbarViewCurrentRect() const
{
    return m_toolbarController ? frameOf(m_toolbarController->topbarView()) : ui::Rect {};
}

ui::Rect VMMainUIMgr::getButtonContainerViewCurrentRect() const
{
    return m_toolbarController ? frameOf(m_toolbarController->buttonContainerView()) : ui::Rect {};
}

ui::Rect VMMainUIMgr::getNoVideUserButtonRectInMainView() const
{
    if (!m_toolbarController || !m_mainViewController)
        return {};
    auto container = m_toolbarController->buttonContainerView();
    auto mainView = m_mainViewController->view();
    if (!container || !mainView)
        return {};
    return mainView->convertRectFromView(m_toolbarController->getNoVideUserButtonFrame(), container.get());
}

// System monitor ------------------------------------------------------------------------------------

void VMMainUIMgr::setSystemQueries(DiskQuery disk, MemoryQuery memory)
{
    m_diskQuery = std::move(disk);
    m_memoryQuery = std::move(memory);
}

int64_t VMMainUIMgr::getMemoryUsedInBytes() const
{
    const std::optional<int64_t> bytes = m_memoryQuery ? m_memoryQuery() : residentMemoryBytes();
    return bytes.value_or(0);
}

void VMMainUIMgr::startMonitorSystem()
{
    auto* timer = VMTimer::shareTimer_1_0();
    if (!timer)
        return;
    std::weak_ptr<VMMainUIMgr> weak = self<VMMainUIMgr>();
    timer->addObserverFor(m_timerEntries, this, kTimerTag, kMonitorInterval, 0, [weak](uint64_t, float) {
        if (auto manager = weak.lock())
            manager->monitorSystemOnce();
    });
}

// Decimal gigabytes; a line only when the disk is nearly full or the module
// uses more than 1000 MB.
void VMMainUIMgr::monitorSystemOnce()
{
    const DiskSpace disk = m_diskQuery ? m_diskQuery() : rootDiskSpace();
    const float freeGigabytes = static_cast<float>(disk.free) / kBytesPerGigabyte;
    const float totalGigabytes = static_cast<float>(disk.total) / kBytesPerGigabyte;
    const auto megabytes = static_cast<int32_t>(getMemoryUsedInMegaBytes());
    if (!(freeGigabytes < 1.0f || megabytes > 1000))
        return;
    char line[128];
    std::snprintf(line, sizeof line, "freeSpace:%.2fG, wholeSpace:%.2fG, usedMemory:%dM", freeGigabytes, totalGigabytes,
                  megabytes);
    if (auto* helper = windowHelper())
        helper->writeMonitorLog("VelaUI", std::string(line));
}
