/*
 * Paints the chat history pane, a white area under a 36-point grey title strip, and tells its
 * delegate when the frame has been set. The delegate call goes through the main run loop instead
 * of being made inside setFrame.
 */
#include "chatwindows/VMChatHistoryBackgroundView.h"

#include "chatwindows/views/ChatWindowViewDrawing.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "ui/Color.h"

std::shared_ptr<VMChatHistoryBackgroundView> VMChatHistoryBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatHistoryBackgroundView>(new VMChatHistoryBackgroundView(frame));
}

// The delegate moves views: it is asked after the frame change is over.
void VMChatHistoryBackgroundView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    std::weak_ptr<VMChatHistoryBackgroundViewDelegate> weakDelegate = m_delegate;
    // The lambda holds a weak delegate and not the view, so either may be gone when it runs; a
    // lost delegate means no call.
    base::RunLoop::main()->post([weakDelegate] {
        if (auto listener = weakDelegate.lock())
            listener->adjustLocation();
    });
}

void VMChatHistoryBackgroundView::drawRect(const ui::Rect&)
{
    const ui::Size box = bounds().size;
    chat_view_drawing::fill(bounds(), ui::Color::whiteColor());
    chat_view_drawing::fill(ui::Rect(0, box.height - 36, box.width, 36), chat_view_drawing::grey(248));
    chat_view_drawing::textAt(VPBundleHelper::localizedString("Chat History"), { 16, box.height - 24 }, 13,
                              chat_view_drawing::grey(128));
    // Drawn last because the grey strip covers this height too.
    chat_view_drawing::horizontalRule(box.height - 35.5, box.width, 1, chat_view_drawing::grey(220));
}
