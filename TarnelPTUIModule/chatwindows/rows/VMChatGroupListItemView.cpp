// The hover look of the member rows: one row at a time.
#include "chatwindows/VMChatGroupListItemView.h"

namespace {

// The row that has the hover look; not retained.
std::weak_ptr<VMChatGroupListItemView>& lastEnteredView()
{
    static std::weak_ptr<VMChatGroupListItemView> last;
    return last;
}

} // namespace

void VMChatGroupListItemView::enteredView()
{
    existedLastEnteredView();
    m_entered = true;
    setNeedsDisplay(true);
    lastEnteredView() = self<VMChatGroupListItemView>();
}

void VMChatGroupListItemView::existedLastEnteredView()
{
    if (auto last = lastEnteredView().lock()) {
        last->m_entered = false;
        last->setNeedsDisplay(true);
    }
    lastEnteredView().reset();
}
