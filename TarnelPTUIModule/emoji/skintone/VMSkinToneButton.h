#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "base/Subscriptions.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMSkinToneWindow;

// The skin-tone control of the emoji picker's toolbar: a right-aligned label
// and a button showing the thumbs-up sample of the current tone. The button
// opens a pop-up above it with the six tones; picking one sets the tone of
// the process, and the control then shows it and closes the pop-up.
class VMSkinToneButton : public ui::View {
public:
    static constexpr double kLabelWidth = 120;
    static constexpr double kLabelHeight = 17;
    static constexpr double kSampleSize = 30;
    static constexpr double kPopUpWidth = 222;
    static constexpr double kPopUpHeight = 34;

    static std::shared_ptr<VMSkinToneButton> create(const ui::Rect& frame);
    ~VMSkinToneButton() override;

    // The colour emoji font exists and the system is 10.10.3 or later.
    static bool isSupportSkinTone();

    bool isFlipped() const override { return true; }
    void onSkinToneBtnClicked(VMButton& sender);
    void updateSkinToneBtn();
    void closeSkinToneWnd();
    void skinToneChanged();
    void cleanUp();

    ui::TextFieldRef skinToneField() const { return m_skinToneField; }
    VMButtonRef skinToneBtn() const { return m_skinToneBtn; }
    std::shared_ptr<VMSkinToneWindow> skinToneWnd() const { return m_skinToneWnd; }

protected:
    explicit VMSkinToneButton(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initWithFrame();
    void placePopUpAboveButton();

    ui::TextFieldRef m_skinToneField;
    VMButtonRef m_skinToneBtn;
    std::shared_ptr<VMSkinToneWindow> m_skinToneWnd;
    base::Subscriptions m_subscriptions;
};
