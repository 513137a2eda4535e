#include "chatview/VMChatViewController.h"

#include <memory>
#include <utility>

#include "VCommonUI/VMPTIMMediaCells.h"
#include "base/Timer.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/animation/AnimatedCells.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"

namespace {

// The voice clock's tick, in seconds.
constexpr double kVoiceClockTick = 0.3;
// The voice cell's step once playback stopped.
constexpr uint64_t kVoiceStepStopped = 2;

} // namespace

void VMChatViewController::setClickedVoiceCell(std::shared_ptr<VMPTIMVoiceCell> cell, bool inHistory)
{
    m_clickedVoiceCell = std::move(cell);
    m_isVoiceInHistory = inHistory;
}

// Plays the clicked voice message from its start and animates its cell;
// without a clicked cell there is nothing to play.
void VMChatViewController::startAnimation()
{
    chat_animation::endClock(m_timer);
    if (!m_clickedVoiceCell)
        return;
    if (auto chats = ptmanagers::chatMgr())
        chats->playAudioWithMessageID(m_clickedVoiceCell->messageID().value_or(""), sessionId());
    m_clickedVoiceCell->setCounter(0);
    m_clickedVoiceCell->setIsAnimating(true);
    m_timer = m_subscriptions.timer(kVoiceClockTick, true, [this](base::Timer&) { onTimer(); });
}

// The step does not move while the playing cell is out of view in a shown
// pane; in a hidden pane it moves without drawing.
void VMChatViewController::onTimer()
{
    if (isPaneVisible()) {
        if (!hasAnimationInVisableRect(false))
            return;
        (m_isVoiceInHistory ? m_historyTextView : m_textView)->redrawVisibleRect();
    }
    if (m_clickedVoiceCell)
        m_clickedVoiceCell->setCounter(m_clickedVoiceCell->counter() + 1);
}

void VMChatViewController::stopAnimation()
{
    chat_animation::endClock(m_timer);
    if (!m_clickedVoiceCell)
        return;
    m_clickedVoiceCell->setCounter(kVoiceStepStopped);
    m_clickedVoiceCell->setIsAnimating(false);
    if (isPaneVisible())
        (m_isVoiceInHistory ? m_historyTextView : m_textView)->redrawVisibleRect();
    m_clickedVoiceCell.reset();
}

// Leaving the session stops a playing voice message and its sound.
void VMChatViewController::stopPlayingVoice()
{
    if (!m_clickedVoiceCell || !m_clickedVoiceCell->isAnimating())
        return;
    stopAnimation();
    if (auto chats = ptmanagers::chatMgr())
        chats->stopAudio();
}
