#pragma once

#include <memory>
#include <string>

#include "ui/TargetAction.h"
#include "ui/TextField.h"

// A field that tells a second target each change of its text made by the
// user, once per change, apart from its own action (which Return sends).
class VPKeyupTextField : public ui::TextField {
public:
    using TextChangeAction = ui::TargetAction<VPKeyupTextField>;

    static std::shared_ptr<VPKeyupTextField> create(const ui::Rect& frame = {});

    // Not retained; once a set target has gone, nothing is told.
    void setTextChangeTarget(const std::shared_ptr<base::Object>& target) { m_textChange.setTarget(target); }
    void setTextChangeAction(TextChangeAction::Handler action, std::string selector = {})
    {
        m_textChange.setAction(std::move(action), std::move(selector));
    }

protected:
    explicit VPKeyupTextField(const ui::Rect& frame);
    void editDidChange() override;

private:
    TextChangeAction m_textChange;
};
