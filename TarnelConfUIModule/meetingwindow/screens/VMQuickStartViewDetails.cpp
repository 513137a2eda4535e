// The meeting's details drawn on the quick-start screen, bottom row first:
// participant ID, the copy row (or the breakout room), invitation URL, host
// name and topic; and what assistive technology reads of them.
#include "meetingwindow/screens/VMQuickStartView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/screens/VMQuickStartButton.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kDetailRowPitch = 30;
// Equal to the label width, so a value starts exactly where its label's rectangle ends.
constexpr double kDetailValueOffset = 180;
constexpr double kDetailLabelWidth = 180;

std::string detailText(std::string_view key) { return VPBundleHelper::localizedString(key); }

VPConfHelper* detailQueries() { return VPConfHelper::sharedConfHelper(); }

// Takes the query as a member pointer so that drawing and the spoken text treat gaps alike:
// without a helper or a value the text is empty and the label stands alone.
std::string meetingText(std::optional<std::string> (VPConfHelper::*query)() const)
{
    auto* helper = detailQueries();
    return helper ? (helper->*query)().value_or("") : "";
}

std::string myAttendeeID()
{
    auto* helper = detailQueries();
    return std::to_string(helper ? helper->getMyAttendeeID() : 0);
}

// The breakout room's name, or nothing when the user is not in one.
std::optional<std::string> breakoutMeetingName()
{
    auto breakout = managers::BOMgr();
    // An empty result also tells drawInfoText to show the copy row and the invitation URL in place
    // of the room.
    if (!breakout || !breakout->isBOSession())
        return std::nullopt;
    return breakout->getMeetingName().value_or("null");
}

} // namespace

ui::Point VMQuickStartView::getBaseInfoPoint() const
{
    auto audio = buttonWithTag(JoinAudio);
    if (!audio)
        return ui::Point(38, 40);
    // The point lies 38 right of the audio button's left edge and 40 above its top. A 180 by 180
    // button at (180, 140) gives (218, 360). The details therefore move with the button row.
    const ui::Rect frame = audio->frame();
    return ui::Point(frame.origin.x + 38, frame.origin.y + frame.size.height + 40);
}

ui::Point VMQuickStartView::getUpTitlePoint(ui::Point point, int rows) { return ui::Point(point.x, point.y + rows * kDetailRowPitch); }

ui::Point VMQuickStartView::getContentInfoPoint(ui::Point labelPoint) { return ui::Point(labelPoint.x + kDetailValueOffset, labelPoint.y); }

double VMQuickStartView::labelLineHeight() const
{
    return ui::TextMeasurer::shared()->sizeOfString(detailText("Participant ID:"), m_titleAttributes.font).height;
}

void VMQuickStartView::drawLabel(const std::string& key, ui::Point point, double lines)
{
    const double line = labelLineHeight();
    // A taller label keeps its top level with a one-line label.
    const double bottom = point.y - (lines - 1) * line;
    drawStringInRect(detailText(key), ui::Rect(point.x, bottom, kDetailLabelWidth, lines * line), &m_titleAttributes);
}

void VMQuickStartView::drawValue(const std::string& text, ui::Point labelPoint, const ui::TextAttributes& attributes)
{
    const ui::Point at = getContentInfoPoint(labelPoint);
    // The rectangle is exactly as large as the measured text, so a long value is not held to a
    // column width.
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(text, attributes.font);
    drawStringInRect(text, ui::Rect(at, size), &attributes);
}

void VMQuickStartView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The background has to be filled before the text, which would otherwise be painted over.
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    drawInfoText();
}

void VMQuickStartView::drawInfoText()
{
    // Rows climb by 30. From a base of 360 the ID is at 360, the copy row at 390, the URL at 420,
    // the host at 450 and the topic at 480. In a breakout session the room takes 390, and host and
    // topic drop to 420 and 450.
    ui::Point row = getBaseInfoPoint();
    drawLabel("Participant ID:", row);
    drawValue(myAttendeeID(), row, m_contentAttributes);
    row = getUpTitlePoint(row);
    if (const auto room = breakoutMeetingName()) {
        drawLabel("Breakout Rooms", row);
        drawValue(*room, row, m_contentAttributes);
    } else {
        if (m_showCopyURLTip) {
            std::string tip(1, '(');
            tip += detailText("LN_Invitation_CopiedToClipboard_21232");
            tip += ')';
            drawValue(tip, row, m_tipCopyURLAttributes);
        }
        // The step is taken with or without the note, so the rows above do not jump when it comes
        // and goes; without it the space belongs to the copy button.
        row = getUpTitlePoint(row);
        drawLabel("Invitation URL:", row, 2);
        drawValue(meetingText(&VPConfHelper::getJoinMeetingURL), row, m_contentAttributes);
    }
    row = getUpTitlePoint(row);
    drawLabel("Host Name:", row);
    drawValue(meetingText(&VPConfHelper::getMeetingHostName), row, m_contentAttributes);
    row = getUpTitlePoint(row);
    drawLabel("Meeting Topic:", row);
    drawValue(meetingText(&VPConfHelper::getMeetingTopic), row, m_contentAttributes);
}

std::string VMQuickStartView::accessibilityValue() const
{
    // Read from the top row down, the reverse of the drawing order, and built from the same
    // queries so that both give the same values.
    return detailText("Meeting Topic:") + " " + meetingText(&VPConfHelper::getMeetingTopic) + "," + detailText("Host Name:") + " "
        + meetingText(&VPConfHelper::getMeetingHostName) + "," + detailText("Invitation URL:") + " "
        + meetingText(&VPConfHelper::getJoinMeetingURL) + "," + detailText("Participant ID:") + " " + myAttendeeID();
}
