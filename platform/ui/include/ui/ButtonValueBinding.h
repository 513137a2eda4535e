#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Control.h"

namespace ui {

class Button;
class UserDefaultsController;

// A check box's state bound to a key path of a defaults controller, as a
// value binding does: the box shows the stored value (off while none) and
// follows its changes, and a click stores the box's new state before the
// box's own action goes. The binding holds the box and the controller weakly
// and ends with unbind() or when it goes.
class ButtonValueBinding : public base::Object {
public:
    // Null for a path of no key, or without a box or a controller.
    static std::shared_ptr<ButtonValueBinding> bind(const std::shared_ptr<Button>& button,
                                                    const std::shared_ptr<UserDefaultsController>& controller,
                                                    std::string keyPath);
    ~ButtonValueBinding() override;

    const std::string& keyPath() const { return m_keyPath; }
    // Gives the box back its own action and stops following the store.
    void unbind();

private:
    ButtonValueBinding() = default;

    std::weak_ptr<Button> m_button;
    std::weak_ptr<UserDefaultsController> m_controller;
    std::string m_keyPath;
    uint64_t m_observation { 0 };
    Control::Action m_ownAction;
    bool m_bound { false };
};

} // namespace ui
