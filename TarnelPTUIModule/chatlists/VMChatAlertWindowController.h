#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMAnotherChatButton.h"
#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "ui/Forward.h"
#include "ui/TextView.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// The one shared confirmation sheet of the chat: clear a history, leave or be
// removed from a group, group meetings, delete a file, delete or block a
// contact, the earlier-messages warning, an image that is too large. A caller
// picks a kind, may set its own title and text after that, sets itself as
// delegate and runs the window as a sheet on its own window; only a
// confirmation is reported. The window is 410 points wide and as tall as its
// text needs (65 points more).
class VMChatAlertWindowController : public ui::WindowController, public ui::WindowDelegate {
public:
    // Alert kinds; 11 and above set nothing.
    static constexpr int64_t kClearHistory = 0;
    static constexpr int64_t kLeaveGroup = 1;
    static constexpr int64_t kRemovedFromGroup = 2;
    static constexpr int64_t kGroupVideo = 3;
    static constexpr int64_t kGroupScreenShare = 4;
    static constexpr int64_t kInviteGroup = 5;
    static constexpr int64_t kDeleteFile = 6;
    static constexpr int64_t kDeleteContact = 7;
    static constexpr int64_t kEarlierMessages = 8;
    static constexpr int64_t kImageTooLarge = 9;
    static constexpr int64_t kBlockContact = 10;
    static constexpr int64_t kNoKind = 11;

    static constexpr double kWidth = 410;
    static constexpr double kInitialHeight = 200;
    static constexpr double kTextInset = 30;
    static constexpr double kTextBottom = 45;
    static constexpr double kButtonBottom = 20;
    static constexpr double kButtonGap = 5;
    static constexpr double kExtraHeight = 65;
    static inline const ui::Size kButtonSize { 80, 22 };

    static std::shared_ptr<VMChatAlertWindowController> create();
    ~VMChatAlertWindowController() override;

    // The one alert of the process, made on first use.
    static VMChatAlertWindowController* sharedAlert();
    // Puts an alert in the shared place (null empties it), for tests.
    static void setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert);
    // When the shared alert is visible: drops its delegate, ends its sheet and closes it.
    static void closeAlertWindow();

    virtual VMChatAlertWindowControllerDelegate* delegate() { return m_delegate; }
    // Not retained; nil drops it.
    virtual void setDelegate(VMChatAlertWindowControllerDelegate* delegate) { m_delegate = delegate; }
    // Closes a visible alert first (its delegate and texts are lost), then
    // sets the kind's texts where none are set, its buttons, and lays it out.
    virtual void setAlertType(int64_t type);
    int64_t alertType() const { return m_alertType; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    const std::string& title() const { return m_title; }
    virtual void setContent(const std::string& content) { m_content = content; }
    const std::string& content() const { return m_content; }
    // Lays the text, the window's height and the buttons out.
    virtual void updateUI();

    // The confirm button's action (Return): tells the delegate, then the
    // sheet ends and the delegate is dropped.
    void onAlertConfirmed();
    void confirm() { onAlertConfirmed(); }
    // The cancel button's action (Escape): the sheet ends, nobody is told.
    void onCancel();

    const VMAnotherChatButtonRef& leaveButton() const { return m_leaveButton; }
    const VMAnotherChatButtonRef& cancelButton() const { return m_cancelButton; }
    const std::shared_ptr<ui::TextView>& textView() const { return m_textView; }
    // The titles of the buttons shown, confirm first.
    std::vector<std::string> buttonTitles() const;

    void windowWillClose(ui::Window& window) override;

protected:
    VMChatAlertWindowController() = default;
    void loadWindow() override;

private:
    void fillTexts(int64_t type);
    void layOutButtons();
    void endSheetAndClose();

    VMAnotherChatButtonRef m_leaveButton;
    VMAnotherChatButtonRef m_cancelButton;
    std::shared_ptr<ui::TextView> m_textView;
    std::string m_title;
    std::string m_content;
    int64_t m_alertType { kNoKind };
    VMChatAlertWindowControllerDelegate* m_delegate { nullptr };
};
