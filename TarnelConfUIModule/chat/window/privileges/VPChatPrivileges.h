#pragma once

#include <cstdint>
#include <memory>

class VMCustomMenuButton;
class VPChatInMeetingWindowCtrl;

// Who may chat with whom in the chat window: applies the attendee chat
// privilege the host sets (check marks of the host's items, the attendee's
// recipient list, the collapsed input with the cannot-chat tip), sends the
// host's choices to the conference and follows changes of host.
class VPChatPrivileges {
public:
    // Attendee chat privilege codes.
    static constexpr uint8_t kEveryone = 1;
    static constexpr uint8_t kAllPanelists = 2;
    static constexpr uint8_t kHostOnly = 3;
    // The input area's height after attendee chat is allowed again.
    static constexpr double kRestoredInputHeight = 120;

    explicit VPChatPrivileges(VPChatInMeetingWindowCtrl& owner) : m_owner(owner) { }

    void onAttendeeChatPrivilegeChanged();
    void hostChagne();
    void sendtoNoneChecked();
    void sendtoPanelistsChecked();
    void sendtoHostOnlyChecked();
    void sendtoEveryoneChecked();
    void setInputViewHidden(bool hidden);
    void closeNotify();
    uint8_t previousChatpPrivilege() const { return m_previousChatpPrivilege; }

private:
    void applyToWebinarHost(bool allowed, uint8_t privilege);
    void applyToWebinarAttendee(bool allowed, uint8_t privilege);
    void applyToMeetingHost(uint8_t privilege);
    void applyToMeetingUser(uint8_t privilege);
    // The recipient list becomes that one row, chosen.
    void installOnlyRecipient(int32_t userId, int32_t role);
    // Only `item` of the four privilege items is checked.
    void checkOnly(const std::shared_ptr<VMCustomMenuButton>& item);

    VPChatInMeetingWindowCtrl& m_owner;
    uint8_t m_previousChatpPrivilege { 0 };
};
