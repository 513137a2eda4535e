// The chat windows hand a GIF header's fold control to the pane that shows it.
#include <memory>

#include "VCommonUI/VMPTGiphyCells.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"

namespace {

void foldGiphyInPane(VMChatViewController* pane, const std::shared_ptr<VMPTGiphyHeaderCell>& cell)
{
    const auto data = cell ? cell->giphyData() : nullptr;
    if (pane && data && data->guid())
        pane->expandOrCollapsedGiphyImg(*data->guid());
}

} // namespace

void VMChatWindowController::expandOrCollapsedGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell)
{
    foldGiphyInPane(getChatController(currentSessionID()).get(), cell);
}

void VMChatSingleChatWindow::expandOrCollapsedGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell)
{
    foldGiphyInPane(m_viewController.get(), cell);
}
