#include <memory>

#include "VCommonUI/VMPTFileCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "ui/Geometry.h"

void VMChatViewController::onSendFileCellClicked(VMChatMessagesTextView& /*list*/,
                                                 const std::shared_ptr<VMPTSendFileCell>& /*cell*/,
                                                 const ui::Rect& /*cellFrame*/)
{
}
