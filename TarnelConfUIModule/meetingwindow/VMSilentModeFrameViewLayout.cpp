// The three layouts of the waiting-room screen. Every origin and size is
// rounded up to a whole number when it is set; y grows upwards.
#include "meetingwindow/VMSilentModeFrameView.h"

#include <algorithm>
#include <cmath>

#include "ui/TextMeasurer.h"

namespace {

void setFrameRoundedUp(ui::View& view, double x, double y, double width, double height)
{
    view.setFrame(ui::Rect(std::ceil(x), std::ceil(y), std::ceil(width), std::ceil(height)));
}

void setOriginRoundedUp(ui::View& view, double x, double y)
{
    view.setFrameOrigin(ui::Point(std::ceil(x), std::ceil(y)));
}

// Measures the text as one unwrapped line, which decides whether the topic box can shrink to fit
// it.
double oneLineTextWidth(const ui::TextField& field)
{
    return ui::TextMeasurer::shared()->sizeOfString(field.stringValue(), field.font()).width;
}

// The logo's fixed width, as made.
constexpr double kLogoWidth = 60;

} // namespace

// Hidden views count too. The rule is made 73 high and the layouts only move it, so the result is
// at least 73 even when just the 60-high logo shows.
double VMSilentModeFrameView::getMaxHeigh() const
{
    return std::max({ m_logoView->frame().size.height, m_splitLine->frame().size.height, m_meetingTopic->frame().size.height });
}

void VMSilentModeFrameView::placeTestAudioButton(double y)
{
    const double width = m_testAudio->frame().size.width;
    setOriginRoundedUp(*m_testAudio, (bounds().size.width - width) / 2, y);
}

void VMSilentModeFrameView::applyRowVisibility()
{
    const bool logoShown = !m_logoView->isHidden();
    const bool topicShown = !m_meetingTopic->isHidden();
    // The rule separates logo and topic, so it shows only when both do. A topic on its own is
    // centred instead.
    m_splitLine->setHidden(!(logoShown && topicShown));
    m_meetingTopic->setAlignment(!logoShown && topicShown ? ui::TextAlignment::Center : ui::TextAlignment::Left);
}

double VMSilentModeFrameView::rowStartSizingTopic()
{
    const double width = bounds().size.width;
    double x = (width - kDefaultLayoutTopicWidth) / 2;
    if (m_meetingTopic->isHidden())
        return x;
    const double textWidth = oneLineTextWidth(*m_meetingTopic);
    if (textWidth < kSimpleLayoutTopicWidth) {
        const double box = textWidth + 20;
        m_meetingTopic->setFrameSize(ui::Size(std::ceil(box), 73));
        // The 60 stands for the gaps of 30 on either side of the rule. With width 1000 and text
        // 200 wide, the box is 220 and the row starts at (1000 - 60 - 60 - 220) / 2 = 330.
        x = (width - m_logoView->frame().size.width - 60 - box) / 2;
    } else {
        // A longer topic wraps in a 400 box and x keeps the full-row start: 60 + 30 + 2 + 30 + 400
        // is 522, so in 1000 it begins at 239.
        m_meetingTopic->setFrameSize(ui::Size(kSimpleLayoutTopicWidth, 73));
    }
    return x;
}

void VMSilentModeFrameView::placeLogo(double y, double& x)
{
    if (m_logoView->isHidden())
        return;
    if (m_meetingTopic->isHidden()) {
        setOriginRoundedUp(*m_logoView, (bounds().size.width - m_logoView->frame().size.width) / 2, y);
        return;
    }
    setOriginRoundedUp(*m_logoView, x, y);
    // Moves x past the logo and its gap, so the caller can place the rule or topic next.
    x += m_logoView->frame().size.width + 30;
}

void VMSilentModeFrameView::simpleLayoutWithoutDescriptView()
{
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    applyRowVisibility();
    // The row is centred 15 above the middle. At height 600 that is 315: the logo's bottom edge is
    // at 285, and the 73-high rule's is at 278.5, rounded up to 279.
    const double centreY = height / 2 + 15;
    double x = rowStartSizingTopic();
    placeLogo(centreY - m_logoView->frame().size.height / 2, x);
    if (!m_splitLine->isHidden()) {
        setOriginRoundedUp(*m_splitLine, x, centreY - m_splitLine->frame().size.height / 2);
        x += m_splitLine->frame().size.width + 30;
    }
    if (!m_meetingTopic->isHidden()) {
        const double topicHeight = m_meetingTopic->frame().size.height;
        // Adding 30, half the logo's height, centres the topic on the logo. Without a logo the
        // topic takes the full 522 width instead of the box sized earlier.
        if (!m_logoView->isHidden())
            setOriginRoundedUp(*m_meetingTopic, x, m_logoView->frame().origin.y + 30 - topicHeight / 2);
        else
            setFrameRoundedUp(*m_meetingTopic, (width - kDefaultLayoutTopicWidth) / 2, centreY - topicHeight / 2,
                              kDefaultLayoutTopicWidth, topicHeight);
    }
    // Placed after the topic is sized, because getMaxHeigh() reads its height. At height 600 with
    // a 73-high row, the title sits at 300 + 119 + 36.5, rounded up to 456.
    setFrameRoundedUp(*m_meetingTitle, 147, height / 2 + 119 + getMaxHeigh() / 2, width - 294, m_meetingTitle->frame().size.height);
    placeTestAudioButton(30);
}

// Stacks upwards from the description: then the row, then the title, with the whole block centred
// and raised by 15. At height 600 with text 80 high, the description is 100, the total is 39 + 68
// + 131 + 100 = 338 and y starts at 146.
void VMSilentModeFrameView::simpleLayoutWithDesriptView()
{
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    applyRowVisibility();
    const ui::Size text = ui::TextMeasurer::shared()->sizeOfString(m_descriptTextView->textStorage()->attributedString());
    // Capped at a third of the height; text beyond that scrolls.
    const double shownHeight = std::min(height / 3, text.height + 20);
    const bool rowShown = !m_logoView->isHidden() || !m_meetingTopic->isHidden() || !m_splitLine->isHidden();
    const double total = m_meetingTitle->frame().size.height + 68 + (rowShown ? getMaxHeigh() + 58 : 0) + shownHeight;
    double y = (height - total) / 2 + 15;
    double x = rowStartSizingTopic();
    const double descriptionWidth = std::min(0.6 * width, text.width + 20);
    setFrameRoundedUp(*m_descriptScrollView, (width - descriptionWidth) / 2, y, descriptionWidth, shownHeight);
    y += shownHeight;
    // The logo sits 5 higher than the rule, at 63 against 58, to bring the 60-high logo close to
    // the middle of the 73-high rule.
    placeLogo(y + 63, x);
    if (!m_splitLine->isHidden()) {
        setOriginRoundedUp(*m_splitLine, x, y + 58);
        x += m_splitLine->frame().size.width + 30;
    }
    if (!m_meetingTopic->isHidden()) {
        const double topicHeight = m_meetingTopic->frame().size.height;
        if (!m_logoView->isHidden())
            setOriginRoundedUp(*m_meetingTopic, x, m_logoView->frame().origin.y + 30 - topicHeight / 2);
        else
            setFrameRoundedUp(*m_meetingTopic, (width - kDefaultLayoutTopicWidth) / 2, y + 58, kDefaultLayoutTopicWidth, topicHeight);
    }
    // 199 is the 58 gap, a 73-high row and the 68 gap below the title, the same parts that total
    // adds up.
    y += 199;
    setFrameRoundedUp(*m_meetingTitle, 148, y, width - 296, m_meetingTitle->frame().size.height);
    placeTestAudioButton(30);
}

void VMSilentModeFrameView::defaultLayout()
{
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // This layout overrides the flags set by updateUI(): no logo or rule, and the topic is shown
    // even when it is empty.
    m_logoView->setHidden(true);
    m_splitLine->setHidden(true);
    m_meetingTopic->setHidden(false);
    m_meetingTopic->setAlignment(ui::TextAlignment::Center);
    // Only the fitted height is used, as the width is replaced below.
    m_meetingTopic->sizeToFit();
    const double topicHeight = m_meetingTopic->frame().size.height;
    const double titleHeight = m_meetingTitle->frame().size.height;
    // At height 600 with a 39-high title and a 30-high topic, y is (600 - 132) / 2 + 35 = 269. The
    // title then goes above the topic at 269 + 30 + 63 = 362.
    double y = (height - (titleHeight + topicHeight + 63)) / 2 + 35;
    setFrameRoundedUp(*m_meetingTopic, 10, y, width - 20, topicHeight);
    y += topicHeight + 63;
    setFrameRoundedUp(*m_meetingTitle, 10, y, width - 20, titleHeight);
    placeTestAudioButton(33);
}
