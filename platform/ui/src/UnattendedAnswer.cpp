/*
 * Describes a window on standard error and presses the button it names for the unattended case.
 * describe walks the view tree into texts and buttons, answer writes that description with the
 * choice and then clicks, and answerWhenIdle puts the answer off until the main run loop is about
 * to wait. The text is written before the click, so it is out whatever the button's action does.
 */
#include "UnattendedAnswer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/RunLoop.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace ui::unattended {

namespace {

constexpr const char* kPrefix = "[no one to answer] ";

struct Contents {
    struct Text {
        Rect place;
        std::string text;
    };
    std::vector<Text> texts;
    std::vector<ButtonRef> buttons;
};

void collect(const ViewRef& view, Contents& contents)
{
    // A hidden view leaves out everything below it as well.
    if (!view || view->isHidden())
        return;
    // Buttons without a title are not listed, and editable fields are skipped, so what was typed
    // into them isn't written. Text positions are converted to window coordinates, because fields
    // in different superviews could not be compared otherwise.
    if (auto button = std::dynamic_pointer_cast<Button>(view); button && !button->title().empty())
        contents.buttons.push_back(button);
    else if (auto field = std::dynamic_pointer_cast<TextField>(view); field && !field->isEditable())
        if (!field->stringValue().empty())
            contents.texts.push_back({ field->convertRectToView(field->bounds(), nullptr), field->stringValue() });
    for (const auto& sub : view->subviews())
        collect(sub, contents);
}

// Texts as they are read: from the top of the window down, then left to right.
void sortForReading(std::vector<Contents::Text>& texts)
{
    // The larger maxY comes first, as y grows upwards: 200 is read before 180. At equal maxY, minX
    // 10 comes before 90, and full ties keep the order of the view tree.
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return a.place.maxY() != b.place.maxY() ? a.place.maxY() > b.place.maxY() : a.place.minX() < b.place.minX();
    });
}

std::string buttonList(const std::vector<ButtonRef>& buttons)
{
    std::string list;
    for (const auto& button : buttons) {
        if (!list.empty())
            list += ", ";
        list += "\"" + button->title() + "\"";
        // A button that answers to the Return key is marked as the default.
        if (button->keyEquivalent() == "\r")
            list += " (default)";
    }
    return list;
}

void write(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

std::string describe(Window& window)
{
    Contents contents;
    collect(window.contentView(), contents);
    sortForReading(contents.texts);
    std::string text = kPrefix;
    text += window.title().empty() ? "a window asks:\n" : "the window \"" + window.title() + "\" asks:\n";
    for (const auto& item : contents.texts)
        text += std::string(kPrefix) + "  " + item.text + "\n";
    if (!contents.buttons.empty())
        text += std::string(kPrefix) + "  buttons: " + buttonList(contents.buttons) + "\n";
    return text;
}

bool answer(Window& window)
{
    // The click may close the window and drop its last other reference, so this one holds it until
    // the end.
    auto keep = window.shared_from_this();
    std::string text = describe(window);
    ButtonRef button = window.unattendedAnswerButton();
    text += button ? std::string(kPrefix) + "it takes \"" + button->title() + "\"\n"
                   : std::string(kPrefix) + "it has no button to take and is left open\n";
    write(text);
    if (button)
        button->performClick();
    return button != nullptr;
}

void answerWhenIdle(const WindowRef& window, std::function<bool()> stillAsks)
{
    auto* loop = base::RunLoop::main();
    if (!loop || !window)
        return;
    // The observer's id is known only after addObserver returns, so the callback reads it through
    // this shared cell.
    auto id = std::make_shared<uint64_t>(0);
    // Waiting must not keep the window alive; if it is gone by then, nothing is answered.
    std::weak_ptr<Window> weak = window;
    *id = loop->addObserver(base::RunLoop::Activity::BeforeWaiting, { base::kRunLoopCommonModes },
                            [loop, id, weak, stillAsks = std::move(stillAsks)] {
                                // Removed first, so that it fires once even if the button's action
                                // runs the loop again. An empty `stillAsks` means the window is
                                // answered without asking.
                                loop->removeObserver(*id);
                                auto asking = weak.lock();
                                if (asking && (!stillAsks || stillAsks()))
                                    answer(*asking);
                            });
}

} // namespace ui::unattended
