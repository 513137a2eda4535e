// What the arrival of a webhook card's picture costs: the list walks its
// whole text for the cards of that picture's address. The chat holds 20,000
// text messages, 5 pictures whose downloads animate and 2 cards of the
// address (one near the start, one at the end); the time per arrival is
// reported, and how many cards took the picture.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChatListSupport.h"

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "core/VMMessageAdapter.h"
#include "ui/AttributedString.h"
#include "ui/Image.h"
#include "ui/TextStorage.h"

namespace {

using bench_timing::averageOf;
using bench_timing::medianOf;
using chat_list_bench::ChatList;
using chat_list_bench::Clock;
using chat_list_bench::microsecondsSince;

constexpr int kWebHookChat = 20'000;
constexpr int kWebHookAnimatingPictures = 5;
constexpr int kWebHookArrivals = 200;
constexpr const char* kWebHookCardURL = "https://hooks.example/card.png";

std::shared_ptr<VMPTAppIntegrationCell> addWebHookCard(VMChatMessagesTextView& view, uint64_t index)
{
    auto card = VMPTAppIntegrationCell::create();
    card->setImageURL(std::string(kWebHookCardURL));
    ui::AttributedString run = ui::AttributedString::withAttachment(card->attachment());
    run.append("\u2029", {});
    view.textStorage()->insertAttributedString(run, index);
    return card;
}

// Pictures spread over the chat, their cells animating as while they download.
void addAnimatingPictures(VMChatMessagesTextView& view)
{
    for (int i = 0; i < kWebHookAnimatingPictures; ++i) {
        auto message = VMMessageAdapter::init();
        message->m_msgID = "picture" + std::to_string(i);
        message->m_senderID = "user1@x";
        message->m_msgType = 1;
        message->m_timeStamp = base::Date(chat_list_bench::kChatStart + 86400.0 * 60);
        message->m_isSupportedMessage = true;
        view.addMessage(message);
        const base::Range run = view.findMessageRangeWithMessageID(*message->m_msgID);
        const auto attachment = view.textStorage()->attributesAtIndex(run.location).attachment;
        if (auto cell = attachment ? std::dynamic_pointer_cast<VMPTIMImageCell>(attachment->cell) : nullptr) {
            cell->setFileStatus(4);
            cell->setIsAnimating(true);
        }
    }
}

void BM_ChatListWebHookPicture(benchmark::State& state)
{
    for (auto _ : state) {
        ChatList chat;
        chat.append(kWebHookChat);
        addAnimatingPictures(chat.view());
        auto early = addWebHookCard(chat.view(), 0);
        auto late = addWebHookCard(chat.view(), chat.view().textStorage()->length());
        std::vector<double> times;
        times.reserve(kWebHookArrivals);
        for (int i = 0; i < kWebHookArrivals; ++i) {
            auto picture = ui::Image::imageWithSize({ 64, 64 });
            const auto began = Clock::now();
            chat.view().updateWebHookMessageForURL(kWebHookCardURL, picture);
            times.push_back(microsecondsSince(began));
        }
        state.counters["us_per_arrival_20k"] = averageOf(times, 0, kWebHookArrivals);
        state.counters["us_p50_arrival_20k"] = medianOf(times, 0, kWebHookArrivals);
        state.counters["cards_updated"] = (early->image() ? 1 : 0) + (late->image() ? 1 : 0);
    }
}

} // namespace

BENCHMARK(BM_ChatListWebHookPicture)->Iterations(1)->Unit(benchmark::kMillisecond);
