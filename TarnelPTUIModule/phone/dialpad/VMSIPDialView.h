#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "phone/dialpad/VMSIPNumKeyboardView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The keypad area of the phone tab's call view: the dial pad, or during a
// call the Mute and Keypad buttons with their captions, and the "Close
// Keypad" link that leaves the in-call keypad. It shows what belongs to the
// call view's type and hands its buttons' clicks to the call view.
class VMSIPDialView : public ui::View {
public:
    static constexpr long kMuteCaptionTag = 100;
    static constexpr long kMuteButtonTag = 101;
    static constexpr long kKeypadCaptionTag = 102;
    static constexpr long kKeypadButtonTag = 103;
    static constexpr double kGreyedAlpha = 0.25;

    static double DialViewExpectHeight() { return VMSIPNumKeyboardView::keyboardViewSize().height + 25 + 25; }
    static std::shared_ptr<VMSIPDialView> create(const ui::Rect& frame);
    ~VMSIPDialView() override;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    const std::shared_ptr<VMSIPNumKeyboardView>& dialPadView() const { return m_dialPadView; }
    void updateUIByType(int type);
    void enableAllControls(bool enabled);
    void updateMuteBtn();
    ui::ViewRef createMuteOrKeypadView(bool isMute);
    void enableMuteOrKeypadView(const ui::ViewRef& group, bool enabled);
    void cleanUpMuteOrKeypadView(const ui::ViewRef& group);
    void onMuteBtnClicked(ui::Control& sender);
    void onKeypadBtnClicked(ui::Control& sender);
    void onHideKeypadBtnClicked(ui::Control& sender);
    int curSipCallViewType() const;
    void updateDialInfoView(int) { }
    void cleanUp();

    const ui::ViewRef& muteView() const { return m_muteView; }
    const ui::ViewRef& keypadView() const { return m_keypadView; }
    const std::shared_ptr<VMButton>& hideKeypadBtn() const { return m_hideKeypadBtn; }
    // A group's caption and button, found by their tags.
    static ui::TextField* groupCaption(const ui::ViewRef& group);
    static VMButton* groupButton(const ui::ViewRef& group);

protected:
    using ui::View::View;

private:
    void initSubview();
    static ui::ColorRef captionColor(double alpha);

    ui::ViewRef m_muteView;
    ui::ViewRef m_keypadView;
    std::shared_ptr<VMButton> m_hideKeypadBtn;
    std::shared_ptr<VMSIPNumKeyboardView> m_dialPadView;
};
