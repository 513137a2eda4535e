#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Color.h"

// The plain items an app card's model is made of: copies of what the
// message's template holds, which the card cell lays out and draws. Texts
// the template leaves empty stay nil.

// Item types.
constexpr uint64_t kCommonAppItemHead = 0;
constexpr uint64_t kCommonAppItemMessage = 1;
constexpr uint64_t kCommonAppItemField = 2;
constexpr uint64_t kCommonAppItemAttachment = 3;
constexpr uint64_t kCommonAppItemAction = 4;

// A styled text: the head, and the base of every other item. A nil colour
// means the cell's default colour.
class VMCommonAppBaseItem : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMCommonAppBaseItem> create() { return std::shared_ptr<VMCommonAppBaseItem>(new VMCommonAppBaseItem); }

    const Text& text() const { return m_text; }
    void setText(Text text) { m_text = std::move(text); }
    const ui::ColorRef& color() const { return m_color; }
    void setColor(ui::ColorRef color) { m_color = std::move(color); }
    bool isBold() const { return m_isBold; }
    void setIsBold(bool value) { m_isBold = value; }
    bool isItalic() const { return m_isItalic; }
    void setIsItalic(bool value) { m_isItalic = value; }
    uint64_t type() const { return m_type; }
    void setType(uint64_t value) { m_type = value; }

protected:
    VMCommonAppBaseItem() = default;

private:
    Text m_text;
    ui::ColorRef m_color;
    bool m_isBold { false };
    bool m_isItalic { false };
    uint64_t m_type { kCommonAppItemHead };
};

// An action button: its title, the command it sends (`event`) and the item's
// identifier inside the template (`eventID`).
class VMCommonAppActionItem : public VMCommonAppBaseItem {
public:
    static std::shared_ptr<VMCommonAppActionItem> create() { return std::shared_ptr<VMCommonAppActionItem>(new VMCommonAppActionItem); }

    const Text& event() const { return m_event; }
    void setEvent(Text text) { m_event = std::move(text); }
    const Text& eventID() const { return m_eventID; }
    void setEventID(Text text) { m_eventID = std::move(text); }

protected:
    VMCommonAppActionItem() = default;

private:
    Text m_event;
    Text m_eventID;
};

// A message block: a text, opening `link` when clicked.
class VMCommonAppMessageItem : public VMCommonAppActionItem {
public:
    static std::shared_ptr<VMCommonAppMessageItem> create() { return std::shared_ptr<VMCommonAppMessageItem>(new VMCommonAppMessageItem); }

    const Text& link() const { return m_link; }
    void setLink(Text text) { m_link = std::move(text); }
    bool isEditalbe() const { return m_isEditalbe; }
    void setIsEditalbe(bool value) { m_isEditalbe = value; }

protected:
    VMCommonAppMessageItem() = default;

private:
    Text m_link;
    bool m_isEditalbe { false };
};

// One field of a fields block: the label is `key`, the value travels in
// `text`; `value` is never filled.
class VMCommonAppFieldItem : public VMCommonAppMessageItem {
public:
    static std::shared_ptr<VMCommonAppFieldItem> create() { return std::shared_ptr<VMCommonAppFieldItem>(new VMCommonAppFieldItem); }

    const Text& key() const { return m_key; }
    void setKey(Text text) { m_key = std::move(text); }
    const Text& value() const { return m_value; }
    void setValue(Text text) { m_value = std::move(text); }
    bool isName() const { return m_isName; }
    void setIsName(bool value) { m_isName = value; }

protected:
    VMCommonAppFieldItem() = default;

private:
    Text m_key;
    Text m_value;
    bool m_isName { false };
};

// One attachment: the inherited text is its title, `descriptionItem` its
// second line with a style of its own; `resourceUrl` is what a click opens
// and `extention` chooses the icon.
class VMCommonAppAttachItem : public VMCommonAppBaseItem {
public:
    static std::shared_ptr<VMCommonAppAttachItem> create() { return std::shared_ptr<VMCommonAppAttachItem>(new VMCommonAppAttachItem); }

    const Text& resourceUrl() const { return m_resourceUrl; }
    void setResourceUrl(Text text) { m_resourceUrl = std::move(text); }
    const Text& imageUrl() const { return m_imageUrl; }
    void setImageUrl(Text text) { m_imageUrl = std::move(text); }
    const Text& extention() const { return m_extention; }
    void setExtention(Text text) { m_extention = std::move(text); }
    // Bytes.
    int64_t size() const { return m_size; }
    void setSize(int64_t value) { m_size = value; }
    const std::shared_ptr<VMCommonAppBaseItem>& descriptionItem() const { return m_descriptionItem; }
    void setDescriptionItem(std::shared_ptr<VMCommonAppBaseItem> item) { m_descriptionItem = std::move(item); }

protected:
    VMCommonAppAttachItem() = default;

private:
    Text m_resourceUrl;
    Text m_imageUrl;
    Text m_extention;
    int64_t m_size { 0 };
    std::shared_ptr<VMCommonAppBaseItem> m_descriptionItem;
};
