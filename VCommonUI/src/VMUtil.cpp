/*
 * Shared helpers for window levels, e-mail checks, the system version, text measuring, screen
 * coordinates and web addresses in text. The address search has one path: forEachAddress cuts the
 * text into words and trims their ends, addressOfWord decides whether a word is an address, and
 * the two public methods either mark the ranges as links or collect the addresses.
 */
#include "VCommonUI/VMUtil.h"

#include <functional>

#include "base/RegularExpression.h"
#include "ui/AttributedString.h"
#include "ui/SystemInfo.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr const char* kEmailPattern = "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{1,30}";

} // namespace

int VMUtil::getNormalWindowLevel() { return ui::WindowLevel::Normal; }
int VMUtil::getFloatingWindowLevel() { return ui::WindowLevel::Floating; }
int VMUtil::getModalPanelWindowLevel() { return ui::WindowLevel::ModalPanel; }
int VMUtil::getPopUpWindowLevel() { return ui::WindowLevel::MainMenu + 3; }
int VMUtil::getPopUpMenuLevel() { return ui::WindowLevel::PopUpMenu; }

bool VMUtil::isValidEmail(std::string_view text)
{
    // Compiled once, on the first call. If that fails, every text is rejected.
    static const auto expression = base::RegularExpression::create(kEmailPattern);
    // The whole text must match, so a trailing space already makes it invalid.
    return !text.empty() && expression && expression->matchesEntireString(text);
}

int VMUtil::getSystemVersion()
{
    auto* info = ui::SystemInfo::shared();
    auto version = info ? info->operatingSystemVersion() : ui::SystemInfo::kDefaultVersion;
    // Folds the version into one rising number: 10.15 gives 15, 11 gives 16 and 12 gives 17.
    // Callers can compare the results directly, but the minor version is lost from 11 on.
    if (version.majorVersion > 10)
        return static_cast<int>(version.majorVersion + 5);
    return static_cast<int>(version.minorVersion);
}

double VMUtil::heightForWidth(double width, const ui::AttributedString& text)
{
    return ui::TextMeasurer::shared()->heightForWidth(text, width);
}

double VMUtil::widthForHeight(double height, const ui::AttributedString& text)
{
    (void)height; // a height limit never makes text wrap
    return ui::TextMeasurer::shared()->sizeOfString(text).width;
}

ui::Rect VMUtil::getScreenCoordinatesRectForView(const ui::View* view)
{
    // A view outside a window has no place on the screen and gets an empty rectangle.
    if (!view || !view->window())
        return {};
    return view->convertRectToScreen(view->bounds());
}

ui::EventRef VMUtil::vmEventWithEvent(const ui::EventRef& event, ui::Point newLocation)
{
    if (!event)
        return nullptr;
    // Only the location changes; the window number stays that of the original event.
    return event->withLocation(newLocation, event->windowNumber());
}

namespace {

bool isWordBreak(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == 0x2028 || unit == 0x2029
        || unit == 0xFFFC || unit == 0x00A0 || unit == 0x3000;
}

bool isTrailingPunctuation(char16_t unit)
{
    return std::u16string_view(u".,;:!?)]}'\"").find(unit) != std::u16string_view::npos;
}

bool startsWithNoCase(std::u16string_view word, std::u16string_view prefix)
{
    if (word.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char16_t unit = word[i];
        // Only the word is lowered, and only its ASCII letters, so the prefix must be passed in
        // lower case.
        if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit - u'A' + u'a');
        if (unit != prefix[i])
            return false;
    }
    return true;
}

// The address a word stands for; empty when it is none.
std::string addressOfWord(std::u16string_view word)
{
    const bool web = startsWithNoCase(word, u"www.");
    if (!web && !startsWithNoCase(word, u"http://") && !startsWithNoCase(word, u"https://"))
        return {};
    const size_t prefix = web ? 4 : (startsWithNoCase(word, u"https://") ? 8 : 7);
    // A bare prefix with nothing behind it is not an address.
    if (word.size() <= prefix)
        return {};
    const std::string text = base::utf16ToUtf8(word);
    return web ? "http://" + text : text;
}

} // namespace

namespace {

// Visits each web address of the text (see parseURLs) with its UTF-16 range.
void forEachAddress(std::u16string_view units, const std::function<void(base::Range, const std::string&)>& visit)
{
    size_t start = 0;
    while (start < units.size()) {
        // Skips a run of breaks. At the end of the text this leaves an empty word, which
        // addressOfWord turns down.
        while (start < units.size() && isWordBreak(units[start]))
            ++start;
        size_t end = start;
        while (end < units.size() && !isWordBreak(units[end]))
            ++end;
        size_t last = end;
        while (last > start && isTrailingPunctuation(units[last - 1]))
            --last;
        const std::string address = addressOfWord(units.substr(start, last - start));
        if (!address.empty())
            visit({ start, last - start }, address);
        // Continues after the untrimmed word, so the trimmed punctuation is not looked at again.
        start = end;
    }
}

} // namespace

void VMUtil::parseURLs(ui::AttributedString& text)
{
    // The search walks its own UTF-16 copy, and adding links leaves the characters alone, so later
    // ranges still fit.
    forEachAddress(base::utf8ToUtf16(text.string()), [&](base::Range range, const std::string& address) {
        ui::TextAttributes link;
        link.link = address;
        text.addAttributes(link, range);
    });
}

std::vector<std::string> VMUtil::parseHTTPURLs(std::string_view text)
{
    std::vector<std::string> urls;
    // Addresses keep the order of the text, and repeated ones stay in the list.
    forEachAddress(base::utf8ToUtf16(text), [&](base::Range, const std::string& address) { urls.push_back(address); });
    return urls;
}
