// The card run of an app or robot message whose XML body is a card: the
// card's body text composed from the summary, body and footer items, with
// their fonts, colours and links, handed to the card cell.
#include <optional>
#include <vector>

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatXMLMessageBody.h"
#include "ui/Color.h"
#include "ui/Font.h"

using namespace chat_runs;

namespace {

using Link = VMPTAppIntegrationCell::BodyLink;

// The look of one item where it differs from its paragraph. An unset field means that the
// paragraph's own look stays.
struct ItemStyle {
    // Counted in UTF-16 units from the start of the whole card text, not of the paragraph.
    base::Range range;
    std::optional<std::string> url;
    ui::ColorRef color;
    ui::FontRef font;
    bool isFooter { false };
    bool holdsAnything() const { return url || color || font || isFooter; }
};

// The card being composed: its text, the styled items and the links.
struct CardBody {
    // Filled in a fixed order, summary before body, because the body's ranges build on the length
    // the text already has.
    ui::AttributedString text;
    std::vector<ItemStyle> styles;
    std::vector<Link> links;
};

ui::ColorRef deviceRGB(double red, double green, double blue)
{
    return ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

// Ranges in attributed text count UTF-16 units, not bytes: "é" is two bytes but one unit, and most
// emoji are four bytes and two units.
uint64_t unitsOf(const std::string& text) { return base::utf8ToUtf16(text).size(); }

// The link and colour of an item, into its style (and the link into the links).
void takeLinkAndColour(const base::Dictionary& item, ItemStyle& style, CardBody& card)
{
    const std::string url = item["url"].stringValue();
    if (!url.empty()) {
        style.url = url;
        // The link takes a copy of the range, so style.range must be set before this function is
        // called.
        card.links.push_back({ style.range, url });
    }
    if (auto color = item["color"].objectAs<ui::Color>())
        style.color = color;
}

// Lays down the base font and colour for the whole paragraph, closing U+2029 included; applyStyles
// later overrides parts of it.
void appendParagraph(CardBody& card, const std::string& text, ui::FontRef font, ui::ColorRef color)
{
    ui::TextAttributes look;
    look.font = std::move(font);
    look.foregroundColor = std::move(color);
    card.text.append(text + kParagraphEnd, look);
}

// Joins the item texts into one paragraph and notes where each lies. The ranges count from 0, so
// this must run while the card is still empty.
void composeSummary(const std::optional<base::Array>& items, CardBody& card)
{
    std::string summary;
    uint64_t length = 0;
    for (const base::Value& value : items.value_or(base::Array {})) {
        const base::Dictionary* item = value.dictionary();
        const std::string text = item ? (*item)["value"].stringValue() : std::string();
        if (text.empty())
            continue;
        summary += text;
        const uint64_t units = unitsOf(text);
        length += units;
        ItemStyle style;
        // length already includes this item: "Hi " and then "Bob" give {0, 3} and {3, 3}.
        style.range = { length - units, units };
        takeLinkAndColour(*item, style, card);
        if ((*item)["isBold"].boolValue())
            style.font = ui::Font::boldSystemFontOfSize(14);
        if (style.holdsAnything())
            card.styles.push_back(style);
    }
    // Without a summary no paragraph is added, and the body then starts at 0.
    if (!summary.empty())
        appendParagraph(card, summary, ui::Font::systemFontOfSize(14), ui::Color::colorWithDeviceWhite(0.2, 1));
}

// Composes the body and the footer as one string, with a paragraph end in between. Items are read
// in order, and once the footer has begun, the first item that is not part of it ends the loop.
void composeBody(const std::optional<base::Array>& items, CardBody& card)
{
    std::string body;
    uint64_t length = 0;
    bool inFooter = false;
    for (const base::Value& value : items.value_or(base::Array {})) {
        const base::Dictionary* item = value.dictionary();
        if (!item)
            continue;
        const bool isFooter = (*item)["isFooter"].boolValue();
        if (isFooter && !inFooter) {
            // The footer starts a paragraph of its own.
            body += kParagraphEnd;
            // U+2029 is three bytes in UTF-8 but a single UTF-16 unit.
            length += 1;
            inFooter = true;
        } else if (!isFooter && inFooter) {
            break; // nothing of the body may follow the footer
        }
        const std::string text = (*item)["value"].stringValue();
        if (text.empty())
            continue;
        body += text;
        const uint64_t units = unitsOf(text);
        length += units;
        ItemStyle style;
        // card.text does not grow until the loop is over, so its length is a fixed offset. After
        // the summary "Hi" and its terminator it is 3: a body "abc" lies at {3, 3}, the paragraph
        // end at 6 and a footer "xy" at {7, 2}.
        style.range = { card.text.length() + length - units, units };
        style.isFooter = isFooter;
        takeLinkAndColour(*item, style, card);
        const bool bold = (*item)["isBold"].boolValue();
        if (isFooter) {
            // The item's own colour wins over the footer grey. Since the colour is always set from
            // here on, a footer link without one stays grey and does not turn blue in applyStyles.
            if (!style.color)
                style.color = deviceRGB(58, 60, 62);
            style.font = bold ? ui::Font::boldSystemFontOfSize(12) : ui::Font::systemFontOfSize(12);
        } else if (bold) {
            style.font = ui::Font::boldSystemFontOfSize(13);
        }
        if (style.holdsAnything())
            card.styles.push_back(style);
    }
    if (!body.empty())
        appendParagraph(card, body, ui::Font::systemFontOfSize(13), deviceRGB(145, 145, 145));
}

// Runs once the text is complete, as the ranges hold only while nothing is inserted before them.
void applyStyles(CardBody& card)
{
    for (const ItemStyle& style : card.styles) {
        ui::TextAttributes look;
        look.font = style.font;
        // An explicit colour comes before the link blue, so a link shows blue only when it has no
        // colour of its own.
        if (style.color)
            look.foregroundColor = style.color;
        else if (style.url)
            look.foregroundColor = deviceRGB(45, 140, 255);
        card.text.addAttributes(look, style.range);
    }
    if (card.text.empty())
        return;
    // The spacing goes over the whole text in a second step, in a set of attributes that holds
    // nothing but the paragraph style.
    ui::ParagraphStyle paragraph = ui::ParagraphStyle::defaultParagraphStyle();
    paragraph.setParagraphSpacingBefore(0);
    paragraph.setParagraphSpacing(10);
    ui::TextAttributes look;
    look.paragraphStyle = paragraph;
    card.text.addAttributes(look, { 0, card.text.length() });
}

// The app type is the template's position in the table, so reordering the entries changes the
// types. The comparison is exact, letter case included; an unknown or missing ID gives 3.
int appTypeOfTemplate(const std::optional<std::string>& templateID)
{
    static const char* const kTemplates[] = {
        "{E8FB8897-5E18-424f-954C-A950E8C7FFE2}",
        "{6D1D4AC6-3689-44eb-9E2C-3CCED0EC0943}",
        "{F1551076-E1E1-4ec8-A89D-7F4D4E4AA917}",
    };
    for (int type = 0; type < 3; ++type)
        if (templateID == kTemplates[type])
            return type;
    return 3;
}

} // namespace

// Builds the card in steps that depend on each other: the summary, the body after it, then the
// styles over both, and finally the cell that shows them. A message without a body gives an empty
// run, which updateMessage treats as nothing to insert.
VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromWebHookMessage(const MessageRef& message)
{
    if (!message || !message->m_msgBody || message->m_msgBody->empty())
        return {};
    auto xml = VMChatXMLMessageBody::initWithXMLString(*message->m_msgBody);
    CardBody card;
    composeSummary(xml->summmaryArray(), card);
    composeBody(xml->buddyArray(), card);
    applyStyles(card);

    auto cell = VMPTAppIntegrationCell::create();
    cell->setAppType(appTypeOfTemplate(xml->tmpID()));
    if (xml->actionArray())
        cell->setActionArray(xml->actionArray());
    if (!card.text.empty())
        cell->setBody(card.text);
    if (!card.links.empty())
        cell->setBodyURLsInfo(card.links);
    cell->setTitleArray(xml->titleArray());
    cell->setImageURL(xml->imageURL());
    cell->setJid(message->m_senderID);
    // The address is read back from the cell, so setImageURL has to come first. The message ID
    // goes along with the request.
    if (auto chats = ptmanagers::chatMgr())
        cell->setImage(chats->requestToGetWebAddonImageWithURL(cell->imageURL().value_or(""),
                                                               message->m_msgID.value_or("")));
    Run run = attachmentRun(cell);
    // The run gets the message's ID, so that findMessageRangeWithMessageID can find the card
    // later.
    markRun(run, message->m_msgID, kCard);
    return run;
}
