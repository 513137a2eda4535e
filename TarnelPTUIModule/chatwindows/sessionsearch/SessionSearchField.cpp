#include "chatwindows/sessionsearch/SessionSearchField.h"

std::shared_ptr<SessionSearchField> SessionSearchField::create(const ui::Rect& frame)
{
    return std::shared_ptr<SessionSearchField>(new SessionSearchField(frame));
}

bool SessionSearchField::becomeFirstResponder()
{
    const bool became = ui::TextField::becomeFirstResponder();
    if (became && onBecomeFirstResponder)
        onBecomeFirstResponder(*this);
    return became;
}

void SessionSearchFieldDelegate::controlTextDidEndEditing(ui::TextField&, ui::TextMovement)
{
    if (onEndEditing)
        onEndEditing();
}

bool SessionSearchFieldDelegate::doCommandBySelector(ui::TextField&, std::string_view selector)
{
    return onCommand && onCommand(selector);
}
