// Appends one-paragraph messages to a laid-out text storage, as a conversation
// does, and reports the time per append after 1,000 and after 20,000 messages:
// layout is incremental, so the cost per append should stay flat.
#include <chrono>
#include <cstdio>
#include <string>

#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsPerAppend(ui::TextStorage& storage, ui::LayoutManager& manager, int count, int& next)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i, ++next) {
        std::string text = "Message " + std::to_string(next) + ": the quick brown fox jumps over the lazy dog again\n";
        storage.appendAttributedString(ui::AttributedString(text, attributes));
        manager.ensureLayoutForCharacterRange({ storage.length() - 1, 1 });
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

} // namespace

int main()
{
    auto storage = ui::TextStorage::create();
    auto manager = ui::LayoutManager::create();
    auto container = ui::TextContainer::create({ 300, ui::TextMeasurer::kUnbounded });
    manager->addTextContainer(container);
    storage->addLayoutManager(manager);

    int next = 0;
    const int window = 200;
    microsecondsPerAppend(*storage, *manager, 1000 - window, next);
    double early = microsecondsPerAppend(*storage, *manager, window, next);
    microsecondsPerAppend(*storage, *manager, 20000 - next - window, next);
    double late = microsecondsPerAppend(*storage, *manager, window, next);

    // A point on the last message's line, above the empty line that follows its newline.
    ui::Rect used = manager->usedRectForTextContainer(container.get());
    double lastLineY = used.size.height - manager->extraLineFragmentRect().size.height - 2;
    auto start = Clock::now();
    uint64_t index = manager->characterIndexForPoint({ 20, lastLineY }, container.get());
    double lookup = std::chrono::duration<double, std::micro>(Clock::now() - start).count();

    std::printf("text layout: %d messages, %llu UTF-16 units, %zu lines\n", next,
                static_cast<unsigned long long>(storage->length()), manager->numberOfLineFragments());
    std::printf("append with layout: %.2f us at 1,000, %.2f us at 20,000 (ratio %.2f)\n", early, late, late / early);
    std::printf("character at a point near the end: index %llu in %.2f us\n", static_cast<unsigned long long>(index),
                lookup);
    return 0;
}
