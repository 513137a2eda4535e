/*
 * Finds the application's visible windows by name and turns what they show into text. The public
 * methods walk the ordered windows or take one window, and name each through nameOf, so a name
 * printed by titles can be passed to titled. For contents, one recursive walk over the view tree
 * fills a DialogContents, which is then sorted by position and quoted. Nothing is kept between
 * calls, so each answer reflects the views as they are at that moment.
 */
#include "ScreenWindows.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "base/RuntimeClass.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace host {

namespace {

// What one walk over a window's views gathers. The button pointers are borrowed from the view
// tree, so use them only while those views live.
struct DialogContents {
    struct Text {
        // In window coordinates, so that texts from different parents can be compared when sorted.
        ui::Rect place;
        std::string text;
    };
    std::vector<Text> texts;
    std::vector<const ui::Button*> checkBoxes;
    std::vector<const ui::Button*> buttons;
    bool hasDefaultButton { false };
};

bool isCheckBox(const ui::Button& button)
{
    return button.buttonType() == ui::ButtonType::Switch || button.buttonType() == ui::ButtonType::Radio;
}

void collectDialogContents(const ui::View& view, DialogContents& contents)
{
    // Returning here also leaves out everything inside a hidden view.
    if (view.isHidden())
        return;
    // A button without a title is not listed, and its Return key does not make the window count as
    // a dialog.
    if (auto* button = dynamic_cast<const ui::Button*>(&view); button && !button->title().empty()) {
        (isCheckBox(*button) ? contents.checkBoxes : contents.buttons).push_back(button);
        // Return as key equivalent marks the default button; once set, the flag stays set for the
        // rest of the walk.
        contents.hasDefaultButton = contents.hasDefaultButton || button->keyEquivalent() == "\r";
    } else if (auto* field = dynamic_cast<const ui::TextField*>(&view); field && !field->isEditable()) {
        if (!field->stringValue().empty())
            contents.texts.push_back({ field->convertRectToView(field->bounds(), nullptr), field->stringValue() });
    }
    for (const auto& subview : view.subviews())
        collectDialogContents(*subview, contents);
}

std::string quotedTitles(const std::vector<const ui::Button*>& buttons, bool withState)
{
    std::string list;
    for (const ui::Button* button : buttons) {
        list += (list.empty() ? "\"" : ", \"") + button->title() + "\"";
        // With states, one title gives "Mute" (on); without them, the Return button gets (default)
        // instead.
        if (withState)
            list += button->state() == ui::ControlState::On ? " (on)" : " (off)";
        else if (button->keyEquivalent() == "\r")
            list += " (default)";
    }
    return list;
}

DialogContents shownContentsOf(const ui::Window& window)
{
    DialogContents contents;
    // A window without a content view yields empty contents, hence no dialog text and no shown
    // texts.
    if (auto content = window.contentView())
        collectDialogContents(*content, contents);
    // From the top of the window down, then from left to right.
    std::stable_sort(contents.texts.begin(), contents.texts.end(), [](const auto& a, const auto& b) {
        // Y grows upwards, so the larger top edge comes first: a label with maxY 300 precedes one
        // with 280, and at equal maxY one with minX 20 precedes one with 90. Labels equal in both
        // keep their view order, as the sort is stable.
        return a.place.maxY() != b.place.maxY() ? a.place.maxY() > b.place.maxY() : a.place.minX() < b.place.minX();
    });
    return contents;
}

std::string quotedShownTexts(const DialogContents& contents)
{
    std::string text;
    for (const auto& item : contents.texts)
        text += (text.empty() ? "\"" : ", \"") + item.text + "\"";
    return text;
}

} // namespace

ui::WindowRef ScreenWindows::titled(const std::string& title)
{
    auto* application = ui::Application::sharedApplication();
    if (!application)
        return nullptr;
    // The first match wins, so of two visible windows with the same name the one earlier in the
    // order is returned.
    for (const auto& window : application->orderedWindows())
        if (window->isVisible() && nameOf(*window) == title)
            return window;
    return nullptr;
}

std::string ScreenWindows::nameOf(const ui::Window& window)
{
    // Since titled compares with this name too, an untitled window can be found by its class name.
    return window.title().empty() ? base::runtimeClassName(typeid(window)) : window.title();
}

std::string ScreenWindows::titles()
{
    auto* application = ui::Application::sharedApplication();
    std::string text;
    for (const auto& window : application ? application->orderedWindows() : std::vector<ui::WindowRef> {})
        if (window->isVisible())
            text += (text.empty() ? "'" : ", '") + nameOf(*window) + "'";
    return text.empty() ? "none" : text;
}

std::string ScreenWindows::describe(const ui::Window& window)
{
    // Appended piece by piece: GCC 12 warns (-Wrestrict) on "'" + a returned string when optimising.
    std::string text = "'";
    text += nameOf(window);
    text += "' ";
    text += sizeOf(window);
    return text;
}

std::string ScreenWindows::sizeOf(const ui::Window& window)
{
    const auto& frame = window.frame();
    // Rounded to whole units, so a width of 1279.6 reads as 1280.
    return std::to_string(std::lround(frame.width())) + " x " + std::to_string(std::lround(frame.height()));
}

std::optional<std::string> ScreenWindows::dialogText(const ui::Window& window)
{
    const DialogContents contents = shownContentsOf(window);
    // The default button alone decides whether this is a dialog; callers must handle the empty
    // result for other windows.
    if (!contents.hasDefaultButton)
        return std::nullopt;
    std::string text = quotedShownTexts(contents);
    // Each part adds "; " only when something precedes it: without texts, the result starts
    // directly with the check boxes or the buttons.
    if (!contents.checkBoxes.empty())
        text += (text.empty() ? "" : "; ") + std::string("check boxes ") + quotedTitles(contents.checkBoxes, true);
    return text + (text.empty() ? "" : "; ") + "buttons " + quotedTitles(contents.buttons, false);
}

std::string ScreenWindows::shownTexts(const ui::Window& window) { return quotedShownTexts(shownContentsOf(window)); }

std::string ScreenWindows::titlesWithTexts()
{
    auto* application = ui::Application::sharedApplication();
    std::string text;
    for (const auto& window : application ? application->orderedWindows() : std::vector<ui::WindowRef> {}) {
        if (!window->isVisible())
            continue;
        text += (text.empty() ? "'" : "; '") + nameOf(*window) + "'";
        // A window without texts is still listed, by its name alone.
        if (const std::string shown = shownTexts(*window); !shown.empty())
            text += " showing " + shown;
    }
    return text.empty() ? "none" : text;
}

} // namespace host
