/*
 * Runs the picture checks over the application's windows and gathers what they find.
 * checkWindows() hands each visible window to checkWindow(), which has a PictureCheckWalk look at
 * it; the walk gives its faults back to report(), which counts them against a matching exception
 * or stores them. Faults, exception uses and earlier window sizes pile up in one object from step
 * to step, and describeFaults() lists the faults without repeats. Exceptions have to be set before
 * a look, as they aren't applied to faults already stored.
 */
#include "host/test/PictureChecks.h"

#include <cmath>
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

#include "PictureCheckWalk.h"
#include "ui/Application.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace host::test {

namespace {

// typeid on a reference gives the view's actual class. __cxa_demangle allocates with malloc, hence
// std::free; when it fails, the mangled name is used.
std::string className(const ui::View& view)
{
    const char* mangled = typeid(view).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// Undoes the sRGB gamma: 0.5 becomes about 0.214.
double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const double rgb[3])
{
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

} // namespace

const char* PictureChecks::nameOf(Check check)
{
    switch (check) {
    case Check::CutText: return "cut text";
    case Check::Overlap: return "overlapping controls";
    case Check::Contrast: return "low contrast";
    case Check::MissingName: return "missing name";
    case Check::StaleLayout: return "laid out for another size";
    }
    return "?";
}

std::string PictureChecks::describe(const ui::View& view)
{
    std::string text = className(view);
    if (!view.identifier().empty())
        text += " #" + view.identifier();
    const auto& frame = view.frame();
    char where[96];
    std::snprintf(where, sizeof where, " [%g,%g %gx%g]", frame.minX(), frame.minY(), frame.width(), frame.height());
    return text + where;
}

double PictureChecks::contrastRatio(const double first[3], const double second[3])
{
    double lighter = luminance(first), darker = luminance(second);
    if (lighter < darker)
        std::swap(lighter, darker);
    // Equal colours give 1, and black with white gives 1.05 / 0.05 = 21. The order of the
    // arguments makes no difference after the swap.
    return (lighter + 0.05) / (darker + 0.05);
}

void PictureChecks::checkWindows(int step)
{
    auto* application = ui::Application::sharedApplication();
    if (!application)
        return;
    for (const auto& window : application->orderedWindows())
        if (window->isVisible())
            checkWindow(*window, step);
}

void PictureChecks::checkWindow(ui::Window& window, int step)
{
    ++m_windowsChecked;
    // Pending drawing is done first, so that the walk reads up-to-date drawing.
    window.displayIfNeeded();
    PictureCheckWalk(*this, window, step).run();
    auto& sizes = m_earlierSizes[window.windowNumber()];
    const auto size = window.contentRectForFrameRect(window.frame()).size;
    // Added after the walk, so that the walk compares only with sizes from earlier looks. A size
    // equal to the last one isn't added again.
    if (sizes.empty() || !(sizes.back() == size))
        sizes.push_back(size);
}

void PictureChecks::report(const ui::Window& window, int step, Check check, const ui::View& view, std::string what)
{
    const std::string viewText = describe(view);
    // The first exception that matches takes the fault, so their order decides which is counted
    // when several fit.
    for (const auto& exception : m_exceptions) {
        if (exception.check == check && window.title().starts_with(exception.window)
            && viewText.find(exception.view) != std::string::npos && what.find(exception.what) != std::string::npos) {
            ++m_exceptionUses[exception.window + " / " + exception.view + ": " + exception.why];
            return;
        }
    }
    m_faults.push_back({ window.title(), step, check, viewText, std::move(what) });
}

std::string PictureChecks::describeFaults(size_t atMost) const
{
    std::set<std::tuple<std::string, Check, std::string>> seen;
    std::string text;
    size_t lines = 0;
    for (const auto& fault : m_faults) {
        // A view's fault is told once, at the first step it is seen (its
        // frame, part of the view's description, tells a moved view apart).
        if (!seen.insert({ fault.window, fault.check, fault.view + fault.what }).second)
            continue;
        // With atMost at 200, a 201st distinct fault adds only the dots.
        if (++lines > atMost) {
            text += "...\n";
            break;
        }
        text += "step " + std::to_string(fault.step) + " '" + fault.window + "': " + nameOf(fault.check) + ": "
                + fault.view + ": " + fault.what + "\n";
    }
    return text;
}

std::vector<std::string> PictureChecks::exceptionsUsed() const
{
    std::vector<std::string> used;
    for (const auto& [exception, count] : m_exceptionUses)
        used.push_back(exception);
    return used;
}

} // namespace host::test
