#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/ControlState.h"
#include "ui/Control.h"
#include "ui/Event.h"
#include "ui/KeyEquivalent.h"

namespace ui {

class Button;
using ButtonRef = std::shared_ptr<Button>;

// Button types with the platform's values: what a click does to the state.
enum class ButtonType {
    MomentaryLight = 0,
    PushOnPushOff = 1,
    Toggle = 2,
    Switch = 3, // a checkbox
    Radio = 4,
    MomentaryChange = 5,
    OnOff = 6,
    MomentaryPushIn = 7,
    Accelerator = 8,
    MultiLevelAccelerator = 9,
};

// Bezel styles with the platform's values.
enum class BezelStyle {
    Rounded = 1,
    RegularSquare = 2,
    Disclosure = 5,
    ShadowlessSquare = 6,
    Circular = 7,
    TexturedSquare = 8,
    HelpButton = 9,
    SmallSquare = 10,
    TexturedRounded = 11,
    RoundRect = 12,
    Recessed = 13,
    RoundedDisclosure = 14,
    Inline = 15,
};

// Where a button's image sits against its title, with the platform's values.
enum class ImagePosition { NoImage = 0, ImageOnly = 1, ImageLeft = 2, ImageRight = 3, ImageBelow = 4, ImageAbove = 5, ImageOverlaps = 6, ImageLeading = 7, ImageTrailing = 8 };

// A push button, checkbox, radio button or image button. A click (the
// user's, or performClick) moves the state as the button type says and then
// sends the action once; the button's value is its state. Radio buttons that
// share a superview and an action behave as one group: turning one on turns
// the others off. A button with a key equivalent clicks itself when that key
// is pressed; a default button has Return ("\r").
class Button : public Control {
public:
    // The space between the image and the title of a button showing both.
    static constexpr double kImageTitleGap = 4;

    static ButtonRef create(const Rect& frame = {});
    // A rounded push button, a checkbox and a radio button, sized to fit their title.
    static ButtonRef buttonWithTitle(std::string title, Action::Handler action = nullptr, std::string selector = {});
    static ButtonRef checkboxWithTitle(std::string title, Action::Handler action = nullptr, std::string selector = {});
    static ButtonRef radioButtonWithTitle(std::string title, Action::Handler action = nullptr, std::string selector = {});

    ButtonType buttonType() const { return m_type; }
    void setButtonType(ButtonType type);
    BezelStyle bezelStyle() const { return m_bezelStyle; }
    void setBezelStyle(BezelStyle style);
    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);
    // The colour of the bezel (null: the platform's); touch-bar buttons show it.
    std::shared_ptr<Color> bezelColor() const { return m_bezelColor; }
    void setBezelColor(std::shared_ptr<Color> color) { m_bezelColor = std::move(color); }

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    const std::string& alternateTitle() const { return m_alternateTitle; }
    void setAlternateTitle(std::string title);
    // The title with attributes: those set with it, else the button's font.
    AttributedString attributedTitle() const;
    void setAttributedTitle(const AttributedString& title);
    // What the button shows now: the alternate title for a Toggle button that
    // is on and a MomentaryChange button that is pressed (when there is one).
    const std::string& displayedTitle() const;

    std::shared_ptr<Image> image() const { return m_image; }
    void setImage(std::shared_ptr<Image> image);
    std::shared_ptr<Image> alternateImage() const { return m_alternateImage; }
    void setAlternateImage(std::shared_ptr<Image> image);
    std::shared_ptr<Image> displayedImage() const;
    ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position);

    // The state. Mixed is kept only when the button allows it (else it is On).
    ControlState state() const { return m_state; }
    void setState(ControlState state);
    bool allowsMixedState() const { return m_allowsMixedState; }
    void setAllowsMixedState(bool allows);
    // The state a click moves to; setNextState moves there.
    ControlState nextState() const;
    void setNextState() { setState(nextState()); }

    const std::string& keyEquivalent() const { return m_keyEquivalent; }
    void setKeyEquivalent(std::string key) { m_keyEquivalent = std::move(key); }
    ModifierFlags keyEquivalentModifierMask() const { return m_keyEquivalentModifierMask; }
    void setKeyEquivalentModifierMask(ModifierFlags mask) { m_keyEquivalentModifierMask = mask; }

    // The button's value is its state (-1, 0, 1).
    base::Value objectValue() const override;
    void setObjectValue(base::Value value) override;

    void highlight(bool flag) { setHighlighted(flag); }
    Size fittingSize() const override;

    bool performKeyEquivalent(const Event& event) override;
    void keyDown(const Event& event) override; // Space clicks a focused button
    void drawRect(const Rect& dirtyRect) override;

    // The width a checkbox's or radio button's glyph takes, with its gap to the title.
    static constexpr double kIndicatorWidth = 18;

protected:
    explicit Button(const Rect& frame);

    // The size of the title and image as placed by the image position.
    Size contentSize() const;
    // A click moves the state (and turns the other radios of the group off).
    void clickWillSendAction() override;

private:
    void turnOffOtherRadios();
    void drawBezel(GraphicsContext& context) const;
    void drawIndicator(GraphicsContext& context) const;
    void drawContent(GraphicsContext& context, const Rect& inside) const;

    ButtonType m_type { ButtonType::MomentaryPushIn };
    BezelStyle m_bezelStyle { BezelStyle::Rounded };
    bool m_bordered { true };
    bool m_transparent { false };
    std::shared_ptr<Color> m_bezelColor;
    std::string m_title; // a new button is untitled: an image-only button shows no text
    std::string m_alternateTitle;
    std::optional<AttributedString> m_attributedTitle;
    std::shared_ptr<Image> m_image;
    std::shared_ptr<Image> m_alternateImage;
    ImagePosition m_imagePosition { ImagePosition::NoImage };
    ControlState m_state { ControlState::Off };
    bool m_allowsMixedState { false };
    std::string m_keyEquivalent;
    ModifierFlags m_keyEquivalentModifierMask { 0 };
};

} // namespace ui
