#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Forward.h"
#include "ui/ViewController.h"

class VMChatInputBaseTextView;
class VMChatViewController;

// The panel in which a sent text message (or an item of an app card) is
// edited in place: the message list lays its view over the message's bubble.
// Its text view is a chat input box, so mentions and emoji work as when
// writing a message; Save hands the new text to the delegate (the chat pane),
// or for a card item sets the item's value through the messenger. Below the
// text sit the error line and the Cancel and Save buttons.
class VMChatEditMessageViewController : public ui::ViewController {
public:
    // The edit kinds, values of `style`.
    enum Style : int64_t { kTextMessage = 0, kCardItem = 1 };
    // The errors the panel shows, values of `errorType`.
    enum ErrorType : int64_t { kNoError = 0, kTooLong = 1, kNetworkError = 2 };

    // init
    static std::shared_ptr<VMChatEditMessageViewController> create();
    ~VMChatEditMessageViewController() override;

    // Not retained: the pane owns the list that owns the panel.
    std::shared_ptr<VMChatViewController> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMChatViewController>& delegate) { m_delegate = delegate; }
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool flag) { m_isGroup = flag; }
    const std::optional<std::string>& sessionID() const { return m_sessionID; }
    void setSessionID(std::optional<std::string> id) { m_sessionID = std::move(id); }
    // The ID of the message under edit.
    const std::optional<std::string>& guid() const { return m_guid; }
    void setGuid(std::optional<std::string> id) { m_guid = std::move(id); }
    int64_t style() const { return m_style; }
    void setStyle(int64_t style) { m_style = style; }
    // A card item's command text and identifier inside the card's template.
    const std::optional<std::string>& event() const { return m_event; }
    void setEvent(std::optional<std::string> event) { m_event = std::move(event); }
    const std::optional<std::string>& eventID() const { return m_eventID; }
    void setEventID(std::optional<std::string> id) { m_eventID = std::move(id); }
    int64_t errorType() const { return m_errorType; }
    // The box the text is edited in; made with the view.
    std::shared_ptr<VMChatInputBaseTextView> textView();

    // Before release.
    virtual void cleanUp();
    // Marks the text view and the view for redrawing.
    virtual void updateAllViews();

    // Replaces the text (nil ignored), drops link attributes, applies the
    // default paragraph style and selects all.
    virtual void replaceAttString(const std::optional<ui::AttributedString>& text);
    // 0 no error, 1 too long, 2 network error, shown on the error line; Save
    // is enabled again. Other values are ignored.
    virtual void updateUIForError(int64_t errorType);
    // The messenger's answer to a save: ignored for another message; YES
    // closes the panel, NO shows the network error.
    virtual void cancelEditWithResult(bool result, const std::optional<std::string>& messageID);
    // Cancel: clears the error, ends the edit in the list under the panel and
    // closes the mention popup opened for the panel.
    virtual void cancelEdit();
    // Save: checks the text and the connection, then saves the edit.
    virtual void saveEdit();

    // The error line and the buttons; made with the view.
    std::shared_ptr<ui::TextField> errorLine();
    std::shared_ptr<ui::Button> saveButton();
    std::shared_ptr<ui::Button> cancelButton();

    // The network error's line (too long shows the pane's too-long notice);
    // the comma is the full-width one.
    static constexpr const char* kNetworkErrorText = "Network error\uFF0Cplease try again.";

    // The text view over the error line and the buttons; hidden until the list places it.
    void loadView() override;

protected:
    VMChatEditMessageViewController() = default;

private:
    std::weak_ptr<VMChatViewController> m_delegate;
    bool m_isGroup { false };
    std::optional<std::string> m_sessionID;
    std::optional<std::string> m_guid;
    int64_t m_style { kTextMessage };
    std::optional<std::string> m_event;
    std::optional<std::string> m_eventID;
    int64_t m_errorType { kNoError };
    std::shared_ptr<VMChatInputBaseTextView> m_textView;
    std::shared_ptr<ui::TextField> m_errorLine;
    std::shared_ptr<ui::Button> m_saveButton;
    std::shared_ptr<ui::Button> m_cancelButton;
};

using VMChatEditMessageViewControllerRef = std::shared_ptr<VMChatEditMessageViewController>;
