#include "chatview/receive/ReminderPill.h"

#include "VCommonUI/VMNewMessageReceivedView.h"

namespace reminder_pill {

void fitWidth(VMNewMessageReceivedView& pill)
{
    ui::Rect frame = pill.frame();
    const double width = pill.getStringWidth();
    frame.origin.x += frame.size.width - width;
    frame.size.width = width;
    pill.setFrame(frame);
}

void hide(VMNewMessageReceivedView& pill)
{
    pill.setHidden(true);
    pill.setIsMentionedMe(false);
    pill.setIsMentioned(false);
}

void showCount(VMNewMessageReceivedView& pill, uint64_t count)
{
    pill.setUnreadMessage(count);
    pill.setIsMentioned(false);
    pill.setIsMentionedMe(false);
    fitWidth(pill);
    pill.setIsUp(false);
    pill.setHidden(false);
    pill.setNeedsDisplay(true);
}

} // namespace reminder_pill
