/*
 * Shows a short notice by the annotation tool panel that a whiteboard or a screen was saved, with
 * a button that opens the save folder. initWithManager builds the window at once; each
 * showSavedWindow then refreshes the text, sizes the window to it, places it and starts the
 * auto-close timer. The sizing must precede the placing, since the position is worked out from the
 * window's size. Closing by the timer, by a caller or by cleanUp takes the same path, which stops
 * the timer and detaches the window from its parent.
 */
#include "annotation/VMAnnoSavedWindowCtrl.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "annotation/VMAnnoToolWindow.h"
#include "annotation/VMAnnotationMgr.h"
#include "annotation/saved/VMAnnoSavedWindow.h"
#include "base/Strings.h"
#include "base/Timer.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Workspace.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// The notice as built: 30 points high, the icon in a 20-point square at its
// left edge, the message after it, the button 20 points high.
constexpr double kSavedNoticeHeight = 30;
// Only a starting width; layOut replaces it as soon as the message is set.
constexpr double kSavedNoticeInitialWidth = 300;
constexpr double kSavedNoticeIconSide = 20;
constexpr double kSavedNoticeButtonHeight = 20;
constexpr double kSavedNoticeButtonMargin = 4;
constexpr double kSavedNoticeFontSize = 12;

} // namespace

std::shared_ptr<VMAnnoSavedWindowCtrl> VMAnnoSavedWindowCtrl::initWithManager(const std::shared_ptr<VMAnnotationMgr>& manager)
{
    std::shared_ptr<VMAnnoSavedWindowCtrl> controller(new VMAnnoSavedWindowCtrl());
    controller->m_annoManager = manager;
    // Asking for the window loads it. This waits until a shared pointer owns the controller,
    // because loadWindow binds the button through self().
    controller->window();
    return controller;
}

void VMAnnoSavedWindowCtrl::loadWindow()
{
    const ui::Rect content(0, 0, kSavedNoticeInitialWidth, kSavedNoticeHeight);
    auto window = VMAnnoSavedWindow::create(content);
    m_savedView = VMAnnoSavedView::create(content);
    window->setContentView(m_savedView);
    const double iconY = (kSavedNoticeHeight - kSavedNoticeIconSide) / 2;
    m_imageView = ui::ImageView::create(ui::Rect(0, iconY, kSavedNoticeIconSide, kSavedNoticeIconSide));
    m_imageView->setImageScaling(ui::ImageScaling::None);
    m_savedView->addSubview(m_imageView);
    m_savedInfo = ui::TextField::labelWithString("");
    m_savedInfo->setFont(ui::Font::systemFontOfSize(kSavedNoticeFontSize));
    m_savedInfo->setFrameOrigin(ui::Point(kSavedNoticeIconSide + kSpacing, 0));
    m_savedView->addSubview(m_savedInfo);
    m_showInFinderButton = VMButton::create(ui::Rect(0, 0, 0, kSavedNoticeButtonHeight));
    m_showInFinderButton->setImagePosition(ui::ImagePosition::NoImage);
    m_showInFinderButton->setFont(ui::Font::systemFontOfSize(kSavedNoticeFontSize));
    m_showInFinderButton->setLeftMargin(kSavedNoticeButtonMargin);
    m_showInFinderButton->setRightMargin(kSavedNoticeButtonMargin);
    ui::bindAction(m_showInFinderButton, self<VMAnnoSavedWindowCtrl>(), &VMAnnoSavedWindowCtrl::showInFinder, "showInFinder:");
    m_savedView->addSubview(m_showInFinderButton);
    setWindow(window);
}

void VMAnnoSavedWindowCtrl::windowDidLoad()
{
    m_showInFinderButton->setTitle(VPBundleHelper::localizedString("Show in Finder"));
    m_showInFinderButton->setNormalTitleColor(ui::Color::blueColor());
    m_imageView->setImage(VPBundleHelper::getImageByName("chat_saved"));
    setMessage();
}

bool VMAnnoSavedWindowCtrl::savesWhiteboard() const
{
    // The manager names the file by its own annotation interface's answer, so
    // the message follows that answer too: a viewer saving a received
    // whiteboard saves a whiteboard although the user shares nothing.
    auto manager = annoManager();
    // The manager's answer wins whenever it has an annotation interface, even when that answer is
    // false; the sharing helper is asked only without one.
    if (auto* annotation = manager ? manager->getAnnotationAPI() : nullptr)
        return annotation->IsWhiteboard();
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSharingWhiteboard();
}

void VMAnnoSavedWindowCtrl::setMessage()
{
    m_savedInfo->setStringValue(VPBundleHelper::localizedString(savesWhiteboard() ? "Whiteboard saved." : "Screen saved."));
    layOut();
}

// The message fits its text; the button follows it and fits its title; the
// window ends 5 points after the button.
void VMAnnoSavedWindowCtrl::layOut()
{
    auto window = this->window();
    if (!window)
        return;
    const double height = window->frame().size.height;
    // Fitted first, since the vertical centring, the button's x and the window's width all use the
    // message's final size.
    m_savedInfo->sizeToFit();
    ui::Rect message = m_savedInfo->frame();
    message.origin.y = (height - message.size.height) / 2;
    m_savedInfo->setFrameOrigin(message.origin);
    ui::Rect button = m_showInFinderButton->frame();
    button.origin.x = message.origin.x + message.size.width + kSpacing;
    button.origin.y = (height - button.size.height) / 2;
    button.size.width = m_showInFinderButton->getTitleStringWidth() + m_showInFinderButton->leftMargin() + m_showInFinderButton->rightMargin();
    m_showInFinderButton->setFrame(button);
    ui::Rect frame = window->frame();
    // With a message 90 wide and a button 80 wide this is 20 + 5 + 90 + 5 + 80 + 5 = 205, and the
    // button starts at x 120.
    frame.size.width = m_imageView->frame().size.width + kSpacing + message.size.width + kSpacing + button.size.width + kSpacing;
    window->setFrame(frame, true);
}

ui::Point VMAnnoSavedWindowCtrl::getWindowOrgin() const
{
    auto manager = annoManager();
    auto tool = manager ? manager->toolPanel() : nullptr;
    const ui::Rect anchor = tool ? tool->frame() : ui::Rect();
    auto window = const_cast<VMAnnoSavedWindowCtrl*>(this)->window();
    const ui::Size size = window ? window->frame().size : ui::Size();
    // Lines up the right edges and puts the notice directly under the panel, with y growing
    // upwards. A panel at (100, 400) and 300 wide gives a 205 by 30 notice the origin (195, 370).
    return ui::Point(anchor.origin.x + anchor.size.width - size.width, anchor.origin.y - size.height);
}

void VMAnnoSavedWindowCtrl::showSavedWindow()
{
    auto window = this->window();
    if (!window)
        return;
    setMessage();
    auto manager = annoManager();
    auto tool = manager ? manager->toolPanel() : nullptr;
    // The parent test keeps a second show from attaching the window twice. With a hidden or absent
    // panel the notice is not attached and comes up by itself.
    if (tool && tool->isVisible() && window->parentWindow() != tool)
        tool->addChildWindow(window, ui::WindowOrderingMode::Below);
    window->setFrameOrigin(getWindowOrgin());
    window->orderFront();
    // A second notice while the first is up restarts the full display time, rather than being cut
    // short by the old timer.
    if (auto running = std::exchange(m_autoCloseTimer, nullptr))
        running->invalidate();
    // The timer holds the controller weakly, so it does not keep it alive; once the controller is
    // gone the callback does nothing.
    std::weak_ptr<VMAnnoSavedWindowCtrl> weak = self<VMAnnoSavedWindowCtrl>();
    m_autoCloseTimer = base::Timer::scheduled(kAutoCloseSeconds, false, [weak](base::Timer&) {
        if (auto controller = weak.lock())
            controller->onAutoCloseTimer();
    });
}

void VMAnnoSavedWindowCtrl::onAutoCloseTimer() { closeSavedWindow(); }

void VMAnnoSavedWindowCtrl::closeSavedWindow()
{
    if (auto running = std::exchange(m_autoCloseTimer, nullptr))
        running->invalidate();
    // Checked before window(), which would otherwise build a window only to close it.
    if (!isWindowLoaded())
        return;
    auto window = this->window();
    if (auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    window->close();
}

// The folder goes to the workspace as one path, never through a shell line.
void VMAnnoSavedWindowCtrl::showInFinder()
{
    auto* api = VMConfHelper::getConfApi();
    auto* record = api ? api->GetRecordObj() : nullptr;
    if (!record)
        return;
    IQorRecordAPI::QorString folderText;
    record->GetLocalSaveFolder(folderText);
    std::string folder(folderText.view());
    // An empty folder, or one that is not valid UTF-8, opens nothing.
    if (folder.empty() || !base::isValidUtf8(folder))
        return;
    if (!folder.ends_with('/'))
        folder += '/';
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(std::filesystem::path(folder));
}

void VMAnnoSavedWindowCtrl::cleanUp()
{
    // This also stops the timer, so no auto-close fires once the manager has been dropped.
    closeSavedWindow();
    m_annoManager.reset();
}
