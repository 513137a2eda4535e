#include "chatview/VMChatViewController.h"

#include <memory>
#include <mutex>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "base/Timer.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/animation/AnimatedCells.h"

namespace {

// The download clock's tick, in seconds.
constexpr double kDownloadClockTick = 0.03;
// A picture's file status while it downloads, and at the end with or without the file.
constexpr int kPictureDownloading = 4;
constexpr int kPictureNotDownloaded = 6;
constexpr int kPictureDownloaded = 8;

} // namespace

void VMChatViewController::addAnimatedCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (!cell)
        return;
    if (auto* file = chat_animation::fileDownload(*cell)) {
        file->setFileStatus(kPictureDownloading);
        file->setWaitNumbers(0);
        file->setPersent(0);
    } else if (auto* progress = chat_animation::downloadProgress(*cell)) {
        progress->setPersent(0);
    }
    cell->setIsAnimating(true);
    m_animatedImageCells.push_back(cell);
    if (!m_downloadImageAnimationTimer)
        startImageAnimation();
}

// Every cell of the message goes, in either list; a picture reads 8 when its
// file arrived, else 6. The clock stops with the last cell.
void VMChatViewController::removeAniatedCellByID(const std::string& messageID)
{
    for (auto it = m_animatedImageCells.end(); it != m_animatedImageCells.begin();) {
        --it;
        VMPTBaseTextAttachmentCell& cell = **it;
        if (!chat_animation::downloadProgress(cell) || !chat_animation::isCellOfMessage(cell, messageID))
            continue;
        if (auto* file = chat_animation::fileDownload(cell))
            file->setFileStatus(file->isDownloaded() ? kPictureDownloaded : kPictureNotDownloaded);
        cell.setIsAnimating(false);
        it = m_animatedImageCells.erase(it);
    }
    if (m_animatedImageCells.empty())
        stopImageAnimation();
}

// A new percentage restarts the cell's wait count; the same one keeps it.
void VMChatViewController::resetAnimatedCellWaitNumberByID(const std::string& messageID, int64_t ratio)
{
    for (auto it = m_animatedImageCells.rbegin(); it != m_animatedImageCells.rend(); ++it) {
        VMPTBaseTextAttachmentCell& cell = **it;
        auto* progress = chat_animation::downloadProgress(cell);
        if (!progress || !chat_animation::isCellOfMessage(cell, messageID))
            continue;
        if (auto* file = chat_animation::fileDownload(cell); file && file->persent() != ratio)
            file->setWaitNumbers(0);
        progress->setPersent(ratio);
    }
}

void VMChatViewController::startImageAnimation()
{
    chat_animation::endClock(m_downloadImageAnimationTimer);
    m_downloadImageAnimationTimer
        = m_subscriptions.timer(kDownloadClockTick, true, [this](base::Timer&) { onImageTimer(); });
}

// The last frame drawn is replaced once the clock stops.
void VMChatViewController::stopImageAnimation()
{
    chat_animation::endClock(m_downloadImageAnimationTimer);
    if (isPaneVisible())
        shownList().redrawVisibleRect();
}

// While the pane is hidden a tick does nothing; otherwise every animating
// cell steps, and the shown list redraws only when one of them is in view.
void VMChatViewController::onImageTimer()
{
    std::lock_guard<std::mutex> hold(m_animatedImageCellsLock);
    if (!isPaneVisible())
        return;
    for (auto it = m_animatedImageCells.rbegin(); it != m_animatedImageCells.rend(); ++it)
        if (auto* progress = chat_animation::downloadProgress(**it))
            progress->setAnimatedCounter(progress->animatedCounter() + 1);
    if (hasAnimationInVisableRect(true))
        shownList().redrawVisibleRect();
}
