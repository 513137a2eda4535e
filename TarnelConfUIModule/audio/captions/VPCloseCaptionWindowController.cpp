/*
 * Builds the typing window in code, connects its parts to this controller and answers the
 * questions about its size. loadWindow() makes a split view with the caption area and the input
 * area; windowDidLoad() then takes over the close button and has initSubview() set texts, fonts
 * and delegates. What the top strip and the save bar show is left hidden here and decided later by
 * updateUI() and the mouse handlers. Delayed work goes through scheduleOnce(), and cleanUp()
 * cancels it before it takes the views apart.
 */
#include "audio/captions/VPCloseCaptionWindowController.h"

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VPCloseCaptionView.h"
#include "audio/captions/VPCloseCaptionWindow.h"
#include "base/RunLoop.h"
#include "business/IQorUser.h"
#include "chat/VPChatInMeetingTextView.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// The window's own layout: the caption area above a 1-point divider and the input area.
constexpr double kTypingWndWindowWidth = 400;
constexpr double kTypingWndCaptionHeight = 354;
constexpr double kTypingWndInputHeight = 80;
constexpr double kTypingWndSaveBarHeight = 30;
constexpr ui::Size kTypingWndMinimumSize { 400, 435 };
constexpr const char* kTypingWndPlaceholder = "Type in closed caption here, press Enter key to broadcast";

ui::ColorRef typingWndRgb(int r, int g, int b) { return ui::Color::colorWithDeviceRed(r / 255.0, g / 255.0, b / 255.0, 1); }

void typingWndRefreshCaptionButton()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->updateClosedCaptionButton(true);
}

} // namespace

std::shared_ptr<VPCloseCaptionWindowController> VPCloseCaptionWindowController::create()
{
    return std::shared_ptr<VPCloseCaptionWindowController>(new VPCloseCaptionWindowController());
}

void VPCloseCaptionWindowController::loadWindow()
{
    using namespace ui::WindowStyle;
    // The content is 354 + 1 + 80 = 435 points high, the same as the minimum height used in
    // windowWillResize().
    const ui::Rect content(0, 0, kTypingWndWindowWidth, kTypingWndCaptionHeight + 1 + kTypingWndInputHeight);
    auto window = VPCloseCaptionWindow::create(content, Titled | Closable | Miniaturizable | Resizable);
    window->setReleasedWhenClosed(false);
    m_splitView = ui::SplitView::create(content);
    m_splitView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    buildCaptionArea(ui::Rect(0, 0, kTypingWndWindowWidth, kTypingWndCaptionHeight));
    buildInputArea(ui::Rect(0, kTypingWndCaptionHeight + 1, kTypingWndWindowWidth, kTypingWndInputHeight));
    window->contentView()->addSubview(m_splitView);
    setWindow(window);
    // The delegates are connected last, when both areas exist, so that no callback arrives while
    // the members are still being filled.
    window->setDelegate(self<VPCloseCaptionWindowController>());
    m_splitView->setDelegate(self<VPCloseCaptionWindowController>());
}

void VPCloseCaptionWindowController::buildCaptionArea(const ui::Rect& frame)
{
    m_ccView = VPCloseCaptionView::create(frame);
    // The history leaves 30 points below it for the save bar and 3 above: 354 - 3 - 30 = 321.
    // layoutNoticeStrip() uses the same figures when the strip is empty, so the two have to change
    // together.
    m_historyScrollView = ui::ScrollView::create(ui::Rect(0, kTypingWndSaveBarHeight, frame.size.width, frame.size.height - 3 - 30));
    m_historyScrollView->setHasVerticalScroller(true);
    m_historyScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_textView = VMChatTextView::create(m_historyScrollView->bounds());
    m_textView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_historyScrollView->setDocumentView(m_textView);
    m_ccView->addSubview(m_historyScrollView);
    m_notification = ui::TextField::labelWithString({});
    // At the starting size the label covers y 327 to 347, inside the notice box that the caption
    // view draws from 324 to 349.
    m_notification->setFrame(ui::Rect(10, frame.size.height - 27, frame.size.width - 20, 20));
    // The flexible lower margin keeps the label at the top when the area grows taller.
    m_notification->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_notification->setHidden(true);
    m_ccView->addSubview(m_notification);
    m_saveToolbar = VMCCSaveToolBar::create(ui::Rect(0, 0, frame.size.width, kTypingWndSaveBarHeight));
    m_saveToolbar->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_ccView->addSubview(m_saveToolbar);
    m_splitView->addSubview(m_ccView);
}

void VPCloseCaptionWindowController::buildInputArea(const ui::Rect& frame)
{
    m_inputView = ui::View::create(frame);
    // The scroll view lies in the input view's own coordinates, so it takes the size of the frame
    // but not its origin.
    auto scroll = ui::ScrollView::create(ui::Rect({}, frame.size));
    scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_inputTextView = VPChatInMeetingTextView::create(scroll->bounds());
    m_inputTextView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    scroll->setDocumentView(m_inputTextView);
    m_inputView->addSubview(scroll);
    m_splitView->addSubview(m_inputView);
}

void VPCloseCaptionWindowController::windowDidLoad()
{
    auto shown = window();
    // The button is bound to this class's close(), which also refreshes the toolbar's caption
    // button; closing the window directly would leave that step out.
    if (auto closeButton = shown->standardWindowButton(ui::WindowButton::Close))
        ui::bindAction(closeButton, self<VPCloseCaptionWindowController>(),
                       &VPCloseCaptionWindowController::onStandardCloseButtonClicked, "onStandardCloseButtonClicked:");
    shown->setAutorecalculatesKeyViewLoop(true);
    initSubview();
}

void VPCloseCaptionWindowController::initSubview()
{
    m_textView->setTextContainerInset({ 8, 8 });
    auto shown = window();
    shown->setTitle(VPBundleHelper::localizedString("Closed Caption - Broadcasting"));
    m_notification->setTextColor(typingWndRgb(45, 110, 0));
    m_paragraphStyle.setLineSpacing(1);
    m_paragraphStyle.setParagraphSpacing(15);
    // Without the helper the window keeps the frame it was built with.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        shown->setFrame(helper->calcWindowInitialRect(shown.get()), true);
    m_inputTextView->setPlaceHolderString(VPBundleHelper::localizedString(kTypingWndPlaceholder));
    m_inputTextView->setFont(ui::Font::systemFontOfSize(13));
    m_inputTextView->setTextContainerInset({ 0, 2 });
    m_inputTextView->setDelegate(self<VPCloseCaptionWindowController>());
    m_saveToolbar->setBottomCornerRadius(0);
    m_saveToolbar->setSaveBtnType(0);
    m_saveToolbar->setDelegate(self<VPCloseCaptionWindowController>());
    // The bar stays hidden until a mouse or accessibility handler finds that there is text and
    // that saving is allowed.
    m_saveToolbar->setHidden(true);
    // The caption view holds its delegate weakly, so this makes no ownership cycle with the
    // controller that owns the view.
    m_ccView->setTrackingDelegate(self<VPCloseCaptionWindowController>());
    makeLink();
}

// "Use a 3rd party CC service", centred 8 points under the caption area's top.
void VPCloseCaptionWindowController::makeLink()
{
    m_use3rdPartyCCServer = ui::Button::create();
    m_use3rdPartyCCServer->setBordered(false);
    m_use3rdPartyCCServer->setButtonType(ui::ButtonType::MomentaryChange);
    ui::TextAttributes attributes;
    attributes.foregroundColor = typingWndRgb(46, 140, 255);
    attributes.font = ui::Font::systemFontOfSize(13);
    ui::ParagraphStyle centred;
    centred.setAlignment(ui::TextAlignment::Center);
    attributes.paragraphStyle = centred;
    m_use3rdPartyCCServer->setAttributedTitle(
        ui::AttributedString(VPBundleHelper::localizedString("Use a 3rd party CC service"), attributes));
    // The button has to take its natural size before it can be centred. In a 400 x 354 area, a
    // button of 180 x 20 would land at x = (400 - 180) / 2 = 110 and y = 354 - 8 - 20 = 326.
    m_use3rdPartyCCServer->sizeToFit();
    ui::bindAction(m_use3rdPartyCCServer, self<VPCloseCaptionWindowController>(), &VPCloseCaptionWindowController::onCopyUrl,
                   "onCopyUrl:");
    const ui::Rect area = m_ccView->frame();
    const ui::Size size = m_use3rdPartyCCServer->frame().size;
    m_use3rdPartyCCServer->setFrame(
        ui::Rect((area.size.width - size.width) / 2, area.size.height - 8 - size.height, size.width, size.height));
    // Flexible margins on both sides keep the link centred as the window widens, and the flexible
    // lower margin keeps it at the top.
    m_use3rdPartyCCServer->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin |
                                               ui::Autoresizing::MinYMargin);
    // layoutNoticeStrip() shows the link when a captioning service is available and neither a
    // notice nor the copied note takes its place.
    m_use3rdPartyCCServer->setHidden(true);
    m_ccView->addSubview(m_use3rdPartyCCServer);
}

bool VPCloseCaptionWindowController::canEditCC() const
{
    // The role is looked up afresh on each call, so a change takes effect at the next updateUI().
    // With no user helper or no own user the answer is false, and the input area is hidden.
    auto* users = VMUserHelper::sharedHelper();
    auto* me = users ? users->getMySelf() : nullptr;
    return me && me->IsCCEditor();
}

void VPCloseCaptionWindowController::updateCanSaveCCFeature()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing helper counts as no permission, so the history cannot be selected then.
    if (m_textView)
        m_textView->setSelectable(helper && helper->isCanSaveClosedCaption());
}

bool VPCloseCaptionWindowController::isWindowVisible()
{
    // The loaded test comes first, so that merely asking does not make the window.
    return isWindowLoaded() && window()->isVisible();
}

void VPCloseCaptionWindowController::showWindow()
{
    ui::WindowController::showWindow();
    // The refresh follows the base call, so the toolbar is updated after the window has been
    // shown; close() keeps the same order.
    typingWndRefreshCaptionButton();
}

void VPCloseCaptionWindowController::close()
{
    ui::WindowController::close();
    typingWndRefreshCaptionButton();
}

void VPCloseCaptionWindowController::windowDidBecomeMain(ui::Window& shown)
{
    // Puts the typist straight into the input box whenever the window becomes main.
    if (m_inputTextView)
        shown.makeFirstResponder(m_inputTextView);
}

ui::Size VPCloseCaptionWindowController::windowWillResize(ui::Window&, ui::Size proposed)
{
    // Width and height are limited separately: a proposed 300 x 500 becomes 400 x 500.
    return { std::max(proposed.width, kTypingWndMinimumSize.width), std::max(proposed.height, kTypingWndMinimumSize.height) };
}

// The divider stays between 192 and 48 points above the split view's lower edge.
double VPCloseCaptionWindowController::constrainMinCoordinate(ui::SplitView& split, double, long)
{
    // The position is measured from the top. In a split view 435 points high the divider can move
    // from 243 to 387, and its starting place of 354 lies in between. The proposed limit is
    // ignored.
    return split.frame().size.height - 192;
}

double VPCloseCaptionWindowController::constrainMaxCoordinate(ui::SplitView& split, double, long)
{
    return split.frame().size.height - 48;
}

bool VPCloseCaptionWindowController::shouldAdjustSizeOfSubview(ui::SplitView&, ui::View& view)
{
    // Refusing the input view makes the caption area take up the change when the window is
    // resized, while the input keeps its height.
    return &view != m_inputView.get();
}

void VPCloseCaptionWindowController::scheduleOnce(const char* key, double delay,
                                                  std::function<void(VPCloseCaptionWindowController&)> action)
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Cancelling first makes a repeated request restart the wait: with a delay of 10 seconds,
    // calls at 0 and 6 seconds run the action once, at 16. Requests under other keys are
    // untouched. The class has several bases, so the cast settles which address stands for the
    // target.
    loop->cancelPerforms(static_cast<const base::Object*>(this), key, base::Value());
    auto weak = weakSelf<VPCloseCaptionWindowController>();
    // The closure holds the controller weakly, so a waiting action neither keeps it alive nor runs
    // after it is gone.
    loop->performAfterDelay(std::weak_ptr<const void>(shared_from_this()), key, base::Value(), delay, [weak, action] {
        if (auto controller = weak.lock())
            action(*controller);
    });
}

void VPCloseCaptionWindowController::cleanUp()
{
    // This comes before the views are taken apart: a hide or copied-note action running later
    // would reach updateUI(), whose strip layout uses the link button without a null test.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
    if (m_use3rdPartyCCServer) {
        m_use3rdPartyCCServer->removeFromSuperview();
        m_use3rdPartyCCServer = nullptr;
    }
    if (m_saveToolbar)
        m_saveToolbar->cleanUp();
    if (m_ccView)
        m_ccView->cleanUp();
    m_paragraphStyle = ui::ParagraphStyle();
}
