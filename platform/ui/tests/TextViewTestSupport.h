/*
 * Gives text view tests a delegate that keeps what it is told in public lists, and a fixture that
 * shows a text view with that delegate in a window. A test sets the answer fields, acts on the
 * view and then reads the lists. Left alone, the recorder allows changes, leaves commands and
 * links to the view and hands back whatever was proposed. It exists from the fixture's
 * construction, but becomes the delegate only in SetUp, once the view has been made.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Menu.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextView.h"
#include "ui/test/UITest.h"

namespace ui::test {

// Writes down what a text view tells it; answers as configured.
struct TextViewRecorder : TextViewDelegate {
    bool shouldChangeTextInRange(TextView&, base::Range range, const std::optional<std::string>& text) override
    {
        // Recorded before the answer is given, so refused changes are listed too. A missing text
        // is stored as an empty one, and the list cannot tell the two apart.
        changes.push_back({ range, text.value_or("") });
        return allowChanges;
    }
    void textDidChange(TextView&) override { ++didChange; }
    void textDidBeginEditing(TextView&) override { events.push_back("begin"); }
    void textDidEndEditing(TextView&) override { events.push_back("end"); }
    base::Range willChangeSelection(TextView&, base::Range, base::Range proposed) override
    {
        // The filter sees only the proposed range, and its result replaces it. This call leaves no
        // record; the old range is kept once the selection has changed.
        return selectionFilter ? selectionFilter(proposed) : proposed;
    }
    void textViewDidChangeSelection(TextView&, base::Range old) override { oldSelections.push_back(old); }
    bool doCommandBySelector(TextView&, std::string_view selector) override
    {
        commands.emplace_back(selector);
        // The switch for all commands is looked at first, then the list of single ones. The
        // command is recorded whichever way this turns out.
        return handlesCommands || std::ranges::find(handledCommands, selector) != handledCommands.end();
    }
    bool clickedOnLink(TextView&, const std::string& link, uint64_t index) override
    {
        links.push_back({ link, index });
        return handlesLinks;
    }
    void clickedOnCell(TextView&, const std::shared_ptr<TextAttachmentCell>& cell, const Rect& frame, uint64_t index) override
    {
        // Only the cell's address is kept, so it serves for comparing and does not keep the cell
        // alive.
        cellClicks.push_back({ cell.get(), frame, index });
    }
    std::vector<std::string> completions(TextView&, std::vector<std::string> proposed, base::Range word, long& index) override
    {
        completionWords.push_back(word);
        // With no answer set, index stays as the view passed it; it is written only together with
        // a replacement list.
        if (!completionAnswer)
            return proposed;
        index = completionIndex;
        return *completionAnswer;
    }
    std::shared_ptr<Menu> menuForEvent(TextView&, std::shared_ptr<Menu> proposed, const Event&, uint64_t index) override
    {
        menuIndexes.push_back(index);
        // A null menuAnswer means the proposed menu is kept, so it cannot be used to suppress a
        // menu.
        return menuAnswer ? menuAnswer : proposed;
    }
    std::optional<std::string> willDisplayToolTip(TextView&, std::optional<std::string> proposed, uint64_t index) override
    {
        toolTipIndexes.push_back(index);
        return toolTipAnswer ? *toolTipAnswer : proposed;
    }

    struct Change {
        base::Range range;
        std::string text;
    };
    struct CellClick {
        const TextAttachmentCell* cell;
        Rect frame;
        uint64_t index;
    };
    std::vector<Change> changes;
    std::vector<std::string> events;
    std::vector<base::Range> oldSelections;
    std::vector<std::string> commands;
    std::vector<std::pair<std::string, uint64_t>> links;
    std::vector<CellClick> cellClicks;
    std::vector<base::Range> completionWords;
    std::vector<uint64_t> menuIndexes;
    std::vector<uint64_t> toolTipIndexes;
    int didChange { 0 };
    bool allowChanges { true };
    bool handlesCommands { false };
    std::vector<std::string> handledCommands; // handled one by one when not all are
    bool handlesLinks { false };
    std::function<base::Range(base::Range)> selectionFilter;
    std::optional<std::vector<std::string>> completionAnswer;
    long completionIndex { -1 };
    std::shared_ptr<Menu> menuAnswer;
    // The outer optional says whether to answer at all, the inner one what to answer: unset keeps
    // the proposed tip, while a set one holding nullopt asks for no tip.
    std::optional<std::optional<std::string>> toolTipAnswer;
};

// A 400x300 text view filling a window's content, with the fixed metric and
// the default 12-point font: characters 6 wide, lines 14.4 high, 5 of line
// fragment padding. The view is flipped, so a point (x, y) of the view is
// (x, 300 - y) in the window.
class TextViewFixture : public UITest {
protected:
    static constexpr double kCharWidth = 6;
    static constexpr double kLineHeight = 14.4;
    static constexpr double kPadding = 5;

    void SetUp() override
    {
        UITest::SetUp();
        // The measurer is a shared object, so the metric is chosen before the view exists and can
        // lay anything out.
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
        window = makeWindow(Rect(100, 100, 400, 300));
        view = TextView::create(Rect(0, 0, 400, 300));
        window->setContentView(view);
        view->setDelegate(recorder);
    }

    // The window point over the left part of a character on a line.
    static Point windowPointAt(uint64_t column, int line = 0)
    {
        return { kPadding + kCharWidth * static_cast<double>(column) + 1, 300 - (line + 0.5) * kLineHeight };
    }

    WindowRef window;
    TextViewRef view;
    std::shared_ptr<TextViewRecorder> recorder = std::make_shared<TextViewRecorder>();
};

} // namespace ui::test
