#pragma once

#include <memory>

#include "ui/TextField.h"

// What a click on the user's name or picture asks of its action delegate.
class VMPTUserAccountActionProtocol {
public:
    virtual ~VMPTUserAccountActionProtocol() = default;
    virtual void openSettingsAccount() = 0;
};

// A label that opens the account settings when clicked, through its action
// delegate (not retained); without one a click does nothing.
class VMPTClickableTextField : public ui::TextField {
public:
    static std::shared_ptr<VMPTClickableTextField> create(const ui::Rect& frame = {});

    void setActionDelegate(const std::shared_ptr<VMPTUserAccountActionProtocol>& delegate) { m_actionDelegate = delegate; }
    std::shared_ptr<VMPTUserAccountActionProtocol> actionDelegate() const { return m_actionDelegate.lock(); }
    void mouseDown(const ui::Event& event) override;
    // Forgets the action delegate.
    void cleanup() { m_actionDelegate.reset(); }

protected:
    explicit VMPTClickableTextField(const ui::Rect& frame);

private:
    std::weak_ptr<VMPTUserAccountActionProtocol> m_actionDelegate;
};
