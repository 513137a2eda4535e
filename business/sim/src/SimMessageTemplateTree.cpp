/*
 * Assembles the parts into a whole message template and keeps the templates by session and message
 * ID. A test adds a template to the helper, then a head and body to the template and blocks to the
 * body; the code under test finds the template through GetMessageTemplate and walks down from
 * there. The body keeps its blocks twice: in one typed owner list per kind, used for searching,
 * and in one mixed list that preserves the order of adding. SetValue uses the search to accept
 * values just for event IDs that the body carries.
 */
#include "sim/SimMessageTemplate.h"

#include <algorithm>
#include <utility>

namespace sim {

SimTemplateBody::SimTemplateBody(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

// Common path of the typed adders: the block is owned by the list of its kind and also entered in
// m_blocks, the list that GetBlocks returns.
template <class Block>
Block& SimTemplateBody::add(std::vector<std::unique_ptr<Block>>& owner, const char* kind)
{
    listed = true;
    // Numbers run across all kinds, since they come from m_blocks: a message followed by a fields
    // block gives "message 1" and "fields 2".
    const std::string name = m_object + " " + kind + " " + std::to_string(m_blocks.size() + 1);
    owner.push_back(std::make_unique<Block>(m_recorder.callLog(), name));
    m_blocks.push_back(owner.back().get());
    return *owner.back();
}

SimTemplateMessage& SimTemplateBody::addMessage() { return add(m_messages, "message"); }
SimTemplateFields& SimTemplateBody::addFields() { return add(m_fields, "fields"); }
SimTemplateAttachments& SimTemplateBody::addAttachments() { return add(m_attachments, "attachments"); }
SimTemplateActions& SimTemplateBody::addActions() { return add(m_actions, "actions"); }

// Does not go through add because this block's constructor also needs the type. It takes the next
// number in the same count.
SimTemplateBlock& SimTemplateBody::addBlock(int type)
{
    listed = true;
    const std::string name = m_object + " block " + std::to_string(m_blocks.size() + 1);
    m_others.push_back(std::make_unique<SimTemplateBlock>(m_recorder.callLog(), name, type));
    m_blocks.push_back(m_others.back().get());
    return *m_others.back();
}

bool SimTemplateBody::carriesEventID(const TemplateText& eventId) const
{
    // An unset optional does not compare equal to any ID, so parts without an event ID do not
    // match.
    const auto carries = [&eventId](const auto& part) { return part->eventId == eventId; };
    if (std::any_of(m_messages.begin(), m_messages.end(), carries))
        return true;
    // Fields and actions carry event IDs on their items, so the search goes one level down.
    // Attachments and the blocks from addBlock are not searched.
    for (const auto& fields : m_fields) {
        if (std::any_of(fields->items().begin(), fields->items().end(), carries))
            return true;
    }
    for (const auto& actions : m_actions) {
        if (std::any_of(actions->items().begin(), actions->items().end(), carries))
            return true;
    }
    return false;
}

bool SimTemplateBody::GetBlocks(std::vector<ns_vela_messager::IMessageTemplateBase*>& blocks)
{
    m_recorder.log<&ns_vela_messager::IMessageTemplateBody::GetBlocks>();
    if (!listed)
        return false;
    blocks = m_blocks;
    return true;
}

SimMessageTemplate::SimMessageTemplate(CallLog& log, std::string object)
    : m_recorder(log, object)
    , m_object(std::move(object))
{
}

SimTemplateHead& SimMessageTemplate::makeHead()
{
    if (!m_head)
        m_head = std::make_unique<SimTemplateHead>(m_recorder.callLog(), m_object + " head");
    return *m_head;
}

// Makes the body on first use, so merely calling this turns GetBody from null into a valid
// pointer.
SimTemplateBody& SimMessageTemplate::body()
{
    if (!m_body)
        m_body = std::make_unique<SimTemplateBody>(m_recorder.callLog(), m_object + " body");
    return *m_body;
}

ns_vela_messager::IMessageTemplateHead* SimMessageTemplate::GetHead()
{
    m_recorder.log<&ns_vela_messager::IMessageTemplate::GetHead>();
    return m_head.get();
}

ns_vela_messager::IMessageTemplateBody* SimMessageTemplate::GetBody()
{
    m_recorder.log<&ns_vela_messager::IMessageTemplate::GetBody>();
    return m_body.get();
}

bool SimMessageTemplate::IsUnsupported()
{
    m_recorder.log<&ns_vela_messager::IMessageTemplate::IsUnsupported>();
    return unsupported;
}

// The value is what the user entered: the log keeps it for the tests, the
// readable line does not show it.
bool SimMessageTemplate::SetValue(const QorString& eventId, const QorString& value)
{
    m_recorder.logSecret<&ns_vela_messager::IMessageTemplate::SetValue, 1>(eventId, value);
    // The call is logged even when it is refused. An empty ID is turned down before the search,
    // and the null check must come before the body is used; a template without a body accepts no
    // value.
    if (eventId.IsEmpty() || !m_body || !m_body->carriesEventID(eventId))
        return false;
    // A second value for the same event ID replaces the first.
    m_values[eventId] = value;
    return true;
}

SimMessageTemplateHelper::SimMessageTemplateHelper(CallLog& log)
    : m_recorder(log)
{
}

SimMessageTemplate& SimMessageTemplateHelper::addTemplate(const TemplateText& sessionId, const TemplateText& messageId)
{
    auto& entry = m_templates[{ sessionId, messageId }];
    // Adding the same pair of IDs again destroys the earlier template, and pointers or references
    // to it with it. The log name holds just the message ID, so equal message IDs in two sessions
    // log under the same name.
    entry = std::make_unique<SimMessageTemplate>(m_recorder.callLog(), "template " + messageId.str());
    return *entry;
}

ns_vela_messager::IMessageTemplate* SimMessageTemplateHelper::GetMessageTemplate(const QorString& sessionId,
                                                                                 const QorString& messageId)
{
    m_recorder.log<&MessageTemplateHelper::GetMessageTemplate>(sessionId, messageId);
    // Looks up with find because operator[] would leave an empty entry behind for an unknown pair.
    // The helper keeps ownership of the template it returns.
    const auto found = m_templates.find({ sessionId, messageId });
    return found == m_templates.end() ? nullptr : found->second.get();
}

} // namespace sim
