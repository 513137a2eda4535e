#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "VCommonUI/VMChatTokenField.h"
#include "base/Value.h"
#include "ui/Image.h"
#include "ui/TokenField.h"
#include "ui/View.h"

class VMChatButton;
class VMChatTokenSearchField;
namespace ui {
class Button;
class Menu;
class MenuItem;
}

// What the chat search box tells the controller that owns it; every
// operation is optional.
class VMChatTokenSearchFieldDelegate {
public:
    virtual ~VMChatTokenSearchFieldDelegate() = default;
    virtual void tokenFieldTextDidChange(VMChatTokenSearchField& /*field*/) { }
    virtual void tokenFieldTextDidEndEditing(VMChatTokenSearchField& /*field*/) { }
    virtual void tokenFieldBecomeFirstResponder(VMChatTokenSearchField& /*field*/) { }
    // The box's clear button emptied it.
    virtual void tokenFieldDidCleanText(VMChatTokenSearchField& /*field*/) { }
    // A command of the box's editor ("cancelOperation:", "insertNewline:",
    // "moveUp:", "moveDown:" ...); YES when the delegate handled it.
    virtual bool tokenField(VMChatTokenSearchField& /*field*/, std::string_view /*selector*/) { return false; }
    // The scope changed while the box holds text: search again in it.
    virtual void startSearch() { }
};

// The search box of the chat search: typed text after an optional contact or
// group token ({"name", "jid", "isGroup"}), a clear button, the magnifier,
// a centred placeholder while inactive and a left one while active and
// empty, and, when its owner narrows the search to its own chat, a scope
// button with a menu ("This Chat" or "This Group", and "All"). It searches
// nothing itself: focus, typing, keys, clearing and scope changes go to its
// delegate, which builds the request.
class VMChatTokenSearchField : public ui::View,
                               public ui::TokenFieldDelegate,
                               public VMChatTokenFieldDelegate {
public:
    // Scope styles: the scope button hidden (always "All"), "This Chat", "This Group".
    static constexpr int64_t kAllScope = 0;
    static constexpr int64_t kChatScope = 1;
    static constexpr int64_t kGroupScope = 2;
    // The tag of the scope menu's "All" item.
    static constexpr long kAllItemTag = 0;
    static constexpr double kFieldHeight = 24;

    // The box of the interface file "tokenSearchView", set up.
    static std::shared_ptr<VMChatTokenSearchField> loadFromNib();
    ~VMChatTokenSearchField() override;

    // Not retained.
    std::shared_ptr<VMChatTokenSearchFieldDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMChatTokenSearchFieldDelegate>& delegate) { m_delegate = delegate; }
    const std::string& sessionID() const { return m_sessionID; }
    void setSessionID(const std::string& sessionID) { m_sessionID = sessionID; }
    int64_t searchStyle() const { return m_searchStyle; }
    void setSearchStyle(int64_t style);
    // YES while the scope is "All".
    bool shouldShowList() const { return m_shouldShowList; }
    void setShouldShowList(bool show) { m_shouldShowList = show; }
    const ui::ImageRef& image() const { return m_image; }
    void setImage(const ui::ImageRef& image);
    void setButtonImage(const ui::ImageRef& image);
    void setButtonAlternateImage(const ui::ImageRef& image);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& placeholder);
    const std::string& placeHolderOfFistResponse() const { return m_placeHolderOfFistResponse; }
    void setPlaceHolderOfFistResponse(const std::string& placeholder);
    double placeHolderLocation() const { return m_placeHolderLocation; }
    bool isFirstResponse() const { return m_isFirstResponse; }

    // The token field the user types in.
    ui::TokenFieldRef field() const { return m_field; }
    const std::shared_ptr<ui::Button>& cleanButton() const { return m_cleanButton; }
    const std::shared_ptr<VMChatButton>& selectButton() const { return m_selectButton; }
    const std::shared_ptr<ui::Menu>& menu() const { return m_menu; }

    // The field's value becomes this one token alone; nothing for an empty entry.
    void addToken(const base::Dictionary& entry);
    // The typed text of the box (its tokens left out).
    std::string typedText() const;
    // A key of a box that drives the shared drop-down of contacts and groups:
    // Escape closes the drop-down or, with none shown, empties the box and
    // gives up the focus; Return takes the highlighted contact or group (the
    // quoted text only into a box with nothing typed) or else runs `search`;
    // the arrows move in the drop-down while it shows. Answers whether the key
    // was taken.
    bool takeDropDownKey(std::string_view selector, const std::function<void()>& search);
    // An entry clicked in the drop-down: the quoted text runs `search` while
    // text is typed; otherwise the entry becomes the box's token.
    void takeDropDownEntry(const base::Dictionary& entry, const std::function<void()>& search);
    // The scope button's action: the scope menu under it.
    void select();
    // A scope menu item was chosen.
    void onMenuClicked(const ui::MenuItem& item);
    // The clear button's action.
    void clean();

    void fieldBecomeFirstResponder(VMChatTokenField& field) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    // The token field's delegate.
    void controlTextDidChange(ui::TextField& field) override;
    void controlTextDidEndEditing(ui::TextField& field, ui::TextMovement movement) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    ui::TokenStyle styleForRepresentedObject(ui::TokenField& field, const base::Value& object) override;
    std::optional<std::string> displayStringForRepresentedObject(ui::TokenField& field, const base::Value& object) override;
    std::vector<base::Value> shouldAddObjects(ui::TokenField& field, std::vector<base::Value> objects, long index) override;
    bool hasMenuForRepresentedObject(ui::TokenField& field, const base::Value& object) override;
    std::optional<std::vector<base::Value>> readFromPasteboard(ui::TokenField& field, ui::Pasteboard& pasteboard) override;

protected:
    explicit VMChatTokenSearchField(const ui::Rect& frame) : ui::View(frame) { }

private:
    void buildSubviews();
    void awakeFromNib();
    void rebuildScopeMenu(int64_t style);
    void setScopeTitle(const std::string& title);
    void placeFieldBesideButton();
    void keepOnlyTypedText();
    bool fieldIsEmpty() const;
    void drawPlaceholder(double placeholderWidth, double placeholderHeight);

    std::shared_ptr<VMChatTokenField> m_field;
    std::shared_ptr<ui::Button> m_cleanButton;
    std::shared_ptr<VMChatButton> m_selectButton;
    std::shared_ptr<ui::Menu> m_menu;
    ui::ImageRef m_image;
    std::string m_placeholder;
    std::string m_placeHolderOfFistResponse;
    std::string m_sessionID;
    double m_placeHolderLocation { 27 };
    bool m_isFirstResponse { false };
    bool m_shouldShowList { true };
    int64_t m_searchStyle { kAllScope };
    std::weak_ptr<VMChatTokenSearchFieldDelegate> m_delegate;
};
