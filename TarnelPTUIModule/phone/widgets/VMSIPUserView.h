#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "ui/TableCellView.h"
#include "ui/TextField.h"

class VPFriend;

// A contact row of the phone tab's search list: the round avatar, the name,
// the SIP number and a "Call" button shown while the row is selected, which
// asks to dial the contact's number.
class VMSIPUserView : public ui::TableCellView {
public:
    static constexpr const char* kDialInMeetingNotification = "kNoti_PT_Dial_In_Meeting";
    static constexpr const char* kSearchCallButtonSource = "Search_Call_Button";

    static std::shared_ptr<VMSIPUserView> create(const ui::Rect& frame);
    ~VMSIPUserView() override;

    bool isFlipped() const override { return true; }

    const std::shared_ptr<VPFriend>& userInfo() const { return m_userInfo; }
    void setUserInfo(const std::shared_ptr<VPFriend>& contact) { m_userInfo = contact; }
    void updateUI();
    void selectedStatusChanged(bool selected);
    void onCallBtnClicked(ui::Control& sender);
    void cleanUp();

    const std::shared_ptr<VMPTRoundImageView>& userAvatarView() const { return m_userAvatarView; }
    const ui::TextFieldRef& userNameTxtField() const { return m_userNameTxtField; }
    const ui::TextFieldRef& userSIPPhoneTxtField() const { return m_userSIPPhoneTxtField; }
    const std::shared_ptr<VMButton>& callBtn() const { return m_callBtn; }

protected:
    using ui::TableCellView::TableCellView;

private:
    void initSubviews();
    void updateAvatar();

    std::shared_ptr<VMPTRoundImageView> m_userAvatarView;
    ui::TextFieldRef m_userNameTxtField;
    ui::TextFieldRef m_userSIPPhoneTxtField;
    std::shared_ptr<VMButton> m_callBtn;
    std::shared_ptr<VPFriend> m_userInfo;
};
