#pragma once

#include <memory>
#include <optional>
#include <string>

#include "chatview/VMChatMessagesTextViewDelegate.h"

class VMChatViewController;

// The chat pane as the delegate of its two message lists: each question of a
// list goes to the pane that owns it. The pane cannot be the delegate itself
// (its own isDisableShare answers a plain flag where the lists' question may
// go unanswered), so it owns one of these and the lists hold it weakly.
// Questions the pane does not answer yet keep the delegate's defaults.
class PaneListDelegate final : public VMChatMessagesTextViewDelegate {
public:
    explicit PaneListDelegate(std::weak_ptr<VMChatViewController> pane) : m_pane(std::move(pane)) { }

    void checkAtListAndEmojisForMessage(const VMMessageAdapter& message, ui::AttributedString& run) override;
    std::optional<bool> isDisableShare() override;
    void showTextMoreMenuInfo(VMChatMessagesTextView& list) override;
    void showImageMoreMenuInfo(VMChatMessagesTextView& list) override;
    // File cells: the list's share button.
    void shareFileWithMessageID(const std::string& messageID) override;
    // Attachment transfers (chatview/transfers/).
    void updateCurrentVoiceCell(const std::shared_ptr<VMPTIMVoiceCell>& cell) override;
    // GIF messages and their download spinners.
    void updateGiphyCellContent(const std::shared_ptr<VMPTGiphyData>& data) override;
    void addAnimatedCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell) override;
    void removeAniatedCellByID(const std::string& messageID) override;
    // Clicks on avatars and the profile card.
    void textViewMouseDown(VMChatMessagesTextView& list) override;
    void schedule2OpenUserProfileWnd() override;
    // End-to-end encrypted messages (chatview/e2e/).
    void resetE2EBarCheckValue() override;
    void checkE2EPromotedBar() override;
    // Emoji fonts (chatview/emoji/).
    void changeEmojiStringFont(ui::AttributedString& run) override;
    // Group members: the picture of a message's sender.
    std::optional<ui::ImageRef> getImageByFriendID(const std::string& jid) override;
    // The in-place edit panel saves through the pane.
    std::shared_ptr<VMChatViewController> editPanelDelegate() override { return m_pane.lock(); }

private:
    std::weak_ptr<VMChatViewController> m_pane;
};
