#include "VCommonUI/VMPTIMInMeetingHeaderCell.h"

#include <atomic>

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/DateFormatter.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

// One switch for every header of the process, read while drawing.
std::atomic<bool> g_showingDateTime { false };

constexpr double kFontSize = 12;
constexpr double kGreyLevel = 120 / 255.0;
// The addressing of a message (as the chat's records give it).
constexpr int32_t kToAllPanelists = 1;
constexpr int32_t kToOneAndAllPanelists = 2;
constexpr int32_t kPrivately = 3;

std::string word(std::string_view key)
{
    return VPBundleHelper::localizedString(key);
}

double widthOf(const std::string& text)
{
    return ui::TextMeasurer::shared()->sizeOfString(text, ui::Font::systemFontOfSize(kFontSize)).width;
}

} // namespace

bool VMPTIMInMeetingHeaderCell::showingDateTime()
{
    return g_showingDateTime.load(std::memory_order_relaxed);
}

void VMPTIMInMeetingHeaderCell::setShowingDateTime(bool showing)
{
    g_showingDateTime.store(showing, std::memory_order_relaxed);
}

std::shared_ptr<VMPTIMInMeetingHeaderCell> VMPTIMInMeetingHeaderCell::create(
    Values values, std::weak_ptr<VMPTIMInMeetingHeaderCellDelegate> delegate)
{
    return std::shared_ptr<VMPTIMInMeetingHeaderCell>(new VMPTIMInMeetingHeaderCell(std::move(values), std::move(delegate)));
}

VMPTIMInMeetingHeaderCell::VMPTIMInMeetingHeaderCell(Values values, std::weak_ptr<VMPTIMInMeetingHeaderCellDelegate> delegate)
    : ui::TextAttachmentCell(nullptr)
    , m_values(std::move(values))
    , m_delegate(std::move(delegate))
{
    measureAreas();
}

// The sender, "to", the receiver ("Everyone", "All Panelists", "Me" or a
// name) and the marks of private and copied messages.
std::string VMPTIMInMeetingHeaderCell::headerText() const
{
    const auto& v = m_values;
    std::string text = (v.isSelfSend ? word("Me") : v.sendName) + " " + word("to") + " ";
    if (v.style == kToAllPanelists)
        return text + word("All Panelists");
    if (v.style == kToOneAndAllPanelists || v.style == kPrivately) {
        text += v.isSendToMe ? word("Me") : v.receiveName;
        return text + (v.style == kPrivately ? word(" (Privately)") : word(", All Panelists"));
    }
    return text + word("Everyone");
}

// Names a click can choose: the sender unless it is the local user, the
// receiver of a message to one user unless it is the local user, and the
// panelists a copy went to.
void VMPTIMInMeetingHeaderCell::measureAreas()
{
    const auto& v = m_values;
    const double height = kHeight;
    const std::string sender = v.isSelfSend ? word("Me") : v.sendName;
    const double senderWidth = widthOf(sender);
    if (!v.isSelfSend)
        m_first = { ui::Rect(0, 0, senderWidth, height), v.sendName, v.sendID, v.sendJID };
    if (v.style != kToOneAndAllPanelists && v.style != kPrivately)
        return;
    std::string spacedTo(1, ' ');
    spacedTo.append(word("to")).push_back(' ');
    const double receiverX = senderWidth + widthOf(spacedTo);
    const std::string receiver = v.isSendToMe ? word("Me") : v.receiveName;
    const double receiverWidth = widthOf(receiver);
    if (!v.isSendToMe)
        m_second = { ui::Rect(receiverX, 0, receiverWidth, height), v.receiveName, v.receiveID, v.receiveJID };
    if (v.style == kToOneAndAllPanelists)
        m_third = { ui::Rect(receiverX + receiverWidth, 0, widthOf(word(", All Panelists")), height), word("All Panelists"),
                    kToAllPanelists, std::nullopt };
}

// The header's words and, while the switch is on, the message's time.
std::string VMPTIMInMeetingHeaderCell::drawnText() const
{
    std::string text = headerText();
    if (showingDateTime() && m_values.date)
        text += "  " + base::DateFormatter::localizedStringFromDate(*m_values.date, base::DateFormatter::Style::None,
                                                                  base::DateFormatter::Style::Short);
    return text;
}

ui::Size VMPTIMInMeetingHeaderCell::cellSize() const
{
    return { widthOf(drawnText()), kHeight };
}

// In the font it is measured with and a grey lighter than the messages'
// text, whatever fill the text view left in effect.
void VMPTIMInMeetingHeaderCell::drawWithFrame(const ui::Rect& cellFrame, ui::View*)
{
    const ui::TextAttributes attributes = stringAttributesWithColor(
        ui::Color::colorWithDeviceRed(kGreyLevel, kGreyLevel, kGreyLevel, 1), ui::Font::systemFontOfSize(kFontSize), ui::TextAlignment::Left);
    drawStringInRect(drawnText(), cellFrame, &attributes);
}
