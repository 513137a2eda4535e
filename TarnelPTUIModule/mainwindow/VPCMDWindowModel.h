/*
 * Carries one call's details as plain values: create() gives an empty model, the setters fill it
 * without checking or announcing anything, and cleanUp() empties it again, as does destruction.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A forward declaration is enough here, since a shared_ptr member can hold an incomplete type.
class VPInvitationItemAdapter;

// One incoming meeting call, as the incoming-call windows show it: who calls,
// their picture, the meeting and the invitation handed back on an answer.
class VPCMDWindowModel : public base::Object {
public:
    using Text = std::optional<std::string>;

    // Uses new because make_shared cannot reach the private constructor.
    static std::shared_ptr<VPCMDWindowModel> create() { return std::shared_ptr<VPCMDWindowModel>(new VPCMDWindowModel()); }
    ~VPCMDWindowModel() override { cleanUp(); }

    // Returns a reference into the model, so a caller that needs the text after a later set or
    // cleanUp() must copy it.
    const Text& friendId() const { return m_friendId; }
    void setFriendId(Text text) { m_friendId = std::move(text); }
    const Text& receiveJID() const { return m_receiveJID; }
    void setReceiveJID(Text text) { m_receiveJID = std::move(text); }
    const Text& photoUrl() const { return m_photoUrl; }
    void setPhotoUrl(Text text) { m_photoUrl = std::move(text); }
    const Text& title() const { return m_title; }
    void setTitle(Text text) { m_title = std::move(text); }
    const Text& desc() const { return m_desc; }
    void setDesc(Text text) { m_desc = std::move(text); }
    int64_t meetingNumber() const { return m_meetingNumber; }
    void setMeetingNumber(int64_t number) { m_meetingNumber = number; }
    const std::shared_ptr<VPInvitationItemAdapter>& meetingInfo() const { return m_meetingInfo; }
    void setMeetingInfo(std::shared_ptr<VPInvitationItemAdapter> info) { m_meetingInfo = std::move(info); }
    bool isSingleButton() const { return m_isSingleButton; }
    void setIsSingleButton(bool single) { m_isSingleButton = single; }

    // Restores the state of a new model, so repeated calls are harmless. The invitation itself
    // survives if someone else still shares it.
    void cleanUp()
    {
        m_friendId = m_receiveJID = m_photoUrl = m_title = m_desc = std::nullopt;
        m_meetingNumber = 0;
        m_meetingInfo = nullptr;
        m_isSingleButton = false;
    }

private:
    VPCMDWindowModel() = default;

    Text m_friendId;
    Text m_receiveJID;
    Text m_photoUrl;
    Text m_title;
    Text m_desc;
    // 0 until set, and again after cleanUp().
    int64_t m_meetingNumber { 0 };
    std::shared_ptr<VPInvitationItemAdapter> m_meetingInfo;
    bool m_isSingleButton { false };
};
