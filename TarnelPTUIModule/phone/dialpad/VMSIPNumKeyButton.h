#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VPTrackingButton.h"
#include "phone/widgets/VMSIPHoldAction.h"

class VMSIPNumKeyButton;

// What a key asks of its target when held: the target reports the long press.
class VMSIPNumKeyLongPressTarget {
public:
    virtual ~VMSIPNumKeyLongPressTarget() = default;
    virtual void onLongPressClicked(VMSIPNumKeyButton& key) = 0;
};

// One key of the phone's keypad: its character big, the letters (or "+")
// small under it, a soft circle while hovered or pressed. A key that
// supports a long press asks its target to report one once it has been held
// for 1.5 s, in the modes that run while the mouse is held.
class VMSIPNumKeyButton : public VPTrackingButton {
public:
    static constexpr double kLongPressDelay = 1.5;

    static std::shared_ptr<VMSIPNumKeyButton> create(const ui::Rect& frame = {});
    ~VMSIPNumKeyButton() override;

    const std::string& keyTxt() const { return m_keyTxt; }
    void setKeyTxt(std::string text) { m_keyTxt = std::move(text); }
    const std::string& auxTxt() const { return m_auxTxt; }
    void setAuxTxt(std::string text) { m_auxTxt = std::move(text); }
    bool isHasPerformLongPressAction() const { return m_isHasPerformLongPressAction; }
    void setIsHasPerformLongPressAction(bool flag) { m_isHasPerformLongPressAction = flag; }
    bool isSupportLongPressClicked() const { return m_isSupportLongPressClicked; }
    void setIsSupportLongPressClicked(bool flag) { m_isSupportLongPressClicked = flag; }

    void cleanUp() override;
    void mouseDown(const ui::Event& event) override;
    void setHighlighted(bool highlighted) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    // The drawing helpers.
    ui::TextAttributes getTitleAttribute() const;
    ui::TextAttributes getSubtitleAttribute() const;
    static ui::FontRef keypadTextFont(double size);
    static ui::ColorRef keypadTextColor();
    // Draws the whole image into the rectangle; NO (nothing drawn) without one.
    static bool drawImage(const ui::ImageRef& image, const ui::Rect& rect);

protected:
    explicit VMSIPNumKeyButton(const ui::Rect& frame);

private:
    // The character's rectangle; returns whether an image stood in for it.
    bool drawKeyCharacter(ui::Rect& characterRect);
    void drawAuxText(const ui::Rect& characterRect);

    std::string m_keyTxt;
    std::string m_auxTxt;
    bool m_isHasPerformLongPressAction { false };
    bool m_isSupportLongPressClicked { false };
    VMSIPHoldAction m_longPress;
};
