#pragma once

// A live conversation list filled the way a long chat fills it, for the
// benchmarks of the list: text messages in blocks of 1 to 5 from 10 senders
// in turn, a minute apart, a new day every 500, each laid out as it arrives.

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

namespace chat_list_bench {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using MessageRef = VMChatMessagesTextView::MessageRef;

inline constexpr int kChatSenders = 10;
inline constexpr int kChatMessagesPerDay = 500;
inline constexpr int kChatPageSize = 20;
inline constexpr int kChatPages = 10;
inline constexpr double kChatStart = 1'700'000'000;

// The i-th message of a chat starting at `start`: a block of 1 to 5 messages
// per sender, senders in turn, a minute apart, a new day every 500 messages.
inline MessageRef chatMessage(int i, double start)
{
    static constexpr int kBlockSizes[] = { 1, 3, 5, 2, 4 };
    int sender = 0;
    for (int left = i, block = 0; left >= kBlockSizes[block % 5]; ++block) {
        left -= kBlockSizes[block % 5];
        sender = (block + 1) % kChatSenders;
    }
    auto message = VMMessageAdapter::init();
    // Built piece by piece: GCC 12 warns (-Wrestrict) on "literal" + string in release builds.
    message->m_msgID = std::string("m").append(std::to_string(i));
    message->m_senderID = std::string("user").append(std::to_string(sender)).append("@x");
    message->m_senderName = std::string("User ").append(std::to_string(sender));
    message->m_msgType = 0;
    message->m_msgBody = std::string("message number ").append(std::to_string(i)).append(" with a few words of text");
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
            const auto began = Clock::now();
            const uint64_t before = m_view->textStorage()->length();
            m_view->addMessage(message);
            m_view->layoutManager()->ensureLayoutForCharacterRange({ before, m_view->textStorage()->length() - before });
            times.push_back(microsecondsSince(began));
        }
        return times;
    }
    // The list grown to hold all its text (it grows with the text at the next scroll).
    void sizeToText() { m_view->sizeToFit(); }
    // Puts pages of older messages in front, each laid out; microseconds per page.
    double insertPages(double start)
    {
        double total = 0;
        for (int page = 0; page < kChatPages; ++page) {
            std::vector<MessageRef> messages;
            const double pageStart = start - (page + 1) * 86400.0;
            for (int i = 0; i < kChatPageSize; ++i) {
                auto message = chatMessage(i, pageStart);
                message->m_msgID = std::string("p").append(std::to_string(page)).append("-").append(std::to_string(i));
                messages.push_back(message);
            }
            const auto began = Clock::now();
            const uint64_t before = m_view->textStorage()->length();
            m_view->insertMessages(messages);
            m_view->layoutManager()->ensureLayoutForCharacterRange({ 0, m_view->textStorage()->length() - before });
            total += microsecondsSince(began);
        }
        return total / kChatPages;
    }

private:
    std::shared_ptr<VMChatMessagesTextView> m_view;
};

} // namespace chat_list_bench
