#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "business/IMessageTemplate.h"
#include "business/MessageTemplateHelper.h"
#include "sim/Recorder.h"

namespace sim {

using TemplateText = Qor::CStringT<char>;

// The template of one app message as a test fills it. Every out operation
// answers what its field holds; an unset field (nullopt) makes the operation
// answer false and leave its output alone. Parts that can be missing (styles,
// the head, an attachment's information) are null until made. Every call is
// recorded, tagged with the part it was made on.

class SimTemplateTextStyle final : public ns_vela_messager::IMessageTemplateTextStyle {
public:
    SimTemplateTextStyle(CallLog& log, std::string object);

    std::optional<TemplateText> color;
    std::optional<bool> bold;
    std::optional<bool> italic;

    bool GetColor(QorString& color) override;
    bool IsBold(bool& bold) override;
    bool IsItalic(bool& italic) override;

private:
    Recorder m_recorder;
};

// What every part with a style has: the style, null until made.
class SimTemplateStyled {
public:
    SimTemplateTextStyle& makeStyle();

protected:
    SimTemplateStyled(CallLog& log, std::string object);
    SimTemplateTextStyle* style() const { return m_style.get(); }

    Recorder m_recorder;

private:
    std::string m_object;
    std::unique_ptr<SimTemplateTextStyle> m_style;
};

class SimTemplateHead final : public ns_vela_messager::IMessageTemplateHead, public SimTemplateStyled {
public:
    SimTemplateHead(CallLog& log, std::string object);

    std::optional<TemplateText> text;

    bool GetText(QorString& text) override;
    ns_vela_messager::IMessageTemplateTextStyle* GetStyle() override;
};

class SimTemplateStyledText final : public ns_vela_messager::IMessageTemplateStyledText, public SimTemplateStyled {
public:
    SimTemplateStyledText(CallLog& log, std::string object);

    std::optional<TemplateText> text;

    bool GetText(QorString& text) override;
    ns_vela_messager::IMessageTemplateTextStyle* GetStyle() override;
};

// A block with only the common interface: a kind this client may not know,
// or a kind whose own interface it does not carry.
class SimTemplateBlock final : public ns_vela_messager::IMessageTemplateBase {
public:
    SimTemplateBlock(CallLog& log, std::string object, int type);

    int GetType() override;

private:
    Recorder m_recorder;
    int m_type;
};

class SimTemplateMessage final : public ns_vela_messager::IMessageTemplateMessage, public SimTemplateStyled {
public:
    SimTemplateMessage(CallLog& log, std::string object);

    std::optional<TemplateText> text;
    std::optional<TemplateText> link;
    std::optional<TemplateText> eventId;
    std::optional<TemplateText> event;

    int GetType() override;
    bool GetText(QorString& text) override;
    ns_vela_messager::IMessageTemplateTextStyle* GetStyle() override;
    bool GetLink(QorString& link) override;
    bool GetEventID(QorString& eventId) override;
    bool GetEvent(QorString& event) override;
};

class SimTemplateFieldItem final : public ns_vela_messager::IMessageTemplateFieldItem, public SimTemplateStyled {
public:
    SimTemplateFieldItem(CallLog& log, std::string object);

    std::optional<TemplateText> key;
    std::optional<TemplateText> text;
    std::optional<bool> isName;
    std::optional<TemplateText> link;
    std::optional<bool> editable;
    std::optional<TemplateText> eventId;
    std::optional<TemplateText> event;

    bool GetKey(QorString& key) override;
    bool GetText(QorString& text) override;
    bool IsName(bool& isName) override;
    ns_vela_messager::IMessageTemplateTextStyle* GetStyle() override;
    bool GetLink(QorString& link) override;
    bool IsEditable(bool& editable) override;
    bool GetEventID(QorString& eventId) override;
    bool GetEvent(QorString& event) override;
};

// Listing the items answers false until the first item is added or
// `listed` is set.
class SimTemplateFields final : public ns_vela_messager::IMessageTemplateFields {
public:
    SimTemplateFields(CallLog& log, std::string object);

    SimTemplateFieldItem& addItem();
    // A null entry in the list.
    void addMissingItem()
    {
        listed = true;
        m_items.push_back(nullptr);
    }
    bool listed { false };

    int GetType() override;
    bool GetItems(std::vector<ns_vela_messager::IMessageTemplateFieldItem*>& items) override;

    const std::vector<std::unique_ptr<SimTemplateFieldItem>>& items() const { return m_owned; }

private:
    Recorder m_recorder;
    std::string m_object;
    std::vector<ns_vela_messager::IMessageTemplateFieldItem*> m_items;
    std::vector<std::unique_ptr<SimTemplateFieldItem>> m_owned;
};

class SimTemplateAttachmentInfo final : public ns_vela_messager::IMessageTemplateAttachmentInfo {
public:
    SimTemplateAttachmentInfo(CallLog& log, std::string object);

    SimTemplateStyledText& makeTitle();
    SimTemplateStyledText& makeDescription();

    ns_vela_messager::IMessageTemplateStyledText* GetTitle() override;
    ns_vela_messager::IMessageTemplateStyledText* GetDescription() override;

private:
    Recorder m_recorder;
    std::string m_object;
    std::unique_ptr<SimTemplateStyledText> m_title;
    std::unique_ptr<SimTemplateStyledText> m_description;
};

class SimTemplateAttachments final : public ns_vela_messager::IMessageTemplateAttachments {
public:
    SimTemplateAttachments(CallLog& log, std::string object);

    std::optional<TemplateText> resourceUrl;
    std::optional<TemplateText> imageUrl;
    std::optional<TemplateText> extension;
    std::optional<int64_t> size;
    SimTemplateAttachmentInfo& makeInformation();

    int GetType() override;
    bool GetResourceUrl(QorString& url) override;
    bool GetImageUrl(QorString& url) override;
    bool GetExtension(QorString& extension) override;
    bool GetSize(int64_t& size) override;
    ns_vela_messager::IMessageTemplateAttachmentInfo* GetInformation() override;

private:
    Recorder m_recorder;
    std::string m_object;
    std::unique_ptr<SimTemplateAttachmentInfo> m_information;
};

class SimTemplateActionItem final : public ns_vela_messager::IMessageTemplateActionItem {
public:
    SimTemplateActionItem(CallLog& log, std::string object);

    std::optional<TemplateText> text;
    std::optional<TemplateText> eventId;
    std::optional<TemplateText> event;

    bool GetText(QorString& text) override;
    bool GetEventID(QorString& eventId) override;
    bool GetEvent(QorString& event) override;

private:
    Recorder m_recorder;
};

// Listing the items answers false until the first item is added or
// `listed` is set.
class SimTemplateActions final : public ns_vela_messager::IMessageTemplateActions {
public:
    SimTemplateActions(CallLog& log, std::string object);

    SimTemplateActionItem& addItem();
    void addMissingItem()
    {
        listed = true;
        m_items.push_back(nullptr);
    }
    bool listed { false };
    std::optional<int32_t> limit;

    int GetType() override;
    bool GetLimit(int32_t& limit) override;
    bool GetItems(std::vector<ns_vela_messager::IMessageTemplateActionItem*>& items) override;

    const std::vector<std::unique_ptr<SimTemplateActionItem>>& items() const { return m_owned; }

private:
    Recorder m_recorder;
    std::string m_object;
    std::vector<ns_vela_messager::IMessageTemplateActionItem*> m_items;
    std::vector<std::unique_ptr<SimTemplateActionItem>> m_owned;
};

// The body: its blocks in order. Listing them answers false while
// `listed` is false (it turns true with the first block).
class SimTemplateBody final : public ns_vela_messager::IMessageTemplateBody {
public:
    SimTemplateBody(CallLog& log, std::string object);

    SimTemplateMessage& addMessage();
    SimTemplateFields& addFields();
    SimTemplateAttachments& addAttachments();
    SimTemplateActions& addActions();
    // A block of any kind that carries only the common interface.
    SimTemplateBlock& addBlock(int type);
    void addMissingBlock()
    {
        listed = true;
        m_blocks.push_back(nullptr);
    }
    bool listed { false };

    // Whether a message, field or action of the body carries the event ID.
    bool carriesEventID(const TemplateText& eventId) const;

    bool GetBlocks(std::vector<ns_vela_messager::IMessageTemplateBase*>& blocks) override;

private:
    template <class Block>
    Block& add(std::vector<std::unique_ptr<Block>>& owner, const char* kind);

    Recorder m_recorder;
    std::string m_object;
    std::vector<ns_vela_messager::IMessageTemplateBase*> m_blocks;
    std::vector<std::unique_ptr<SimTemplateMessage>> m_messages;
    std::vector<std::unique_ptr<SimTemplateFields>> m_fields;
    std::vector<std::unique_ptr<SimTemplateAttachments>> m_attachments;
    std::vector<std::unique_ptr<SimTemplateActions>> m_actions;
    std::vector<std::unique_ptr<SimTemplateBlock>> m_others;
};

// One message's template. SetValue keeps the value of an event ID that one
// of its messages, fields or actions carries and answers true; it refuses
// any other event ID.
class SimMessageTemplate final : public ns_vela_messager::IMessageTemplate {
public:
    SimMessageTemplate(CallLog& log, std::string object);

    SimTemplateHead& makeHead();
    // The body, made on first use (until then GetBody answers null).
    SimTemplateBody& body();
    bool unsupported { false };
    // The values set so far, by event ID.
    const std::map<TemplateText, TemplateText>& values() const { return m_values; }

    ns_vela_messager::IMessageTemplateHead* GetHead() override;
    ns_vela_messager::IMessageTemplateBody* GetBody() override;
    bool IsUnsupported() override;
    bool SetValue(const QorString& eventId, const QorString& value) override;

private:
    Recorder m_recorder;
    std::string m_object;
    std::unique_ptr<SimTemplateHead> m_head;
    std::unique_ptr<SimTemplateBody> m_body;
    std::map<TemplateText, TemplateText> m_values;
};

// The messenger's template helper: the templates a test adds, by session
// and message.
class SimMessageTemplateHelper final : public MessageTemplateHelper {
public:
    explicit SimMessageTemplateHelper(CallLog& log);

    SimMessageTemplate& addTemplate(const TemplateText& sessionId, const TemplateText& messageId);

    ns_vela_messager::IMessageTemplate* GetMessageTemplate(const QorString& sessionId,
                                                           const QorString& messageId) override;

private:
    Recorder m_recorder;
    std::map<std::pair<TemplateText, TemplateText>, std::unique_ptr<SimMessageTemplate>> m_templates;
};

} // namespace sim
