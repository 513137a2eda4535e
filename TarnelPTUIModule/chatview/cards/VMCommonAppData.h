#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Object.h"
#include "chatview/cards/VMCommonAppItems.h"

namespace ns_vela_messager {
class IMessageTemplate;
class IMessageTemplateHead;
class IMessageTemplateBody;
class IMessageTemplateMessage;
class IMessageTemplateFields;
class IMessageTemplateFieldItem;
class IMessageTemplateAttachments;
class IMessageTemplateActions;
class IMessageTemplateActionItem;
class IMessageTemplateTextStyle;
}

// The model of one app message's card: its template read once, when the
// model is made, into a head and body blocks of plain items. Every missing
// piece of the template leaves its part of the model empty. The template's
// objects are only borrowed while the model is built.
class VMCommonAppData : public base::Object {
public:
    using Text = std::optional<std::string>;

    // How many actions a card shows when its template names no limit.
    static constexpr int32_t kDefaultActionsLimit = 6;

    // One fields block (never empty).
    using Fields = std::vector<std::shared_ptr<VMCommonAppFieldItem>>;
    // One actions block: the actions (never empty) and how many the card shows.
    struct Actions {
        std::vector<std::shared_ptr<VMCommonAppActionItem>> array;
        int32_t limited { kDefaultActionsLimit };
    };
    // A body block: a message, a fields block, an attachment or an actions block.
    using BodyItem = std::variant<std::shared_ptr<VMCommonAppMessageItem>, Fields,
                                  std::shared_ptr<VMCommonAppAttachItem>, Actions>;

    // Reads the template of the message of that session; without one the
    // model is empty (no head, no body, supported).
    static std::shared_ptr<VMCommonAppData> initWithSessionID(const Text& sessionID, const Text& messageID);

    // Asked afresh on every call; null when either ID is empty or the host
    // has no template for them.
    ns_vela_messager::IMessageTemplate* getMessageTemplate() const;
    // Writes a value into the template's item of that event ID; the model is
    // not rebuilt. NO for an empty value or event ID, or without a template.
    bool setValue(const Text& value, const Text& eventID);

    // Construction steps; each tolerates a null template pointer.
    void constructData();
    void constructHead(ns_vela_messager::IMessageTemplateHead* head);
    void constructBody(ns_vela_messager::IMessageTemplateBody* body);
    void constructMessage(ns_vela_messager::IMessageTemplateMessage* message);
    void constructFields(ns_vela_messager::IMessageTemplateFields* fields);
    std::shared_ptr<VMCommonAppFieldItem> constructField(ns_vela_messager::IMessageTemplateFieldItem* field);
    void constructAttachments(ns_vela_messager::IMessageTemplateAttachments* attachments);
    void constructActions(ns_vela_messager::IMessageTemplateActions* actions);
    std::shared_ptr<VMCommonAppActionItem> constructAction(ns_vela_messager::IMessageTemplateActionItem* action);
    // Bold, italic and a "#RRGGBB" colour; nothing when either is null.
    static void constructStyle(ns_vela_messager::IMessageTemplateTextStyle* style, VMCommonAppBaseItem* item);

    const Text& sessionID() const { return m_sessionID; }
    const Text& messageID() const { return m_messageID; }
    const std::shared_ptr<VMCommonAppBaseItem>& head() const { return m_head; }
    void setHead(std::shared_ptr<VMCommonAppBaseItem> head) { m_head = std::move(head); }
    const std::vector<BodyItem>& bodyItems() const { return m_bodyItems; }
    std::vector<BodyItem>& bodyItems() { return m_bodyItems; }
    bool isUnsupportMessage() const { return m_isUnsupportMessage; }
    void setIsUnsupportMessage(bool value) { m_isUnsupportMessage = value; }

protected:
    VMCommonAppData(Text sessionID, Text messageID);

private:
    Text m_sessionID;
    Text m_messageID;
    std::shared_ptr<VMCommonAppBaseItem> m_head;
    std::vector<BodyItem> m_bodyItems;
    bool m_isUnsupportMessage { false };
};
