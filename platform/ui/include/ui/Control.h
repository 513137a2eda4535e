#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/ParagraphStyle.h"
#include "ui/TargetAction.h"
#include "ui/View.h"

namespace ui {

class Control;
using ControlRef = std::shared_ptr<Control>;

// A view the user acts on: it holds a value, is enabled or not, and sends
// its action to its target when the user changes it. The value is one object
// value read back as text or number the platform's way (intValue of "12abc"
// is 12, stringValue of 3.5 is "3.5"); subclasses that hold a number or a
// state override objectValue/setObjectValue and every accessor follows.
// A mouse down on an enabled control highlights it; a mouse up inside it
// performs a click.
class Control : public View {
public:
    using Action = TargetAction<Control>;

    static ControlRef create(const Rect& frame = {});

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    // A control's tag starts at 0 (a plain view's at -1).
    long tag() const override { return m_tag; }
    void setTag(long tag) override { m_tag = tag; }

    // The action and its target (not retained); ui::bindAction sets both in one call.
    void setAction(Action::Handler handler, std::string selector = {}) { m_action.setAction(std::move(handler), std::move(selector)); }
    // The selector the action stands for ("onOK:"); empty when unnamed.
    const std::string& action() const { return m_action.selector(); }
    bool hasAction() const { return m_action.hasAction(); }
    void setTarget(const std::shared_ptr<base::Object>& target) { m_action.setTarget(target); }
    std::shared_ptr<base::Object> target() const { return m_action.target(); }
    // The whole binding, to save and put back.
    const Action& targetAction() const { return m_action; }
    void setTargetAction(Action action) { m_action = std::move(action); }
    // Sends the action with this control as sender; false when none was sent.
    virtual bool sendAction();

    // A continuous control sends its action while the user changes its value.
    bool isContinuous() const { return m_continuous; }
    void setContinuous(bool continuous) { m_continuous = continuous; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);

    // The font of the control's text: the system font of 13 points unless set.
    std::shared_ptr<Font> font() const;
    void setFont(std::shared_ptr<Font> font);
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);

    // The value.
    virtual base::Value objectValue() const { return m_value; }
    virtual void setObjectValue(base::Value value);
    virtual std::string stringValue() const { return objectValue().stringValue(); }
    void setStringValue(std::string value) { setObjectValue(base::Value(std::move(value))); }
    int intValue() const { return objectValue().intValue(); }
    void setIntValue(int value) { setObjectValue(base::Value(static_cast<int32_t>(value))); }
    long integerValue() const { return static_cast<long>(objectValue().longLongValue()); }
    void setIntegerValue(long value) { setObjectValue(base::Value(static_cast<int64_t>(value))); }
    double doubleValue() const { return objectValue().doubleValue(); }
    void setDoubleValue(double value) { setObjectValue(base::Value(value)); }
    float floatValue() const { return static_cast<float>(doubleValue()); }
    void setFloatValue(float value) { setDoubleValue(value); }
    // The text with attributes: those set with it, else the control's font
    // and alignment over the string value.
    AttributedString attributedStringValue() const;
    void setAttributedStringValue(const AttributedString& value);

    // Acts as a click of the user: an enabled control is highlighted for the
    // click, takes the value the click gives it, and sends the action once.
    virtual void performClick();

    // The size the control needs for its content; sizeToFit takes it as the
    // frame size, keeping the origin.
    virtual Size fittingSize() const { return frame().size; }
    void sizeToFit();

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;

protected:
    explicit Control(const Rect& frame);

    // The attributes of the control's text (font, alignment, line breaks).
    TextAttributes textAttributes() const;
    // Whether a point of an event lies in the bounds.
    bool isEventInside(const Event& event) const;
    // Sets the stored value without the subclass's rules.
    void storeValue(base::Value value);
    // What a click does to the value before the action is sent.
    virtual void clickWillSendAction() { }
    // The mouse went up inside after going down on the control (a point in
    // the bounds): a click.
    virtual void mouseUpInside(Point point) { (void)point, performClick(); }

private:
    Action m_action;
    bool m_enabled { true };
    bool m_continuous { false };
    bool m_highlighted { false };
    bool m_tracking { false };
    long m_tag { 0 };
    std::shared_ptr<Font> m_font;
    TextAlignment m_alignment { TextAlignment::Natural };
    LineBreakMode m_lineBreakMode { LineBreakMode::ByClipping };
    base::Value m_value;
    std::optional<AttributedString> m_attributedValue;
};

} // namespace ui
