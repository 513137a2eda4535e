#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "ui/Image.h"
#include "ui/TokenField.h"
#include "ui/View.h"

class VMChatTokenSearchField;

// What the chat search field tells the controller that owns it.
class VMChatTokenSearchFieldDelegate {
public:
    virtual ~VMChatTokenSearchFieldDelegate() = default;
    virtual void tokenFieldTextDidChange(VMChatTokenSearchField& /*field*/) { }
    virtual void tokenFieldTextDidEndEditing(VMChatTokenSearchField& /*field*/) { }
    virtual void tokenFieldBecomeFirstResponder(VMChatTokenSearchField& /*field*/) { }
    // The field's clear button emptied it.
    virtual void tokenFieldDidCleanText(VMChatTokenSearchField& /*field*/) { }
    // A command of the field's editor ("cancelOperation:", "insertNewline:",
    // "moveUp:", "moveDown:" ...); YES when the delegate handled it.
    virtual bool tokenField(VMChatTokenSearchField& /*field*/, std::string_view /*selector*/) { return false; }
};

// The message search field of a chat's header: typed text and contact or
// group tokens ({"name", "jid", "isGroup"}), a scope menu ("This Chat" or
// "This Group", and "All") and a clear button.
//
// Not built yet: loading its interface file makes none unless a test put its
// own maker in place (setMakerForTesting), so the chat panes have no search
// field.
class VMChatTokenSearchField : public ui::View {
public:
    using Maker = std::function<std::shared_ptr<VMChatTokenSearchField>()>;
    // Scope styles: "This Chat" and "All", or "This Group" and "All".
    static constexpr int64_t kChatScope = 1;
    static constexpr int64_t kGroupScope = 2;

    // The view of the interface file "tokenSearchView"; nil until the field is built.
    static std::shared_ptr<VMChatTokenSearchField> loadFromNib();
    static void setMakerForTesting(Maker maker);

    virtual void setDelegate(const std::shared_ptr<VMChatTokenSearchFieldDelegate>& /*delegate*/) { }
    virtual void setSessionID(const std::string& /*sessionID*/) { }
    virtual void setSearchStyle(int64_t /*style*/) { }
    virtual void setButtonImage(const ui::ImageRef& /*image*/) { }
    virtual void setButtonAlternateImage(const ui::ImageRef& /*image*/) { }
    virtual void setImage(const ui::ImageRef& /*image*/) { }
    // The token field the user types in; nil until built.
    virtual ui::TokenFieldRef field() { return nullptr; }
    // Adds a contact or group entry as a token.
    virtual void addToken(const base::Dictionary& /*entry*/) { }
    // YES when the scope "All" is chosen.
    virtual bool shouldShowList() { return false; }

protected:
    explicit VMChatTokenSearchField(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
