#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "ui/AttributedString.h"
#include "ui/Forward.h"
#include "ui/ViewController.h"

class VMChatInputBaseTextView;
class VMChatViewController;
class VMPTCheckEnterView;
class VMEditMessageButton;

// The panel in which a sent text message (or an item of an app card) is
// edited in place: the message list lays its view over the message's bubble.
// Its text view is a chat input box, so mentions and emoji work as when
// writing a message; Save hands the new text to the delegate (the chat pane),
// or for a card item sets the item's value through the messenger, and the
// pane's answer closes the panel or shows the error. Below the text sit the
// emoji button, Cancel and Save, and under them the error line while it shows.
class VMChatEditMessageViewController : public ui::ViewController, public VMChatInputTextViewDelegate {
public:
    // The edit kinds, values of `style`.
    enum Style : int64_t { kTextMessage = 0, kCardItem = 1 };
    // The errors the panel shows, values of `errorType`.
    enum ErrorType : int64_t { kNoError = 0, kTooLong = 1, kNetworkError = 2 };
    // Space under the Save button, without and with the error line.
    static constexpr double kSaveBottomSpacing = 8;
    static constexpr double kSaveBottomSpacingWithError = 29;
    // Typed emoji are turned into cells, and a chosen member into a mention,
    // once the text system has finished the edit.
    static constexpr double kAfterEditDelay = 0.05;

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
    // A card item hides the emoji button and sits closer to the text.
    void setStyle(int64_t style);
    // A card item's command text and identifier inside the card's template.
    const std::optional<std::string>& event() const { return m_event; }
    void setEvent(std::optional<std::string> event) { m_event = std::move(event); }
    const std::optional<std::string>& eventID() const { return m_eventID; }
    void setEventID(std::optional<std::string> id) { m_eventID = std::move(id); }
    int64_t errorType() const { return m_errorType; }
    // The box the text is edited in; made with the view.
    std::shared_ptr<VMChatInputBaseTextView> textView();

    // Before release: pending work is dropped, with the delegate and the IDs.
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
    // The emoji button: a click or the pointer over it opens the emoji
    // window, the pointer leaving it lets the window close.
    void showEmojiPanel();
    void viewEntered();
    void viewExited();

    // ---- The text view's delegate ----
    void textDidChange(ui::TextView& textView) override;
    bool shouldChangeTextInRange(ui::TextView& textView, base::Range range,
                                 const std::optional<std::string>& replacement) override;
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;
    void textViewDidChangeSelection(ui::TextView& textView, base::Range oldSelection) override;

    // The controls; made with the view.
    std::shared_ptr<ui::TextField> errorLine();
    std::shared_ptr<ui::Button> saveButton();
    std::shared_ptr<ui::Button> cancelButton();
    std::shared_ptr<VMPTCheckEnterView> emojiButton();
    // The space under the Save button: 8, or 29 while the error line shows.
    double saveButtonBottomHeight() const { return m_saveButtonBottomHeight; }

    // The network error's line; the comma is the full-width one.
    static constexpr const char* kNetworkErrorText = "Network error\uFF0Cplease try again.";

    // The text over the button row; hidden until the list places it.
    void loadView() override;

protected:
    VMChatEditMessageViewController() = default;

private:
    void awakeFromNib();
    void layOutButtonRow();
    void saveTextMessage();
    void saveCardItem();
    void styleWholeText(VMChatInputBaseTextView& box);
    void parseEmojiAfterEdit(VMChatInputBaseTextView& box);
    bool deleteBackwardAfterEmoji(VMChatInputBaseTextView& box);
    bool enterWithMentionList(VMChatInputBaseTextView& box);
    // Runs the work on the text view once the text system has finished the edit.
    void afterEdit(std::function<void(VMChatInputBaseTextView&)> work);

    std::weak_ptr<VMChatViewController> m_delegate;
    bool m_isGroup { false };
    std::optional<std::string> m_sessionID;
    std::optional<std::string> m_guid;
    int64_t m_style { kTextMessage };
    std::optional<std::string> m_event;
    std::optional<std::string> m_eventID;
    int64_t m_errorType { kNoError };
    double m_saveButtonBottomHeight { kSaveBottomSpacing };
    std::shared_ptr<VMChatInputBaseTextView> m_textView;
    std::shared_ptr<ui::ScrollView> m_textScrollView;
    std::shared_ptr<ui::TextField> m_errorLine;
    std::shared_ptr<VMEditMessageButton> m_saveButton;
    std::shared_ptr<VMEditMessageButton> m_cancelButton;
    std::shared_ptr<VMPTCheckEnterView> m_emojiButton;
    // The delayed emoji parsing and mention insertion.
    base::Subscriptions m_pending;
};

using VMChatEditMessageViewControllerRef = std::shared_ptr<VMChatEditMessageViewController>;
