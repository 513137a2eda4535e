/*
 * Copies a message's template from the business layer into the items that describe an app card.
 * Creation looks the template up by session and message ID, puts the head into m_head and appends
 * each supported body block to m_bodyItems in template order. Item texts pass through one check
 * that turns empty or badly encoded bytes into nil, and flags and colours change an item only
 * where the template supplies usable ones. The template pointer is not kept: setValue looks it up
 * again to write a value back.
 */
#include "chatview/cards/VMCommonAppData.h"

#include <string_view>
#include <utility>
#include <vector>

#include "VCommonUI/VMColor.h"
#include "base/Strings.h"
#include "business/IMessageTemplate.h"
#include "business/ITNPTAppAPI.h"
#include "business/MessageTemplateHelper.h"
#include "core/AdapterText.h"
#include "core/VPAppAdapterBase.h"
#include "qorlib/QorString.h"

using ns_vela_messager::IMessageTemplate;
using ns_vela_messager::IMessageTemplateActionItem;
using ns_vela_messager::IMessageTemplateActions;
using ns_vela_messager::IMessageTemplateAttachmentInfo;
using ns_vela_messager::IMessageTemplateAttachments;
using ns_vela_messager::IMessageTemplateBase;
using ns_vela_messager::IMessageTemplateBody;
using ns_vela_messager::IMessageTemplateFieldItem;
using ns_vela_messager::IMessageTemplateFields;
using ns_vela_messager::IMessageTemplateHead;
using ns_vela_messager::IMessageTemplateMessage;
using ns_vela_messager::IMessageTemplateStyledText;
using ns_vela_messager::IMessageTemplateTextStyle;

namespace app_card_model {

using QorString = Qor::CStringT<char>;

// A text of the template: nil when empty or when its bytes are no UTF-8 (as
// the platform's UTF-8 string constructor gives none).
VMCommonAppData::Text utf8TextOrNil(const QorString& text)
{
    // The bytes are checked before they are copied, so no text with broken UTF-8 gets into an
    // item.
    if (text.IsEmpty() || !base::isValidUtf8(text.view()))
        return std::nullopt;
    return text.str();
}

// A text the template fills: kept only when the operation says it filled it.
template <class Template>
VMCommonAppData::Text templateText(Template* object, bool (Template::*read)(QorString&))
{
    // The operation is passed as a member pointer, so one function serves all these getters.
    // Whatever a getter leaves in the output while answering false is dropped, which is the
    // difference from headText.
    QorString text;
    if (!(object->*read)(text))
        return std::nullopt;
    return utf8TextOrNil(text);
}

// The head's text is taken whatever the operation answers: what it left in
// the output counts.
VMCommonAppData::Text headText(IMessageTemplateHead* head)
{
    QorString text;
    head->GetText(text);
    return utf8TextOrNil(text);
}

// A flag the template fills: `apply` runs only when the operation filled it.
template <class Template, class Apply>
void templateFlag(Template* object, bool (Template::*read)(bool&), Apply&& apply)
{
    // This false is only a starting value for the output; when the operation answers false, the
    // item keeps its own default.
    bool value = false;
    if ((object->*read)(value))
        apply(value);
}

// The items a block lists, each built by `construct`; those it could not
// build are left out.
template <class Source, class Construct>
auto builtItems(const std::vector<Source*>& sources, Construct&& construct)
{
    // The element type is whatever construct returns, worked out at compile time without a call.
    // The order of the sources is kept: from three sources with a null in the middle, the first
    // and third remain, since constructField and constructAction answer null for null.
    std::vector<decltype(construct(nullptr))> built;
    for (Source* source : sources) {
        if (auto item = construct(source))
            built.push_back(std::move(item));
    }
    return built;
}

// The colour of a style: exactly "#" and six hexadecimal digits.
ui::ColorRef templateColor(const QorString& text)
{
    // The length counts the "#" as well: "#0E71EB" passes, while "#FFF" and "0E71EB" give null.
    // Testing it first also keeps front() from being read on an empty text.
    constexpr size_t kColorLength = 7;
    if (text.GetLength() != kColorLength || text.view().front() != '#')
        return nullptr;
    return VMColor::colorWithRGBString(text.view().substr(1));
}

} // namespace app_card_model

using app_card_model::templateFlag;
using app_card_model::templateText;

VMCommonAppData::VMCommonAppData(Text sessionID, Text messageID)
    : m_sessionID(std::move(sessionID))
    , m_messageID(std::move(messageID))
{
}

// The object is returned even when no template is found; constructData then adds nothing to it, so
// callers get a card without content instead of null.
std::shared_ptr<VMCommonAppData> VMCommonAppData::initWithSessionID(const Text& sessionID, const Text& messageID)
{
    std::shared_ptr<VMCommonAppData> data(new VMCommonAppData(sessionID, messageID));
    data->constructData();
    return data;
}

IMessageTemplate* VMCommonAppData::getMessageTemplate() const
{
    // Missing IDs, a missing app interface and a missing helper all end in the same null, which
    // both callers test. The pointer returned is neither stored nor deleted by this class.
    if (!m_sessionID || m_sessionID->empty() || !m_messageID || m_messageID->empty())
        return nullptr;
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    MessageTemplateHelper* helper = app ? app->GetMessageTemplateHelper() : nullptr;
    if (!helper)
        return nullptr;
    return helper->GetMessageTemplate(qorTextFromString(*m_sessionID), qorTextFromString(*m_messageID));
}

bool VMCommonAppData::setValue(const Text& value, const Text& eventID)
{
    // An empty value is refused, so this method cannot be used to clear one. False covers unusable
    // input, a missing template and a refusal by SetValue alike.
    if (!value || value->empty() || !eventID || eventID->empty())
        return false;
    IMessageTemplate* messageTemplate = getMessageTemplate();
    if (!messageTemplate)
        return false;
    // SetValue takes the event ID first, the reverse of this method's own parameters. Both are
    // texts of one type, so a swap would compile unnoticed.
    return messageTemplate->SetValue(qorTextFromString(*eventID), qorTextFromString(*value));
}

void VMCommonAppData::constructData()
{
    IMessageTemplate* messageTemplate = getMessageTemplate();
    if (!messageTemplate)
        return;
    // The flag does not stop the work: the head and body of an unsupported message are still read
    // when the template has them.
    m_isUnsupportMessage = messageTemplate->IsUnsupported();
    if (IMessageTemplateHead* head = messageTemplate->GetHead())
        constructHead(head);
    if (IMessageTemplateBody* body = messageTemplate->GetBody())
        constructBody(body);
}

// The head exists as soon as the template has one, with or without a text.
void VMCommonAppData::constructHead(IMessageTemplateHead* head)
{
    if (!head)
        return;
    m_head = VMCommonAppBaseItem::create();
    m_head->setType(kCommonAppItemHead);
    m_head->setText(app_card_model::headText(head));
    // The style may be null here and in the other callers; constructStyle then leaves the item as
    // it was.
    constructStyle(head->GetStyle(), m_head.get());
}

// Blocks of a kind this card does not show are skipped; a block whose kind
// and interface disagree reaches its step as null and adds nothing.
void VMCommonAppData::constructBody(IMessageTemplateBody* body)
{
    std::vector<IMessageTemplateBase*> blocks;
    if (!body || !body->GetBlocks(blocks))
        return;
    // Each step appends at the end, so m_bodyItems follows the order of the template's blocks.
    for (IMessageTemplateBase* block : blocks) {
        if (!block)
            continue;
        switch (block->GetType()) {
        case ns_vela_messager::kMessageTemplateBlockMessage:
            constructMessage(dynamic_cast<IMessageTemplateMessage*>(block));
            break;
        case ns_vela_messager::kMessageTemplateBlockFields:
            constructFields(dynamic_cast<IMessageTemplateFields*>(block));
            break;
        case ns_vela_messager::kMessageTemplateBlockAttachments:
            constructAttachments(dynamic_cast<IMessageTemplateAttachments*>(block));
            break;
        case ns_vela_messager::kMessageTemplateBlockActions:
            constructActions(dynamic_cast<IMessageTemplateActions*>(block));
            break;
        default:
            break;
        }
    }
}

void VMCommonAppData::constructMessage(IMessageTemplateMessage* message)
{
    if (!message)
        return;
    auto item = VMCommonAppMessageItem::create();
    item->setType(kCommonAppItemMessage);
    item->setText(templateText(message, &IMessageTemplateMessage::GetText));
    item->setEvent(templateText(message, &IMessageTemplateMessage::GetEvent));
    item->setEventID(templateText(message, &IMessageTemplateMessage::GetEventID));
    item->setLink(templateText(message, &IMessageTemplateMessage::GetLink));
    constructStyle(message->GetStyle(), item.get());
    // A message is added even when all its texts are nil, whereas a block of fields or actions
    // needs at least one entry.
    m_bodyItems.emplace_back(std::move(item));
}

void VMCommonAppData::constructFields(IMessageTemplateFields* fields)
{
    std::vector<IMessageTemplateFieldItem*> items;
    if (!fields || !fields->GetItems(items))
        return;
    // The whole group becomes a single entry of m_bodyItems, not one entry for each field, and an
    // empty group is left out.
    Fields block = app_card_model::builtItems(items, [this](IMessageTemplateFieldItem* field) { return constructField(field); });
    if (!block.empty())
        m_bodyItems.emplace_back(std::move(block));
}

// A field is kept even when the template leaves all of it empty.
std::shared_ptr<VMCommonAppFieldItem> VMCommonAppData::constructField(IMessageTemplateFieldItem* field)
{
    if (!field)
        return nullptr;
    auto item = VMCommonAppFieldItem::create();
    item->setType(kCommonAppItemField);
    item->setText(templateText(field, &IMessageTemplateFieldItem::GetText));
    item->setKey(templateText(field, &IMessageTemplateFieldItem::GetKey));
    item->setEvent(templateText(field, &IMessageTemplateFieldItem::GetEvent));
    item->setEventID(templateText(field, &IMessageTemplateFieldItem::GetEventID));
    item->setLink(templateText(field, &IMessageTemplateFieldItem::GetLink));
    templateFlag(field, &IMessageTemplateFieldItem::IsName, [&](bool value) { item->setIsName(value); });
    templateFlag(field, &IMessageTemplateFieldItem::IsEditable, [&](bool value) { item->setIsEditalbe(value); });
    constructStyle(field->GetStyle(), item.get());
    return item;
}

// The attachment is added also when the template leaves all of it empty.
void VMCommonAppData::constructAttachments(IMessageTemplateAttachments* attachments)
{
    if (!attachments)
        return;
    auto item = VMCommonAppAttachItem::create();
    item->setType(kCommonAppItemAttachment);
    item->setResourceUrl(templateText(attachments, &IMessageTemplateAttachments::GetResourceUrl));
    item->setImageUrl(templateText(attachments, &IMessageTemplateAttachments::GetImageUrl));
    item->setExtention(templateText(attachments, &IMessageTemplateAttachments::GetExtension));
    // This 0 does not reach the item when GetSize answers false; the item then keeps its own
    // default size.
    int64_t size = 0;
    if (attachments->GetSize(size))
        item->setSize(size);
    if (IMessageTemplateAttachmentInfo* information = attachments->GetInformation()) {
        // The title becomes the text and style of the attachment item itself. The description has
        // a style of its own, so it needs a separate item below.
        if (IMessageTemplateStyledText* title = information->GetTitle()) {
            IMessageTemplateTextStyle* style = title->GetStyle();
            item->setText(templateText(title, &IMessageTemplateStyledText::GetText));
            constructStyle(style, item.get());
        }
        if (IMessageTemplateStyledText* description = information->GetDescription()) {
            auto descriptionItem = VMCommonAppBaseItem::create();
            descriptionItem->setText(templateText(description, &IMessageTemplateStyledText::GetText));
            constructStyle(description->GetStyle(), descriptionItem.get());
            // The description hangs from its attachment and is not an entry of m_bodyItems, so
            // code that walks the body meets it only through the attachment.
            item->setDescriptionItem(std::move(descriptionItem));
        }
    }
    m_bodyItems.emplace_back(std::move(item));
}

// The limit stays 6 unless the template fills one; a block without a usable
// action adds nothing.
void VMCommonAppData::constructActions(IMessageTemplateActions* actions)
{
    std::vector<IMessageTemplateActionItem*> items;
    if (!actions || !actions->GetItems(items))
        return;
    Actions block;
    // Null actions are dropped before the emptiness test, so a block that lists nothing but nulls
    // adds no entry.
    block.array = app_card_model::builtItems(items, [this](IMessageTemplateActionItem* action) { return constructAction(action); });
    if (block.array.empty())
        return;
    int32_t limit = kDefaultActionsLimit;
    // The answer is not looked at: limit already holds the default, which stays when the operation
    // leaves the output alone.
    actions->GetLimit(limit);
    // The limit is stored beside the actions and does not shorten the array. With eight actions
    // and no limit from the template, the array keeps eight and limited is 6.
    block.limited = limit;
    m_bodyItems.emplace_back(std::move(block));
}

std::shared_ptr<VMCommonAppActionItem> VMCommonAppData::constructAction(IMessageTemplateActionItem* action)
{
    if (!action)
        return nullptr;
    auto item = VMCommonAppActionItem::create();
    item->setType(kCommonAppItemAction);
    item->setEvent(templateText(action, &IMessageTemplateActionItem::GetEvent));
    item->setEventID(templateText(action, &IMessageTemplateActionItem::GetEventID));
    item->setText(templateText(action, &IMessageTemplateActionItem::GetText));
    // The item is returned even with nil texts, and no style is read for it; only a null source is
    // refused.
    return item;
}

void VMCommonAppData::constructStyle(IMessageTemplateTextStyle* style, VMCommonAppBaseItem* item)
{
    if (!style || !item)
        return;
    templateFlag(style, &IMessageTemplateTextStyle::IsBold, [item](bool value) { item->setIsBold(value); });
    templateFlag(style, &IMessageTemplateTextStyle::IsItalic, [item](bool value) { item->setIsItalic(value); });
    Qor::CStringT<char> color;
    // The colour comes last because its absence ends the method; a style without one has already
    // set bold and italic by then.
    if (!style->GetColor(color))
        return;
    // A text that is no usable colour leaves the item's present colour in place instead of
    // clearing it.
    if (ui::ColorRef parsed = app_card_model::templateColor(color))
        item->setColor(std::move(parsed));
}
