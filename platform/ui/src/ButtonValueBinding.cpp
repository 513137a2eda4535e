/*
 * Keeps a button's on/off state and a user defaults value in step, in both directions. An
 * observation on the controller sets the button's state, and a wrapper around the button's action
 * writes the state back. Both closures hold weak pointers, so they keep neither side alive. The
 * returned binding must be kept, since its destructor unbinds.
 */
#include "ui/ButtonValueBinding.h"

#include "ui/Button.h"
#include "ui/UserDefaultsController.h"

namespace ui {

std::shared_ptr<ButtonValueBinding> ButtonValueBinding::bind(const std::shared_ptr<Button>& button,
                                                             const std::shared_ptr<UserDefaultsController>& controller,
                                                             std::string keyPath)
{
    if (!button || !controller || UserDefaultsController::keyOfKeyPath(keyPath).empty())
        return nullptr;
    std::shared_ptr<ButtonValueBinding> binding(new ButtonValueBinding());
    binding->m_button = button;
    binding->m_controller = controller;
    binding->m_keyPath = keyPath;
    // Saved before setAction replaces it: the wrapper forwards to it and unbind puts it back.
    binding->m_ownAction = button->targetAction();
    std::weak_ptr<Button> weakButton = button;
    binding->m_observation = controller->observeKeyPath(keyPath, [weakButton](const base::Value& value) {
        // A null value turns the button off, as does one whose boolValue is false.
        if (auto box = weakButton.lock())
            box->setState(!value.isNull() && value.boolValue() ? ControlState::On : ControlState::Off);
    });
    std::weak_ptr<UserDefaultsController> weakController = controller;
    const Control::Action own = binding->m_ownAction;
    button->setAction(
        [weakController, keyPath, own](Control& sender) {
            auto* box = dynamic_cast<Button*>(&sender);
            // The value is stored before the button's own action is sent, so that action can
            // already read the new setting. If the controller is gone, the own action is still
            // sent.
            if (auto store = weakController.lock(); store && box)
                store->setValueForKeyPath(base::Value(box->state() == ControlState::On), keyPath);
            own.send(sender);
        },
        own.selector());
    binding->m_bound = true;
    return binding;
}

ButtonValueBinding::~ButtonValueBinding() { unbind(); }

void ButtonValueBinding::unbind()
{
    // Makes a second call harmless: the destructor after an explicit unbind must not overwrite an
    // action set in between.
    if (!m_bound)
        return;
    m_bound = false;
    if (auto controller = m_controller.lock())
        controller->removeObservation(m_observation);
    if (auto button = m_button.lock())
        button->setTargetAction(m_ownAction);
}

} // namespace ui
