#pragma once

#include <memory>

#include "VCommonUI/VMGradientButton.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// What the incoming-call view's buttons reach: the controller of its window,
// when it answers them.
class VMIncomingCallAnswering {
public:
    virtual ~VMIncomingCallAnswering() = default;
    virtual void onAcceptBtnClicked() = 0;
    virtual void onDeclineBtnClicked() = 0;
};

// The content of the incoming phone-call window (flipped, 280 x 300, white):
// the caller's name, "is calling...", a phone picture, and Decline and Accept
// side by side, or stacked with "Hold meeting audio and Anwser" while a
// meeting's audio is connected.
class VMIncomingCallView : public ui::View {
public:
    static constexpr double kButtonWidth = 100;
    static constexpr double kButtonHeight = 36;
    static constexpr double kStackedButtonX = 20;
    static constexpr double kStackedButtonY = 202;
    static constexpr double kStackedButtonWidth = 240;
    static constexpr double kStackedButtonGap = 11;
    static constexpr double kDeclineX = 25;
    static constexpr double kAcceptX = 154;
    static constexpr double kSideBySideY = 235;
    static constexpr double kImageSize = 62;

    static std::shared_ptr<VMIncomingCallView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    // Shows the phone helper's active call; nothing changes without one.
    void updateUI();
    void resetButtonsFrame();
    void onAcceptBtnClicked();
    void onDeclineBtnClicked();
    void cleanUp();

    const ui::TextFieldRef& peerName() const { return m_peerName; }
    const ui::TextFieldRef& callTxtTip() const { return m_callTxtTip; }
    const std::shared_ptr<ui::ImageView>& callImageTip() const { return m_callImageTip; }
    const std::shared_ptr<VMGradientButton>& acceptBtn() const { return m_acceptBtn; }
    const std::shared_ptr<VMGradientButton>& declineBtn() const { return m_declineBtn; }

protected:
    explicit VMIncomingCallView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubviews();
    std::shared_ptr<VMGradientButton> makeButton(const ui::Rect& frame, const char* title);
    VMIncomingCallAnswering* answering() const;

    ui::TextFieldRef m_peerName;
    ui::TextFieldRef m_callTxtTip;
    std::shared_ptr<ui::ImageView> m_callImageTip;
    std::shared_ptr<VMGradientButton> m_acceptBtn;
    std::shared_ptr<VMGradientButton> m_declineBtn;
};
