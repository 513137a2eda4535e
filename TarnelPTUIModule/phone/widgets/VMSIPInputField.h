#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMIMImageButton.h"
#include "phone/widgets/VMSIPHoldAction.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"

class VMSIPInputField;

// How a number field insets its text: by `edge` on the left and the right,
// in what it edits, selects and draws.
class VMSIPInputFieldCell {
public:
    float edge() const { return m_edge; }
    void setEdge(float edge) { m_edge = edge; }
    ui::Rect insetRect(const ui::Rect& rect) const
    {
        return ui::Rect(rect.origin.x + m_edge, rect.origin.y, rect.size.width - 2 * m_edge, rect.size.height);
    }

private:
    float m_edge { 0 };
};

// The number field's delete key: a click deletes one character, a press held
// for 1.0 s clears the field.
class VMSIPCallDeleteButton : public VMIMImageButton {
public:
    static constexpr double kClearDelay = 1.0;

    static std::shared_ptr<VMSIPCallDeleteButton> create(const ui::Rect& frame);

    void mouseDown(const ui::Event& event) override;
    void setHighlighted(bool highlighted) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void resetCursorRects() override;

protected:
    using VMIMImageButton::VMIMImageButton;

private:
    VMSIPHoldAction m_clearAll;
};

// The phone tab's number field: no focus ring, a delete key at its right end
// shown while there is text, a placeholder drawn centred while it is empty;
// it tells its superview of focus changes, of the delete key's visibility and
// of deletions.
class VMSIPInputField : public ui::TextField {
public:
    static std::shared_ptr<VMSIPInputField> create(const ui::Rect& frame);
    ~VMSIPInputField() override;

    const std::shared_ptr<VMSIPCallDeleteButton>& extendBtn() const { return m_extendBtn; }
    VMSIPInputFieldCell& cell() { return m_cell; }
    const ui::AttributedString& privatePlaceHolderAttrString() const { return m_privatePlaceHolderAttrString; }
    void setPrivatePlaceHolderAttrString(const ui::AttributedString& text) { m_privatePlaceHolderAttrString = text; }
    bool isExtendBtnEnabled() const { return m_isExtendBtnEnabled; }
    void setIsExtendBtnEnabled(bool enabled) { m_isExtendBtnEnabled = enabled; }

    void setObjectValue(base::Value value) override;
    void updateExtendBtnVisible();
    void onExtendButtonClicked(ui::Control& sender);
    void cleanAllInput();
    void cleanUp();

    void drawRect(const ui::Rect& dirtyRect) override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;

protected:
    explicit VMSIPInputField(const ui::Rect& frame);
    ui::Rect textRect() const override;

private:
    void initSubviews();
    void deleteOneCharacter();
    void stopObservingWindow();

    std::shared_ptr<VMSIPCallDeleteButton> m_extendBtn;
    ui::AttributedString m_privatePlaceHolderAttrString;
    bool m_isExtendBtnEnabled { true };
    VMSIPInputFieldCell m_cell;
    std::weak_ptr<ui::Window> m_observedWindow;
    std::shared_ptr<int> m_windowObservation = std::make_shared<int>(0);
};
