#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// What the phone-call form's buttons reach: the controller of the view's
// window, when it answers them.
class VPIncomingCallAnswering {
public:
    virtual ~VPIncomingCallAnswering() = default;
    virtual void clickedAcceptBtn() = 0;
    virtual void clickedDeclineBtn() = 0;
};

// The compact incoming-call form shown while a phone call is in progress:
// the caller's name, what the call is, the caller's picture, and buttons that
// end the phone call and start the meeting or decline.
class VPIncomingVideoCallView : public ui::View {
public:
    static constexpr double kAvatarSize = 80;
    static constexpr double kButtonHeight = 36;

    static std::shared_ptr<VPIncomingVideoCallView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }
    // Name and call text for the caller; an unknown caller keeps no picture
    // and the default call text.
    void updateUI(const std::optional<std::string>& jid, const std::optional<std::string>& name, bool isOnlyAudio);
    void cleanup();

    const ui::TextFieldRef& nameLabel() const { return m_nameLabel; }
    const ui::TextFieldRef& callLabel() const { return m_callLabel; }
    const std::shared_ptr<VMPTRoundImageView>& avatarView() const { return m_avatarView; }
    const std::shared_ptr<VMGradientButton>& acceptButton() const { return m_acceptButton; }
    const std::shared_ptr<VMGradientButton>& declineButton() const { return m_declineButton; }

protected:
    explicit VPIncomingVideoCallView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    void makeLabels();
    void makeButtons();
    std::shared_ptr<VMGradientButton> makeButton(double y, const std::string& title);
    VPIncomingCallAnswering* answering() const;
    void onAccept();
    void onDecline();

    ui::TextFieldRef m_nameLabel;
    ui::TextFieldRef m_callLabel;
    std::shared_ptr<VMPTRoundImageView> m_avatarView;
    std::shared_ptr<VMGradientButton> m_acceptButton;
    std::shared_ptr<VMGradientButton> m_declineButton;
};
