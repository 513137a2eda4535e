#pragma once

// A live conversation list filled with a long chat, for the benchmarks of the
// list: its growth, its drawing and its hover.

#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "chatview/VMChatMessagesTextView.h"
#include "core/VMMessageAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace chat_bench {

constexpr int kChatSenders = 10;
constexpr int kChatMessagesPerDay = 500;
constexpr double kChatStart = 1'700'000'000;

// The i-th message of a chat starting at `start`: a block of 1 to 5 messages
// per sender, senders in turn, a minute apart, a new day every 500 messages.
inline VMChatMessagesTextView::MessageRef chatMessage(int i, double start)
{
    static constexpr int kBlockSizes[] = { 1, 3, 5, 2, 4 };
    int sender = 0;
    for (int left = i, block = 0; left >= kBlockSizes[block % 5]; ++block) {
        left -= kBlockSizes[block % 5];
        sender = (block + 1) % kChatSenders;
    }
    auto message = VMMessageAdapter::init();
    message->m_msgID = "m" + std::to_string(i);
    message->m_senderID = "user" + std::to_string(sender) + "@x";
    message->m_senderName = "User " + std::to_string(sender);
    message->m_msgType = 0;
    message->m_msgBody = "message number " + std::to_string(i) + " with a few words of text";
    message->m_timeStamp = base::Date(start + (i / kChatMessagesPerDay) * 86400.0 + (i % kChatMessagesPerDay) * 60.0);
    message->m_isSupportedMessage = true;
    return message;
}

// A fresh platform (manual clock, no singletons) and a live list 800 points wide.
class ChatList {
public:
    ChatList()
    {
        base::Log::setMinimumLevel(base::LogLevel::Warning);
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        m_view = VMChatMessagesTextView::create(ui::Rect(0, 0, 800, 600));
        m_view->setSessionID(std::string("bench"));
    }
    ~ChatList()
    {
        m_view->cleanUp();
        m_view.reset();
        base::SingletonRegistry::resetAll();
    }
    ChatList(const ChatList&) = delete;
    ChatList& operator=(const ChatList&) = delete;

    VMChatMessagesTextView& view() { return *m_view; }
    // Appends and lays out the new runs; the time of each append in microseconds.
    std::vector<double> append(int count, double start = kChatStart)
    {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            auto message = chatMessage(i, start);
            const auto began = bench_timing::Clock::now();
            const uint64_t before = m_view->textStorage()->length();
            m_view->addMessage(message);
            m_view->layoutManager()->ensureLayoutForCharacterRange({ before, m_view->textStorage()->length() - before });
            times.push_back(bench_timing::microsecondsSince(began));
        }
        return times;
    }
    // The list grown to hold all its text (it grows with the text at the next scroll).
    void sizeToText() { m_view->sizeToFit(); }

private:
    std::shared_ptr<VMChatMessagesTextView> m_view;
};

} // namespace chat_bench
