#include <memory>
#include <string>
#include <utility>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatViewController.h"

void VMChatViewController::addAnimatedCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& /*cell*/) { }

void VMChatViewController::removeAniatedCellByID(const std::string& /*messageID*/) { }

void VMChatViewController::resetAnimatedCellWaitNumberByID(const std::string& /*messageID*/, int64_t /*ratio*/) { }

void VMChatViewController::startImageAnimation() { }

void VMChatViewController::stopImageAnimation() { }

void VMChatViewController::onImageTimer() { }

void VMChatViewController::startAnimation() { }

void VMChatViewController::stopAnimation() { }

void VMChatViewController::onTimer() { }

bool VMChatViewController::hasAnimationInVisableRect(bool /*images*/) { return false; }

void VMChatViewController::startAnimationIfNeed() { }

void VMChatViewController::stopAnimationIfNeed() { }

void VMChatViewController::setClickedVoiceCell(std::shared_ptr<VMPTIMVoiceCell> cell, bool inHistory)
{
    m_clickedVoiceCell = std::move(cell);
    m_isVoiceInHistory = inHistory;
}
