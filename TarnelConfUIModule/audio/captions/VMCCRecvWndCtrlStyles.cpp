/*
 * Sizes and lays out the caption viewer in its three styles: a short notice, the latest line, and
 * the scrolling history. Control runs in two stages: updateUiWithDisplayStyle stores the style and
 * sets the window's frame, and windowDidResize then places the subviews for the stored style and
 * centres the window again. The latest line and the history share one scroll view, whose document
 * view is swapped by the layout methods. updateUI chooses the style from the age of the last line,
 * but leaves an open history alone.
 */
#include <algorithm>
#include <cmath>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VMCCRecvViews.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "audio/captions/VMCCSaveToolBar.h"
#include "core/VPConfHelper.h"
#include "core/VMStringUtil.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// Style 1 widths: the window follows the longest line between 100 and 400.
constexpr double kViewerStyleNarrowLine = 100;
constexpr double kViewerStyleWideLine = 400;
// Limits for the measured text, not the window: with the 33 points added below, a latest-line
// window is between 53 and 383 high.
constexpr double kViewerStyleMinTextHeight = 20;
constexpr double kViewerStyleMaxTextHeight = 350;
// Above and below the latest line: 19 + 10 + 4.
constexpr double kViewerStyleLatestLineChrome = 33;
constexpr ui::Size kViewerStyleNoticeSize { 350, 50 };
constexpr ui::Size kViewerStyleHistorySize { 500, 350 };

bool viewerStyleIsLineBreak(char16_t unit) { return unit == u'\n' || unit == u'\r' || unit == 0x2028 || unit == 0x2029; }

// The first longest piece between line breaks; the whole text when all are empty.
std::u16string viewerStyleLongestLine(const std::u16string& text)
{
    std::u16string longest;
    size_t start = 0;
    // Runs one step past the last character so that the final piece, which has no break after it,
    // is compared too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !viewerStyleIsLineBreak(text[i]))
            continue;
        if (i - start > longest.size())
            longest = text.substr(start, i - start);
        start = i + 1;
    }
    return longest.empty() ? text : longest;
}

} // namespace

// Measures the longest line alone, at the height of one line, so a text of several lines does not
// count as the sum of their widths. The descender's absolute value is used because fonts commonly
// report it as negative.
double VMCCRecvWndCtrl::textWidth(const std::string& text) const
{
    if (text.empty())
        return 0;
    const std::string line = base::utf16ToUtf8(viewerStyleLongestLine(base::utf8ToUtf16(text)));
    auto font = ui::Font::systemFontOfSize(m_fontSize);
    const double lineHeight = std::ceil(font->ascender() + std::abs(font->descender()) + font->leading());
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.paragraphStyle = m_singleParagraphStyle;
    return VMStringUtil::widthForHeight(lineHeight, ui::AttributedString(line, attributes));
}

void VMCCRecvWndCtrl::updateUiWithDisplayStyle(int style)
{
    // Stored before the frame changes, because windowDidResize picks its layout from this field.
    // Asking for the latest line while none is held ends in applyNoticeStyle, which replaces the
    // value with kNotice.
    m_curDisplayType = style;
    const bool noLine = !m_singleLineTextView || m_singleLineTextView->textStorage()->length() == 0;
    if (style == kNotice || (style == kLatestLine && noLine))
        applyNoticeStyle();
    else if (style == kLatestLine)
        applyLatestLineStyle();
    else if (style == kHistory)
        applyHistoryStyle();
    updateShowHideCCBtn();
}

void VMCCRecvWndCtrl::applyNoticeStyle()
{
    auto shown = window();
    if (!shown)
        return;
    shown->setFrame(ui::Rect(shown->frame().origin, kViewerStyleNoticeSize), true);
    if (m_titleLabel)
        m_titleLabel->setHidden(false);
    if (m_scrollView)
        m_scrollView->setHidden(true);
    if (m_saveCCTipBar)
        m_saveCCTipBar->setHidden(true);
    m_curDisplayType = kNotice;
}

// Reached only when updateUiWithDisplayStyle has found text in m_singleLineTextView, which is why
// that view is used here without a test.
void VMCCRecvWndCtrl::applyLatestLineStyle()
{
    auto shown = window();
    if (!shown || !m_scrollView)
        return;
    m_titleLabel->setHidden(true);
    if (m_saveCCTipBar)
        m_saveCCTipBar->setHidden(true);
    m_scrollView->setHidden(false);
    const double currentWidth = shown->frame().size.width;
    const ui::Rect scroll = m_scrollView->bounds();
    if (m_singleLineTextView->frame().size.width != currentWidth - 30)
        m_singleLineTextView->setFrame(ui::Rect(scroll.origin.x + 5, scroll.origin.y, currentWidth - 30, scroll.size.height));
    const double width = textWidth(m_singleLineTextView->string());
    // The window width follows the text without a jump at either limit: a 60 wide line gives 200,
    // 250 gives 350, and 450 gives 500. At exactly 100 and 400 the sum already equals the fixed
    // widths.
    double windowWidth = width + 100;
    if (width < kViewerStyleNarrowLine)
        windowWidth = 200;
    else if (width > kViewerStyleWideLine)
        windowWidth = 500;
    // The 30 points are the same side margins that layoutLatestLine takes off, so the height is
    // measured at the width the text will really have.
    const double text = windowWidth - 30;
    const double height = std::clamp(
        VMStringUtil::heightForWidth(text, m_singleLineTextView->textStorage()->attributedString()), kViewerStyleMinTextHeight,
        kViewerStyleMaxTextHeight);
    // Text 18 high is raised to 20 and gives a window 53 high. The origin is kept here; centring
    // for the new width is left to updatePosition.
    shown->setFrame(ui::Rect(shown->frame().origin, { windowWidth, height + kViewerStyleLatestLineChrome }), true);
}

void VMCCRecvWndCtrl::applyHistoryStyle()
{
    auto shown = window();
    if (!shown || !m_scrollView)
        return;
    m_titleLabel->setHidden(true);
    m_scrollView->setHidden(false);
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without a conference helper, saving counts as not allowed and the bar stays hidden.
    if (m_saveCCTipBar)
        m_saveCCTipBar->setHidden(!(helper && helper->isCanSaveClosedCaption()));
    ui::Point origin = shown->frame().origin;
    // The history is taller than the other styles, so a window whose bottom lies below 0 is
    // lifted: y of -40 becomes 0.
    origin.y = std::max(origin.y, 0.0);
    shown->setFrame(ui::Rect(origin, kViewerStyleHistorySize), true);
}

// History is left only through its button, never by a refresh. In the other styles a line at least
// kAutoHideSeconds old counts as gone and the notice replaces it.
void VMCCRecvWndCtrl::updateUI()
{
    int style = kHistory;
    if (m_curDisplayType != kHistory) {
        const bool noLine = !m_singleLineTextView || m_singleLineTextView->textStorage()->length() == 0;
        style = noLine || lastLineAge() >= kAutoHideSeconds ? kNotice : kLatestLine;
    }
    updateUiWithDisplayStyle(style);
    updatePosition();
}

void VMCCRecvWndCtrl::windowDidResize(ui::Window& resized)
{
    if (!m_contentView)
        return;
    const ui::Rect content = m_contentView->frame();
    if (m_showHideCCHistoryButton) {
        const ui::Size side = m_showHideCCHistoryButton->frame().size;
        // Keeps the button in the upper right corner, 8 points from the side and 4 from the top: a
        // 24 point square in a 500 by 350 content goes to (468, 322).
        m_showHideCCHistoryButton->setFrame(
            ui::Rect(content.size.width - 8 - side.width, content.size.height - 4 - side.height, side.width, side.height));
        // The button may have moved away from under the pointer, so the hover look is dropped.
        m_showHideCCHistoryButton->setHovered(false);
    }
    const ui::Size size = resized.frame().size;
    if (m_titleLabel && !m_titleLabel->isHidden())
        m_titleLabel->setFrame(ui::Rect(20, 10, size.width - 40, 25));
    if (m_curDisplayType == kHistory)
        layoutHistory(ui::Rect({}, size));
    else if (m_curDisplayType == kLatestLine)
        layoutLatestLine(ui::Rect({}, size));
    updateShowHideCCBtn();
    // A resize keeps the window's origin, so growing from 200 to 500 would leave it 150 points off
    // centre without this call.
    updatePosition();
}

void VMCCRecvWndCtrl::layoutHistory(const ui::Rect& window)
{
    if (!m_scrollView || !m_textView)
        return;
    // At 500 by 350 this is 480 by 300, leaving 30 points below the text and 20 above it.
    m_scrollView->setFrame(ui::Rect(10, 30, window.size.width - 20, window.size.height - 50));
    m_textView->setFrame(m_scrollView->bounds());
    m_scrollView->setDocumentView(m_textView);
    m_scrollView->setScrollingDisabled(false);
    m_scrollView->setHasVerticalScroller(true);
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() > 6)
        m_scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    // Opens at the newest captions, with an empty selection after the last character.
    m_textView->scrollToEndOfDocument();
    m_textView->setSelectedRange({ m_textView->textStorage()->length(), 0 });
    updateToolbarVisible();
}

void VMCCRecvWndCtrl::layoutLatestLine(const ui::Rect& window)
{
    if (!m_scrollView || !m_singleLineTextView)
        return;
    // Four less than the 33 points added to the text height, so a window 53 high gives a scroll
    // view of 24 for text measured at 20.
    const double height = window.size.height - 29;
    m_scrollView->setFrame(ui::Rect(10, 10, window.size.width - 20, height));
    m_singleLineTextView->setFrame(ui::Rect(15, 10, window.size.width - 30, height));
    m_scrollView->setDocumentView(m_singleLineTextView);
    // It is the window's height that is compared here, so scrolling starts once the text measures
    // 317 (317 + 33 = 350).
    const bool scrolls = window.size.height >= kViewerStyleMaxTextHeight;
    m_scrollView->setScrollingDisabled(!scrolls);
    m_scrollView->setHasVerticalScroller(scrolls);
    m_singleLineTextView->scrollToBeginningOfDocument();
}

// In history the button is always shown, as it is the way back; in the other styles it appears
// only while the mouse is over the viewer. The window's shadow is computed again because its
// contents have changed.
void VMCCRecvWndCtrl::updateShowHideCCBtn()
{
    if (!m_showHideCCHistoryButton)
        return;
    const bool history = m_curDisplayType == kHistory;
    m_showHideCCHistoryButton->setHidden(!history && !m_isMouseOnWnd);
    m_showHideCCHistoryButton->update2ExtendMode(!history);
    m_showHideCCHistoryButton->setToolTip(VPBundleHelper::localizedString(history ? "Hide history" : "Show history"));
    if (auto shown = window())
        shown->invalidateShadow();
}

void VMCCRecvWndCtrl::showHideCCHistoryBtnClicked()
{
    if (m_curDisplayType == kHistory) {
        updateUiWithDisplayStyle(kLatestLine);
        // The countdown keeps renewing itself in history and could be about to end, so leaving
        // history starts a full one.
        scheduleOneTime2HideCCWnd();
    } else {
        updateUiWithDisplayStyle(kHistory);
    }
}
