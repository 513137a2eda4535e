/*
 * Builds the parts of a message template that a test puts together and the code under test reads
 * back. The test gets nested parts from the make and addItem methods and fills in their optional
 * fields; the interface getters then log the call and hand the values out. A getter with an output
 * parameter answers false and leaves the output alone when its field is unset. Owners keep nested
 * parts in unique_ptr and lend raw pointers, so those pointers last no longer than the owner.
 * Nested parts write to their owner's log under a name that extends the owner's.
 */
#include "sim/SimMessageTemplate.h"

#include <algorithm>
#include <utility>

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

namespace sim {

namespace template_parts {

// An out operation: fills the output and answers true when the field is set.
template <class T>
bool fillIfSet(const std::optional<T>& field, T& output)
{
    // Being set is what counts, not the value: with bold set to false, IsBold writes false and
    // answers true, while an unset bold leaves the caller's variable untouched and answers false.
    if (!field)
        return false;
    output = *field;
    return true;
}

} // namespace template_parts

using template_parts::fillIfSet;

SimTemplateTextStyle::SimTemplateTextStyle(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

bool SimTemplateTextStyle::GetColor(QorString& output)
{
    m_recorder.log<&IMessageTemplateTextStyle::GetColor>();
    return fillIfSet(color, output);
}

bool SimTemplateTextStyle::IsBold(bool& output)
{
    m_recorder.log<&IMessageTemplateTextStyle::IsBold>();
    return fillIfSet(bold, output);
}

bool SimTemplateTextStyle::IsItalic(bool& output)
{
    m_recorder.log<&IMessageTemplateTextStyle::IsItalic>();
    return fillIfSet(italic, output);
}

// The recorder takes a copy of the name because m_object moves from the same string afterwards.
// This needs m_recorder to be declared before m_object in the class, since members are initialised
// in the order of declaration.
SimTemplateStyled::SimTemplateStyled(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

// Makes the style on the first call and returns the same one later, so a test can call it again to
// change further fields without losing earlier ones. The name grows with each level: the head of
// "template 42" logs as "template 42 head" and its style as "template 42 head style".
SimTemplateTextStyle& SimTemplateStyled::makeStyle()
{
    if (!m_style)
        m_style = std::make_unique<SimTemplateTextStyle>(m_recorder.callLog(), m_object + " style");
    return *m_style;
}

SimTemplateHead::SimTemplateHead(CallLog& log, std::string object)
    : SimTemplateStyled(log, std::move(object))
{
}

bool SimTemplateHead::GetText(QorString& output)
{
    m_recorder.log<&IMessageTemplateHead::GetText>();
    return fillIfSet(text, output);
}

// Logs under the head's own interface method. The other styled parts have a GetStyle too, and each
// names its own interface, so the entries can be told apart.
IMessageTemplateTextStyle* SimTemplateHead::GetStyle()
{
    m_recorder.log<&IMessageTemplateHead::GetStyle>();
    return style();
}

SimTemplateStyledText::SimTemplateStyledText(CallLog& log, std::string object)
    : SimTemplateStyled(log, std::move(object))
{
}

bool SimTemplateStyledText::GetText(QorString& output)
{
    m_recorder.log<&IMessageTemplateStyledText::GetText>();
    return fillIfSet(text, output);
}

IMessageTemplateTextStyle* SimTemplateStyledText::GetStyle()
{
    m_recorder.log<&IMessageTemplateStyledText::GetStyle>();
    return style();
}

// The type comes from the creator, so this block can report a kind that has no class of its own
// here.
SimTemplateBlock::SimTemplateBlock(CallLog& log, std::string object, int type)
    : m_recorder(log, std::move(object))
    , m_type(type)
{
}

int SimTemplateBlock::GetType()
{
    m_recorder.log<&IMessageTemplateBase::GetType>();
    return m_type;
}

SimTemplateMessage::SimTemplateMessage(CallLog& log, std::string object)
    : SimTemplateStyled(log, std::move(object))
{
}

// The type is fixed by the class and logged under the base interface, through which a reader of
// the mixed block list sees the blocks before it knows their kind.
int SimTemplateMessage::GetType()
{
    m_recorder.log<&IMessageTemplateBase::GetType>();
    return ns_vela_messager::kMessageTemplateBlockMessage;
}

bool SimTemplateMessage::GetText(QorString& output)
{
    m_recorder.log<&IMessageTemplateMessage::GetText>();
    return fillIfSet(text, output);
}

IMessageTemplateTextStyle* SimTemplateMessage::GetStyle()
{
    m_recorder.log<&IMessageTemplateMessage::GetStyle>();
    return style();
}

bool SimTemplateMessage::GetLink(QorString& output)
{
    m_recorder.log<&IMessageTemplateMessage::GetLink>();
    return fillIfSet(link, output);
}

bool SimTemplateMessage::GetEventID(QorString& output)
{
    m_recorder.log<&IMessageTemplateMessage::GetEventID>();
    return fillIfSet(eventId, output);
}

bool SimTemplateMessage::GetEvent(QorString& output)
{
    m_recorder.log<&IMessageTemplateMessage::GetEvent>();
    return fillIfSet(event, output);
}

SimTemplateFieldItem::SimTemplateFieldItem(CallLog& log, std::string object)
    : SimTemplateStyled(log, std::move(object))
{
}

bool SimTemplateFieldItem::GetKey(QorString& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::GetKey>();
    return fillIfSet(key, output);
}

bool SimTemplateFieldItem::GetText(QorString& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::GetText>();
    return fillIfSet(text, output);
}

// Two booleans are in play: the result tells whether the flag was set at all, and the output
// carries the flag.
bool SimTemplateFieldItem::IsName(bool& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::IsName>();
    return fillIfSet(isName, output);
}

IMessageTemplateTextStyle* SimTemplateFieldItem::GetStyle()
{
    m_recorder.log<&IMessageTemplateFieldItem::GetStyle>();
    return style();
}

bool SimTemplateFieldItem::GetLink(QorString& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::GetLink>();
    return fillIfSet(link, output);
}

bool SimTemplateFieldItem::IsEditable(bool& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::IsEditable>();
    return fillIfSet(editable, output);
}

bool SimTemplateFieldItem::GetEventID(QorString& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::GetEventID>();
    return fillIfSet(eventId, output);
}

bool SimTemplateFieldItem::GetEvent(QorString& output)
{
    m_recorder.log<&IMessageTemplateFieldItem::GetEvent>();
    return fillIfSet(event, output);
}

SimTemplateFields::SimTemplateFields(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

// Appends a new field on each call and returns it for the test to fill in. The reference stays
// valid while more fields are added, because the vector moves the unique_ptr and not the item
// itself.
SimTemplateFieldItem& SimTemplateFields::addItem()
{
    listed = true;
    // The number is taken before the item is stored, so an empty list gives "field 1" and the next
    // call gives "field 2".
    const std::string name = m_object + " field " + std::to_string(m_owned.size() + 1);
    m_owned.push_back(std::make_unique<SimTemplateFieldItem>(m_recorder.callLog(), name));
    // m_items mirrors m_owned as interface pointers in the same order, which lets GetItems copy
    // the list out without converting it. Both vectors must change together, or a reader would get
    // a pointer to a freed item.
    m_items.push_back(m_owned.back().get());
    return *m_owned.back();
}

int SimTemplateFields::GetType()
{
    m_recorder.log<&IMessageTemplateBase::GetType>();
    return ns_vela_messager::kMessageTemplateBlockFields;
}

bool SimTemplateFields::GetItems(std::vector<IMessageTemplateFieldItem*>& items)
{
    m_recorder.log<&IMessageTemplateFields::GetItems>();
    // The listed flag decides, not the number of items, so an absent list and an empty one are
    // different answers. When absent, the caller's vector is not cleared.
    if (!listed)
        return false;
    // Replaces whatever the caller's vector held. The copied pointers still belong to this object
    // and must not be deleted by the caller.
    items = m_items;
    return true;
}

SimTemplateAttachmentInfo::SimTemplateAttachmentInfo(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

// Makes the title once and returns the same object on later calls. Until the first call GetTitle
// answers null, so calling this is also how a test says that a title exists.
SimTemplateStyledText& SimTemplateAttachmentInfo::makeTitle()
{
    if (!m_title)
        m_title = std::make_unique<SimTemplateStyledText>(m_recorder.callLog(), m_object + " title");
    return *m_title;
}

// Works as makeTitle does, but independently of it: an attachment can have a description and no
// title.
SimTemplateStyledText& SimTemplateAttachmentInfo::makeDescription()
{
    if (!m_description)
        m_description = std::make_unique<SimTemplateStyledText>(m_recorder.callLog(), m_object + " description");
    return *m_description;
}

// Null means that no title was made. A title that was made but has no text gives a valid pointer
// whose GetText answers false.
IMessageTemplateStyledText* SimTemplateAttachmentInfo::GetTitle()
{
    m_recorder.log<&IMessageTemplateAttachmentInfo::GetTitle>();
    return m_title.get();
}

IMessageTemplateStyledText* SimTemplateAttachmentInfo::GetDescription()
{
    m_recorder.log<&IMessageTemplateAttachmentInfo::GetDescription>();
    return m_description.get();
}

SimTemplateAttachments::SimTemplateAttachments(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

// The information part is made on demand and kept, and its name becomes the prefix for the title
// and description below it, as in "... information title".
SimTemplateAttachmentInfo& SimTemplateAttachments::makeInformation()
{
    if (!m_information)
        m_information = std::make_unique<SimTemplateAttachmentInfo>(m_recorder.callLog(), m_object + " information");
    return *m_information;
}

int SimTemplateAttachments::GetType()
{
    m_recorder.log<&IMessageTemplateBase::GetType>();
    return ns_vela_messager::kMessageTemplateBlockAttachments;
}

bool SimTemplateAttachments::GetResourceUrl(QorString& output)
{
    m_recorder.log<&IMessageTemplateAttachments::GetResourceUrl>();
    return fillIfSet(resourceUrl, output);
}

bool SimTemplateAttachments::GetImageUrl(QorString& output)
{
    m_recorder.log<&IMessageTemplateAttachments::GetImageUrl>();
    return fillIfSet(imageUrl, output);
}

bool SimTemplateAttachments::GetExtension(QorString& output)
{
    m_recorder.log<&IMessageTemplateAttachments::GetExtension>();
    return fillIfSet(extension, output);
}

bool SimTemplateAttachments::GetSize(int64_t& output)
{
    m_recorder.log<&IMessageTemplateAttachments::GetSize>();
    return fillIfSet(size, output);
}

// Null until makeInformation has run, so a reader has to check the pointer before asking for the
// title or description.
IMessageTemplateAttachmentInfo* SimTemplateAttachments::GetInformation()
{
    m_recorder.log<&IMessageTemplateAttachments::GetInformation>();
    return m_information.get();
}

SimTemplateActionItem::SimTemplateActionItem(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

bool SimTemplateActionItem::GetText(QorString& output)
{
    m_recorder.log<&IMessageTemplateActionItem::GetText>();
    return fillIfSet(text, output);
}

bool SimTemplateActionItem::GetEventID(QorString& output)
{
    m_recorder.log<&IMessageTemplateActionItem::GetEventID>();
    return fillIfSet(eventId, output);
}

bool SimTemplateActionItem::GetEvent(QorString& output)
{
    m_recorder.log<&IMessageTemplateActionItem::GetEvent>();
    return fillIfSet(event, output);
}

SimTemplateActions::SimTemplateActions(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

// Follows the same scheme as the addItem of the fields block: mark the list as present, store the
// owner, then mirror the pointer for GetItems.
SimTemplateActionItem& SimTemplateActions::addItem()
{
    listed = true;
    // Counts from 1 within this block, so two action blocks each have an "action 1", told apart by
    // the block name in front.
    const std::string name = m_object + " action " + std::to_string(m_owned.size() + 1);
    m_owned.push_back(std::make_unique<SimTemplateActionItem>(m_recorder.callLog(), name));
    m_items.push_back(m_owned.back().get());
    return *m_owned.back();
}

int SimTemplateActions::GetType()
{
    m_recorder.log<&IMessageTemplateBase::GetType>();
    return ns_vela_messager::kMessageTemplateBlockActions;
}

// Hands out the limit as a plain value. It does not shorten the list: GetItems returns every item
// added, even when there are more than the limit.
bool SimTemplateActions::GetLimit(int32_t& output)
{
    m_recorder.log<&IMessageTemplateActions::GetLimit>();
    return fillIfSet(limit, output);
}

bool SimTemplateActions::GetItems(std::vector<IMessageTemplateActionItem*>& items)
{
    m_recorder.log<&IMessageTemplateActions::GetItems>();
    // As with the fields block, a missing list answers false and leaves the caller's vector as it
    // was.
    if (!listed)
        return false;
    items = m_items;
    return true;
}

} // namespace sim
