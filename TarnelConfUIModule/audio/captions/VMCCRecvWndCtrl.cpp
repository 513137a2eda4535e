/*
 * Builds the caption viewer's window and feeds it text. Loading creates the window and its frame
 * views first, then initSubViews adds the text views, styles and save bar. Finished and realtime
 * text both pass through captionLine and replace the latest line, but only finished text is added
 * to the history and stamps the time. Each then goes to afterText, which opens the window or
 * restarts its countdown. The current display type, shared by most methods, decides whether new
 * text may change the layout, and cleanUp drops the text views so that later text is ignored.
 */
#include "audio/captions/VMCCRecvWndCtrl.h"

#include <cmath>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/CaptionText.h"
#include "audio/captions/VMCCRecvViews.h"
#include "audio/captions/VMCCSaveToolBar.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextContainer.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/BindAction.h"
#include "base/RunLoop.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

constexpr const char* kViewerFontSizeKey = "VelaClosedCaptionFontSize";
constexpr const char* kViewerNoticeTitle = "Closed caption is turned on";
constexpr double kViewerHistoryButtonSide = 12;
constexpr double kViewerSaveBarHeight = 40;

ui::ParagraphStyle viewerCaptionParagraphStyle(double paragraphSpacing, ui::TextAlignment alignment)
{
    ui::ParagraphStyle style;
    style.setLineSpacing(1);
    style.setParagraphSpacing(paragraphSpacing);
    style.setAlignment(alignment);
    return style;
}

// A caption text view: no background, read-only (its text comes white).
void viewerMakeCaptionView(ui::TextView& view)
{
    view.setDrawsBackground(false);
    view.setEditable(false);
}

} // namespace

std::shared_ptr<VMCCRecvWndCtrl> VMCCRecvWndCtrl::create()
{
    return std::shared_ptr<VMCCRecvWndCtrl>(new VMCCRecvWndCtrl());
}

// The window's own layout before the first display style: a notice-sized
// borderless panel with its content, title, scroll view and history button.
void VMCCRecvWndCtrl::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, 350, 50), ui::WindowStyle::Borderless);
    // The controller goes on using the window after a close, so closing must not release it.
    window->setReleasedWhenClosed(false);
    m_contentView = VPCCRecvView::create(ui::Rect(0, 0, 350, 50));
    window->setContentView(m_contentView);
    m_titleLabel = ui::TextField::labelWithString({});
    m_titleLabel->setFrame(ui::Rect(20, 10, 310, 25));
    m_contentView->addSubview(m_titleLabel);
    m_scrollView = VPCCScrollView::create(ui::Rect(10, 10, 330, 21));
    m_contentView->addSubview(m_scrollView);
    m_showHideCCHistoryButton = VMCCExtendBtn::create(ui::Rect(0, 0, kViewerHistoryButtonSide, kViewerHistoryButtonSide));
    ui::bindAction(m_showHideCCHistoryButton, self<VMCCRecvWndCtrl>(), &VMCCRecvWndCtrl::showHideCCHistoryBtnClicked,
                   "showHideCCHistoryBtnClicked:");
    m_contentView->addSubview(m_showHideCCHistoryButton);
    setWindow(window);
    window->setDelegate(self<VMCCRecvWndCtrl>());
}

void VMCCRecvWndCtrl::windowDidLoad()
{
    initSubViews();
}

void VMCCRecvWndCtrl::initSubViews()
{
    int32_t stored = kDefaultFontSize;
    // A failed lookup resets the size to the default, so nothing the call may have left in the
    // variable is used.
    if (auto* helper = VPConfHelper::sharedConfHelper(); !helper || !helper->getIntSettingValueForKey(kViewerFontSizeKey, &stored))
        stored = kDefaultFontSize;
    m_fontSize = stored;
    m_textFont = ui::Font::systemFontOfSize(m_fontSize);
    m_textColor = ui::Color::whiteColor();
    m_curDisplayType = kNotice;
    // Must come before addScrollTextView, which sets the frame of the history view without testing
    // it. It relies in turn on the scroll view made by loadWindow.
    makeTextViews();
    m_paragraphLeftStyle = viewerCaptionParagraphStyle(15, ui::TextAlignment::Left);
    m_singleParagraphStyle = viewerCaptionParagraphStyle(1, ui::TextAlignment::Center);
    auto shown = window();
    shown->setStyleMask(ui::WindowStyle::Borderless);
    // A clear, non-opaque window lets what lies behind show around the panel's rounded corners.
    shown->setBackgroundColor(ui::Color::clearColor());
    shown->setOpaque(false);
    // Adds the flag to the existing behaviour instead of replacing it.
    shown->setCollectionBehavior(shown->collectionBehavior() | ui::WindowCollectionBehavior::CanJoinAllSpaces);
    m_titleLabel->setStringValue(VPBundleHelper::localizedString(kViewerNoticeTitle));
    m_titleLabel->setFont(ui::Font::systemFontOfSize(16));
    m_titleLabel->setTextColor(m_textColor);
    const ui::Size content = m_contentView->frame().size;
    m_showHideCCHistoryButton->setImagePosition(ui::ImagePosition::ImageOnly);
    m_showHideCCHistoryButton->setHovered(false);
    // Keeps the button 8 from the right edge and 4 from the top. In the initial 350 by 50 content
    // that puts its origin at (330, 34).
    m_showHideCCHistoryButton->setFrame(ui::Rect(content.width - 8 - kViewerHistoryButtonSide,
                                                 content.height - 4 - kViewerHistoryButtonSide, kViewerHistoryButtonSide,
                                                 kViewerHistoryButtonSide));
    m_contentView->setTrackingDelegate(self<VMCCRecvWndCtrl>());
    addScrollTextView();
    updateUIWithFontSize(m_fontSize);
    makeSaveBar();
}

void VMCCRecvWndCtrl::makeTextViews()
{
    const ui::Rect bounds = m_scrollView->bounds();
    // Each view is made only once, so a repeated call keeps the text already shown.
    if (!m_singleLineTextView) {
        m_singleLineTextView = VPMouseEvtTextView::create(bounds);
        viewerMakeCaptionView(*m_singleLineTextView);
        m_singleLineTextView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
        // Unbounded height with a width that tracks the view makes long text wrap and the view
        // grow in height.
        m_singleLineTextView->textContainer()->setContainerSize({ bounds.size.width, ui::TextMeasurer::kUnbounded });
        m_singleLineTextView->textContainer()->setWidthTracksTextView(true);
        m_singleLineTextView->setVerticallyResizable(true);
    }
    if (!m_textView) {
        m_textView = VMChatTextView::create(bounds);
        viewerMakeCaptionView(*m_textView);
        // This layout manager paints selection backgrounds white, which matches the selected
        // background set below.
        m_textView->textContainer()->replaceLayoutManager(VMLayoutManager::create());
        ui::TextAttributes selected;
        selected.foregroundColor = ui::Color::colorWithDeviceRed(45 / 255.0, 140 / 255.0, 1, 1);
        selected.backgroundColor = ui::Color::whiteColor();
        m_textView->setSelectedTextAttributes(selected);
    }
}

void VMCCRecvWndCtrl::addScrollTextView()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without a helper the scroller style stays as it was.
    if (helper && helper->getSystemVersion() > 6)
        m_scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_scrollView->setDrawsBackground(false);
    m_scrollView->setBorderType(ui::BorderType::NoBorder);
    m_textView->setFrame(m_scrollView->bounds());
    m_textView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
}

void VMCCRecvWndCtrl::makeSaveBar()
{
    if (m_saveCCTipBar)
        return;
    m_saveCCTipBar = VMCCSaveToolBar::create(ui::Rect(0, 0, m_contentView->frame().size.width, kViewerSaveBarHeight));
    m_saveCCTipBar->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_contentView->addSubview(m_saveCCTipBar);
    // Stays hidden until updateToolbarVisible finds a reason to show it. The corner radius below
    // equals that of the panel, so the bar follows its bottom edge.
    m_saveCCTipBar->setHidden(true);
    m_saveCCTipBar->setBottomCornerRadius(5);
}

ui::TextAttributes VMCCRecvWndCtrl::captionAttributes(const ui::ParagraphStyle& style) const
{
    ui::TextAttributes attributes;
    // Built from the current size at each call, so new lines follow a font change; text already
    // stored is changed by updateUIWithFontSize.
    attributes.font = ui::Font::systemFontOfSize(m_fontSize);
    attributes.foregroundColor = m_textColor;
    attributes.paragraphStyle = style;
    return attributes;
}

// Any use loads the window; a finished line also pins it in place.
bool VMCCRecvWndCtrl::loadForText()
{
    // Read before window() is called, because that call may load the window. The setting below is
    // then applied only by the call that caused the loading.
    const bool wasLoaded = isWindowLoaded();
    auto shown = window();
    if (!wasLoaded && shown)
        shown->setMovableByWindowBackground(false);
    return shown && m_textView && m_singleLineTextView;
}

void VMCCRecvWndCtrl::onReceive(const std::string& text, const std::optional<std::string>&)
{
    if (!loadForText())
        return;
    // The same line goes to both views: it replaces the latest line, centred, and is appended to
    // the history, left-aligned with wider paragraph spacing.
    const std::string line = captions::captionLine(text);
    m_singleLineTextView->textStorage()->setAttributedString(
        ui::AttributedString(line, captionAttributes(m_singleParagraphStyle)));
    m_textView->appendAttributedString(ui::AttributedString(line, captionAttributes(m_paragraphLeftStyle)));
    m_textView->scrollToEndOfDocument();
    // Someone reading the history is not thrown back to the latest line; the new text just joins
    // the end.
    if (m_curDisplayType != kHistory)
        updateUiWithDisplayStyle(kLatestLine);
    // Stamped before afterText, which may start the hide countdown, so the countdown never begins
    // with the time of the previous line.
    if (auto* loop = base::RunLoop::main())
        m_lastedCCRecvDate = loop->now();
    afterText();
}

void VMCCRecvWndCtrl::onReceiveRealtimeContent(const std::string& text)
{
    // Unlike a finished line, realtime text does not load the window. It also leaves the history
    // and the time stamp alone, since the text may still change.
    if (!isWindowLoaded() || !m_singleLineTextView)
        return;
    m_singleLineTextView->textStorage()->setAttributedString(
        ui::AttributedString(captions::captionLine(text), captionAttributes(m_singleParagraphStyle)));
    if (m_curDisplayType != kHistory)
        updateUiWithDisplayStyle(kLatestLine);
    afterText();
}

// Opens the viewer when it is turned on, or restarts its countdown.
void VMCCRecvWndCtrl::afterText()
{
    if (!isWindowVisible()) {
        auto manager = managers::closedCaptionMgr();
        // With the viewer turned off, the text has still been stored but no window opens.
        if (manager && manager->isCCRecvTurnOn())
            manager->openCCWindow();
    } else {
        scheduleOneTime2HideCCWnd();
    }
    updateToolbarVisible();
}

void VMCCRecvWndCtrl::updateUIWithFontSize(int size)
{
    auto ui = managers::uiMgr();
    // A size that arrives before the meeting is ready or the window is loaded is dropped, and
    // m_fontSize keeps its old value.
    if (!ui || !ui->isConfReady() || !isWindowLoaded())
        return;
    m_fontSize = size;
    m_textFont = ui::Font::systemFontOfSize(size);
    for (ui::TextView* view : { static_cast<ui::TextView*>(m_textView.get()), static_cast<ui::TextView*>(m_singleLineTextView.get()) }) {
        // Empty storage has no range to restyle; its first text gets the size from
        // captionAttributes.
        if (!view || view->textStorage()->length() == 0)
            continue;
        ui::TextAttributes font;
        font.font = m_textFont;
        // Only the font is set here, so colour and paragraph style stay as they were.
        view->textStorage()->addAttributes(font, { 0, view->textStorage()->length() });
    }
    // The notice and latest line are laid out again because their text has changed size. The
    // history keeps its layout.
    if (m_curDisplayType != kHistory)
        updateUiWithDisplayStyle(m_curDisplayType);
}

void VMCCRecvWndCtrl::updateCanSaveCCFeature()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing helper counts as no permission, so captions cannot be selected.
    // updateToolbarVisible applies the same test to the save bar.
    const bool canSave = helper && helper->isCanSaveClosedCaption();
    if (m_textView)
        m_textView->setSelectable(canSave);
    if (m_singleLineTextView)
        m_singleLineTextView->setSelectable(canSave);
}

bool VMCCRecvWndCtrl::isHistoryEmpty() const
{
    // A history view dropped by cleanUp counts as empty.
    return !m_textView || m_textView->textStorage()->length() == 0;
}

void VMCCRecvWndCtrl::updateToolbarVisible()
{
    if (!m_saveCCTipBar)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool canSave = helper && helper->isCanSaveClosedCaption();
    // All three conditions must hold: an empty history hides the bar even when saving is allowed,
    // and so does any other display type.
    m_saveCCTipBar->setHidden(!(m_curDisplayType == kHistory && !isHistoryEmpty() && canSave));
}

void VMCCRecvWndCtrl::mouseEnteredView(ui::View&)
{
    // Set before the refresh, so that code run by it already sees the new state.
    m_isMouseOnWnd = true;
    updateShowHideCCBtn();
}

void VMCCRecvWndCtrl::mouseExitedView(ui::View&)
{
    m_isMouseOnWnd = false;
    updateShowHideCCBtn();
}

void VMCCRecvWndCtrl::mouseUp(const ui::Event&)
{
    // A click only leads into the history; once there it changes nothing.
    if (m_curDisplayType == kNotice || m_curDisplayType == kLatestLine)
        updateUiWithDisplayStyle(kHistory);
}

void VMCCRecvWndCtrl::cleanUp()
{
    // Delayed calls are cancelled first, so that none fires on a controller whose views have been
    // taken down.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
    if (m_saveCCTipBar) {
        m_saveCCTipBar->removeFromSuperview();
        m_saveCCTipBar->cleanUp();
        m_saveCCTipBar = nullptr;
    }
    if (m_contentView)
        m_contentView->cleanUp();
    if (m_showHideCCHistoryButton) {
        // An empty action unbinds the button from showHideCCHistoryBtnClicked.
        m_showHideCCHistoryButton->setTargetAction(ui::Control::Action());
        m_showHideCCHistoryButton->cleanUp();
    }
    // These null pointers are what loadForText and onReceiveRealtimeContent test, so text arriving
    // after this point is ignored.
    m_textView = nullptr;
    m_singleLineTextView = nullptr;
    m_lastedCCRecvDate.reset();
}
