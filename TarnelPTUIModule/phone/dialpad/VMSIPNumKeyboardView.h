#pragma once

#include <memory>
#include <string>
#include <vector>

#include "phone/dialpad/VMSIPNumKeyButton.h"
#include "ui/View.h"

// The plain container of the keypad's keys.
class VMMatrix : public ui::View {
public:
    static std::shared_ptr<VMMatrix> create(const ui::Rect& frame);
    bool isFlipped() const override { return true; }
    void cleanUp() { }

protected:
    using ui::View::View;
};

// What the keypad hands its delegate: the key's character, or "+".
class VMSIPNumKeyboardDelegate {
public:
    virtual ~VMSIPNumKeyboardDelegate() = default;
    virtual void onKeyClicked(const std::string& key) = 0;
};

// The phone's twelve-key keypad. It only reports keys: a click hands the
// key's character to the delegate, a 1.5 s hold on 0 hands over "+" instead.
// The delegate (not retained) is dropped unless it answers onKeyClicked.
class VMSIPNumKeyboardView : public ui::View, public VMSIPNumKeyLongPressTarget {
public:
    static ui::Size keyboardViewSize() { return ui::Size(232, 284); }
    static std::shared_ptr<VMSIPNumKeyboardView> create(const ui::Rect& frame);
    ~VMSIPNumKeyboardView() override;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    void onKeyButtonClicked(ui::Control& sender);
    void onLongPressClicked(VMSIPNumKeyButton& key) override;
    void enableAllButtons(bool enabled);
    void resetHoverStatus();
    static const std::vector<std::string>& keypadTextArray();
    static const std::vector<std::string>& keypadSubTextArray();

    std::shared_ptr<base::Object> privateDelegate() const { return m_privateDelegate.lock(); }
    void setPrivateDelegate(const std::shared_ptr<base::Object>& delegate) { m_privateDelegate = delegate; }
    const std::vector<std::shared_ptr<VMSIPNumKeyButton>>& keys() const { return m_keyBtnArray; }
    const std::shared_ptr<VMMatrix>& matrix() const { return m_matrix; }
    void cleanUp();

protected:
    using ui::View::View;

private:
    void initSubview();
    VMSIPNumKeyboardDelegate* answeringDelegate() const;

    std::shared_ptr<VMMatrix> m_matrix;
    std::weak_ptr<base::Object> m_privateDelegate;
    std::vector<std::shared_ptr<VMSIPNumKeyButton>> m_keyBtnArray;
};
