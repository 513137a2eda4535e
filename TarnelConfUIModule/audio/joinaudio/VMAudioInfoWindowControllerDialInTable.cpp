// The Dial In tab's information table (numbers, meeting ID, participant ID,
// password or the provider's details, in two columns) and the phone-binding
// line above it.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <algorithm>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/ParticipantIdCode.h"
#include "business/IQorConfContext.h"
#include "business/IQorUser.h"
#include "business/ITNMeetingItem.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"

namespace {

// Composes the Dial In tab's texts from the current meeting data each time it is asked.
// telephoneTable first gathers key and value rows, then measures one width for the key column and
// has addCell append the cells to a single attributed string. Whether participant IDs are enabled
// decides the source in both halves: the table shows the meeting's own numbers or the provider's
// pairs, and the binding line uses the participant's code or the provider's merge code.
// updatePhoneBindingLine writes its line straight into two text fields and reports whether there
// is a user object for oneself.
constexpr double kValueColumnWidth = 250;
// Takes precedence over the two-thirds limit of getTelephoneMaxKeyWidth in a very narrow window.
constexpr double kMinKeyColumnWidth = 100;

ui::TextAttributes boldValue()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::boldSystemFontOfSize(15);
    return attributes;
}

// One row of the table: its key and value cells.
struct TableRow {
    std::string key;
    std::string value;
    // Left empty for a plain value, which addCell then sets in the 15-point system font.
    std::optional<ui::TextAttributes> valueAttributes;
    // Space below the row, so rows that belong together can sit closer.
    double bottomSpacing;
};

} // namespace

// ---- Cells ----

void VMAudioInfoWindowController::addCell(const std::string& text, const std::optional<ui::TextAttributes>& attributes,
                                          double width, double lineSpace, const ui::TextTableRef& table, long row,
                                          long column, ui::TextAlignment alignment, ui::AttributedString& toText)
{
    // The block ties the text to one row and one column of the shared table, spanning a single
    // cell.
    auto block = ui::TextTableBlock::create(table, row, 1, column, 1);
    block->setContentWidth(width);
    block->setWidth(0, ui::TextBlockLayer::Border);
    // The padding is added to the content width, so a value cell of 250 takes up 266 in all.
    block->setWidth(8, ui::TextBlockLayer::Padding, ui::RectEdge::MinX);
    block->setWidth(8, ui::TextBlockLayer::Padding, ui::RectEdge::MaxX);
    // Row spacing is made of padding below the text, so both cells of a row need the same value.
    block->setWidth(lineSpace, ui::TextBlockLayer::Padding, ui::RectEdge::MaxY);
    block->setVerticalAlignment(ui::TextBlockVerticalAlignment::Middle);
    block->setBorderColor(ui::Color::colorWithCalibratedWhite(0.75, 1));
    ui::ParagraphStyle paragraph = ui::ParagraphStyle::defaultParagraphStyle();
    paragraph.setAlignment(alignment);
    // A text too long for its cell loses its middle, keeping its beginning and end readable, and
    // does not wrap onto further lines.
    paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    ui::TextAttributes cell = attributes.value_or(ui::TextAttributes { .font = ui::Font::systemFontOfSize(15) });
    // Replaces any paragraph style passed in, since alignment is decided by the column.
    cell.paragraphStyle = paragraph;
    // Must come before the append, which takes the attributes as they are at that moment;
    // otherwise the text would not belong to the table.
    block->applyToAttributes(cell);
    // The newline ends the cell's paragraph; without it the next cell's text would run on in the
    // same one.
    toText.append(text + "\n", cell);
}

// ---- The table ----

ui::AttributedString VMAudioInfoWindowController::telephoneTable(const VMAudioCountryInfo& info) const
{
    auto mgr = audioMgr();
    std::vector<TableRow> rows;
    const std::vector<std::string> numbers = info.numberArray();
    const std::vector<std::string> tollFree = info.tollFreeNumberArray();
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Compares whole strings, so a number is marked toll free only if both lists spell it the
        // same way.
        const bool free = std::find(tollFree.begin(), tollFree.end(), numbers[i]) != tollFree.end();
        // Only the first number carries the key and only the last has the wide gap: three numbers
        // give the keys "Dial: ", "" and "" with spacings of 10, 10 and 20.
        rows.push_back({ i == 0 ? VPBundleHelper::localizedString("Dial") + ": " : std::string(),
                         free ? numbers[i] + " (" + VPBundleHelper::localizedString("Toll free") + ")" : numbers[i],
                         std::nullopt, i + 1 == numbers.size() ? 20.0 : 10.0 });
    }
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (users && users->isEnableParticipantID()) {
        IQorUser* me = users->getMySelf();
        rows.push_back({ VPBundleHelper::localizedString("Meeting ID") + ":", getFormatMeetingNumber().value_or(""),
                         std::nullopt, 20 });
        // Without a user object for oneself the row stays and shows 0.
        rows.push_back({ VPBundleHelper::localizedString("Participant ID:"), std::to_string(me ? me->GetParticipantId() : 0),
                         boldValue(), 20 });
        // The row needs both the manager's flag and an actual password.
        const auto password = mgr && mgr->hasPSTNPassword() ? mgr->getPSTNPassword() : std::nullopt;
        if (password)
            rows.push_back({ VPBundleHelper::localizedString("Password:"), *password, boldValue(), 20 });
    } else if (const auto provider = getTspCallInInfo()) {
        // The labels come localized and with their colon from getTspCallInInfo, so they are used
        // unchanged.
        for (const auto& [label, value] : *provider)
            rows.push_back({ label, value, std::nullopt, 20 });
    }
    auto table = ui::TextTable::create();
    table->setNumberOfColumns(2);
    table->setLayoutAlgorithm(ui::TextTableLayoutAlgorithm::Automatic);
    table->setCollapsesBorders(false);
    table->setHidesEmptyCells(true);
    // Measured once and used for every row, so that the keys end on one line.
    const double keyWidth = getTelephoneMaxKeyWidth();
    ui::AttributedString text;
    for (size_t row = 0; row < rows.size(); ++row) {
        const TableRow& r = rows[row];
        // Key first, then value, row by row: the cells follow one another in the text in the order
        // the table lays them out.
        addCell(r.key, std::nullopt, keyWidth, r.bottomSpacing, table, static_cast<long>(row), 0, ui::TextAlignment::Right, text);
        addCell(r.value, r.valueAttributes, kValueColumnWidth, r.bottomSpacing, table, static_cast<long>(row), 1,
                ui::TextAlignment::Left, text);
    }
    return text;
}

// The widest key, at least 100 and at most two thirds of the window.
double VMAudioInfoWindowController::getTelephoneMaxKeyWidth() const
{
    // The same 15-point font that addCell gives the keys; if one changes, the other must too, or
    // the measured width no longer fits.
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(15);
    attributes.foregroundColor = ui::Color::blackColor();
    std::vector<std::string> keys = { VPBundleHelper::localizedString("Dial") + ":",
                                      VPBundleHelper::localizedString("Toll free") + ":",
                                      VPBundleHelper::localizedString("Meeting ID") + ":",
                                      VPBundleHelper::localizedString("Participant ID:") };
    auto mgr = audioMgr();
    // The password key counts only when there is a password to show.
    if (mgr && mgr->hasPSTNPassword() && mgr->getPSTNPassword())
        keys.push_back(VPBundleHelper::localizedString("Password:"));
    if (const auto provider = getTspCallInInfo())
        for (const auto& entry : *provider)
            keys.push_back(VPBundleHelper::localizedString(entry.first));
    double widest = 0;
    for (const std::string& key : keys)
        widest = std::max(widest, ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(key, attributes)).width);
    // The view container spans the window's content view.
    const double limit = m_viewContainer->frame().size.width * 2 / 3;
    // In a window 600 wide the limit is 400: a widest key of 80 gives 100, one of 250 stays 250,
    // and one of 450 is cut to 400.
    return std::max(kMinKeyColumnWidth, widest <= limit ? widest : limit);
}

// "123456789" -> "123 456 789", "1234567890" -> "123 456 7890",
// "12345678901" -> "123 4567 8901"; shorter numbers keep what fits.
std::optional<std::string> VMAudioInfoWindowController::getFormatMeetingNumber() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    std::optional<std::string> number = helper ? helper->getMeetingNumber() : std::nullopt;
    // No helper and an empty number both end as no value; telephoneTable then shows an empty cell.
    if (!number || number->empty())
        return std::nullopt;
    // Taken before the first space goes in, so the choice of the second position rests on the
    // digits alone.
    const size_t length = number->size();
    if (length >= 3)
        number->insert(3, 1, ' ');
    // The position counts the first space: 3 + 1 + 3 = 7 for up to ten digits, 3 + 1 + 4 = 8 from
    // eleven on. "12345" becomes "123 45", which is shorter than 7 and gets no second space.
    const size_t second = length < 11 ? 7 : 8;
    if (number->size() >= second)
        number->insert(second, 1, ' ');
    return number;
}

std::optional<std::vector<std::pair<std::string, std::string>>> VMAudioInfoWindowController::getTspCallInInfo() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    ITNMeetingItem* item = context ? context->GetMeetingItem() : nullptr;
    // No context, no meeting item and no entries all give no value, which callers take as having
    // no provider details.
    if (!item || item->GetTspCallInInfo().empty())
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [label, value] : item->GetTspCallInInfo()) {
        const std::string text = VPBundleHelper::localizedString(label.str());
        // An empty label stays empty and gets no lone colon, and an empty value is not looked up.
        pairs.emplace_back(text.empty() ? text : text + ":", value.IsEmpty() ? std::string() : VPBundleHelper::localizedString(value.str()));
    }
    return pairs;
}

// ---- The phone-binding line ----

// "Already joined by phone? Enter #123# on your phone." in green, the code
// in bold, shown only while a telephone-only participant is in the meeting.
bool VMAudioInfoWindowController::updatePhoneBindingLine()
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    // Returns before touching the fields, so they keep their earlier text, and updateTelephone
    // stops there as well.
    if (!me)
        return false;
    const ui::ColorRef green = audioWindowColor(65, 137, 15);
    ui::ParagraphStyle centred = ui::ParagraphStyle::defaultParagraphStyle();
    centred.setAlignment(ui::TextAlignment::Center);
    centred.setDefaultTabInterval(1);
    const ui::TextAttributes plain { .font = ui::Font::systemFontOfSize(13), .foregroundColor = green, .paragraphStyle = centred };
    // Copied from the plain attributes so that colour and alignment match and only the font
    // differs.
    ui::TextAttributes bold = plain;
    bold.font = ui::Font::boldSystemFontOfSize(13);
    // Stays empty when participant IDs are off and there is no helper or no merge code.
    std::string code;
    if (users->isEnableParticipantID()) {
        code = participantIdCode(me->GetParticipantId());
    } else if (auto* helper = VPConfHelper::sharedConfHelper()) {
        code = helper->getTspMergeCode().value_or("");
    }
    // The trailing space belongs to the localization key and separates the text from the code; the
    // space after the code is appended on its own.
    ui::AttributedString line(VPBundleHelper::localizedString("Already joined by phone? Enter "), plain);
    line.append(code, bold);
    line.append(" ", plain);
    line.append(VPBundleHelper::localizedString("on your phone."), plain);
    const bool shown = users->getPureTelephoneUserCount() >= 1;
    // An empty string clears a line shown earlier, once the last telephone-only participant has
    // gone.
    m_pressParticipantIdTextField->setAttributedStringValue(shown ? line : ui::AttributedString());
    m_pariticipantIDTextFieldInComputerAudioTab->setAttributedStringValue(shown ? line : ui::AttributedString());
    // True even when the line is blank: the result tells that there is a user object, not that
    // something is shown.
    return true;
}
