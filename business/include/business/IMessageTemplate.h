#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// The content of an app (bot) message as the messenger keeps it: a tree of
// templates read through these interfaces. A head and a body of blocks; each
// block is one of the block interfaces below, reached from the common block
// interface by a checked downcast. Texts are UTF-8. An operation with an out
// argument fills it and answers true when it did. The messenger owns every
// object of the tree; a caller borrows the pointers while it reads them and
// never deletes through these interfaces.
namespace ns_vela_messager {

class IMessageTemplateTextStyle;
class IMessageTemplateFieldItem;
class IMessageTemplateActionItem;
class IMessageTemplateAttachmentInfo;
class IMessageTemplateStyledText;

// Kinds of body blocks (what GetType answers); other values exist and are
// skipped by readers that do not know them.
enum MessageTemplateBlockType : int {
    kMessageTemplateBlockMessage = 1,
    kMessageTemplateBlockFields = 3,
    kMessageTemplateBlockAttachments = 4,
    kMessageTemplateBlockActions = 5,
};

// What every body block has first: its kind.
class IMessageTemplateBase {
public:
    using QorString = Qor::CStringT<char>;

    virtual int GetType() = 0;                                            // 0

protected:
    IMessageTemplateBase() = default;
    IMessageTemplateBase(const IMessageTemplateBase&) = default;
    IMessageTemplateBase& operator=(const IMessageTemplateBase&) = default;
    ~IMessageTemplateBase() = default;
};

// A message block: one line of text, possibly a link or an event.
class IMessageTemplateMessage : public IMessageTemplateBase {
public:
    virtual bool GetText(QorString& text) = 0;                            // 1
    virtual IMessageTemplateTextStyle* GetStyle() = 0;                    // 2
    virtual bool GetLink(QorString& link) = 0;                            // 3
    virtual int MessageReserved_4() { return 0; }                         // 4
    virtual bool GetEventID(QorString& eventId) = 0;                      // 5
    virtual bool GetEvent(QorString& event) = 0;                          // 6

protected:
    IMessageTemplateMessage() = default;
    IMessageTemplateMessage(const IMessageTemplateMessage&) = default;
    IMessageTemplateMessage& operator=(const IMessageTemplateMessage&) = default;
    ~IMessageTemplateMessage() = default;
};

// A fields block: labelled values.
class IMessageTemplateFields : public IMessageTemplateBase {
public:
    virtual bool GetItems(std::vector<IMessageTemplateFieldItem*>& items) = 0; // 1

protected:
    IMessageTemplateFields() = default;
    IMessageTemplateFields(const IMessageTemplateFields&) = default;
    IMessageTemplateFields& operator=(const IMessageTemplateFields&) = default;
    ~IMessageTemplateFields() = default;
};

// An attachments block: one attachment.
class IMessageTemplateAttachments : public IMessageTemplateBase {
public:
    virtual bool GetResourceUrl(QorString& url) = 0;                      // 1
    virtual bool GetImageUrl(QorString& url) = 0;                         // 2
    virtual bool GetExtension(QorString& extension) = 0;                  // 3
    virtual bool GetSize(int64_t& size) = 0;                              // 4
    // Title and description; null when the block has none.
    virtual IMessageTemplateAttachmentInfo* GetInformation() = 0;         // 5

protected:
    IMessageTemplateAttachments() = default;
    IMessageTemplateAttachments(const IMessageTemplateAttachments&) = default;
    IMessageTemplateAttachments& operator=(const IMessageTemplateAttachments&) = default;
    ~IMessageTemplateAttachments() = default;
};

// An actions block: buttons, of which at most `limit` show.
class IMessageTemplateActions : public IMessageTemplateBase {
public:
    virtual bool GetLimit(int32_t& limit) = 0;                            // 1
    virtual bool GetItems(std::vector<IMessageTemplateActionItem*>& items) = 0; // 2

protected:
    IMessageTemplateActions() = default;
    IMessageTemplateActions(const IMessageTemplateActions&) = default;
    IMessageTemplateActions& operator=(const IMessageTemplateActions&) = default;
    ~IMessageTemplateActions() = default;
};

class IMessageTemplateHead;
class IMessageTemplateBody;

// The template of one message. SetValue writes the value the user entered
// for the item of that event ID.
class IMessageTemplate {
public:
    using QorString = Qor::CStringT<char>;

    virtual IMessageTemplateHead* GetHead() = 0;                          // 0
    virtual IMessageTemplateBody* GetBody() = 0;                          // 1
    // The template holds content this client cannot show.
    virtual bool IsUnsupported() = 0;                                     // 2
    virtual bool SetValue(const QorString& eventId, const QorString& value) = 0; // 3

protected:
    IMessageTemplate() = default;
    IMessageTemplate(const IMessageTemplate&) = default;
    IMessageTemplate& operator=(const IMessageTemplate&) = default;
    ~IMessageTemplate() = default;
};

class IMessageTemplateHead {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool GetText(QorString& text) = 0;                            // 0
    virtual IMessageTemplateTextStyle* GetStyle() = 0;                    // 1

protected:
    IMessageTemplateHead() = default;
    IMessageTemplateHead(const IMessageTemplateHead&) = default;
    IMessageTemplateHead& operator=(const IMessageTemplateHead&) = default;
    ~IMessageTemplateHead() = default;
};

class IMessageTemplateBody {
public:
    // The blocks in the order they show.
    virtual bool GetBlocks(std::vector<IMessageTemplateBase*>& blocks) = 0; // 0

protected:
    IMessageTemplateBody() = default;
    IMessageTemplateBody(const IMessageTemplateBody&) = default;
    IMessageTemplateBody& operator=(const IMessageTemplateBody&) = default;
    ~IMessageTemplateBody() = default;
};

// One labelled value of a fields block.
class IMessageTemplateFieldItem {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool GetKey(QorString& key) = 0;                              // 0
    virtual bool GetText(QorString& text) = 0;                            // 1
    virtual bool IsName(bool& isName) = 0;                                // 2
    virtual IMessageTemplateTextStyle* GetStyle() = 0;                    // 3
    virtual bool GetLink(QorString& link) = 0;                            // 4
    virtual bool IsEditable(bool& editable) = 0;                          // 5
    virtual bool GetEventID(QorString& eventId) = 0;                      // 6
    virtual bool GetEvent(QorString& event) = 0;                          // 7

protected:
    IMessageTemplateFieldItem() = default;
    IMessageTemplateFieldItem(const IMessageTemplateFieldItem&) = default;
    IMessageTemplateFieldItem& operator=(const IMessageTemplateFieldItem&) = default;
    ~IMessageTemplateFieldItem() = default;
};

// The two lines that describe an attachment; null for a missing one.
class IMessageTemplateAttachmentInfo {
public:
    virtual IMessageTemplateStyledText* GetTitle() = 0;                   // 0
    virtual IMessageTemplateStyledText* GetDescription() = 0;             // 1

protected:
    IMessageTemplateAttachmentInfo() = default;
    IMessageTemplateAttachmentInfo(const IMessageTemplateAttachmentInfo&) = default;
    IMessageTemplateAttachmentInfo& operator=(const IMessageTemplateAttachmentInfo&) = default;
    ~IMessageTemplateAttachmentInfo() = default;
};

// A text with its own style.
class IMessageTemplateStyledText {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool GetText(QorString& text) = 0;                            // 0
    virtual IMessageTemplateTextStyle* GetStyle() = 0;                    // 1

protected:
    IMessageTemplateStyledText() = default;
    IMessageTemplateStyledText(const IMessageTemplateStyledText&) = default;
    IMessageTemplateStyledText& operator=(const IMessageTemplateStyledText&) = default;
    ~IMessageTemplateStyledText() = default;
};

// One button of an actions block: its title and the command it sends.
class IMessageTemplateActionItem {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool GetText(QorString& text) = 0;                            // 0
    virtual bool GetEventID(QorString& eventId) = 0;                      // 1
    virtual bool GetEvent(QorString& event) = 0;                          // 2

protected:
    IMessageTemplateActionItem() = default;
    IMessageTemplateActionItem(const IMessageTemplateActionItem&) = default;
    IMessageTemplateActionItem& operator=(const IMessageTemplateActionItem&) = default;
    ~IMessageTemplateActionItem() = default;
};

// How a text shows. The colour is "#RRGGBB".
class IMessageTemplateTextStyle {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool GetColor(QorString& color) = 0;                          // 0
    virtual bool IsBold(bool& bold) = 0;                                  // 1
    virtual bool IsItalic(bool& italic) = 0;                              // 2

protected:
    IMessageTemplateTextStyle() = default;
    IMessageTemplateTextStyle(const IMessageTemplateTextStyle&) = default;
    IMessageTemplateTextStyle& operator=(const IMessageTemplateTextStyle&) = default;
    ~IMessageTemplateTextStyle() = default;
};

} // namespace ns_vela_messager
