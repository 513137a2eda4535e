#pragma once

// What a person would find wrong in a window's picture, read from the view
// tree the picture is drawn from: a text drawn wider or taller than its frame
// or cut by a view around it, two sibling controls over each other, text too
// close in colour to what lies behind it (a contrast ratio under 3:1), a
// video tile or participant row without its name, and a view laid out for a
// size other than its window's. Each fault names the window, the step and
// the view; an exception allows one kind of fault for one view of one window,
// with the reason written beside it.

#include <map>
#include <string>
#include <vector>

#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace host::test {

class PictureChecks {
public:
    enum class Check { CutText, Overlap, Contrast, MissingName, StaleLayout };
    static constexpr double kMinimumContrast = 3.0;
    // The role description video tiles give assistive technology.
    static constexpr const char* kVideoTileRole = "video";

    struct Fault {
        std::string window;
        int step { 0 };
        Check check { Check::CutText };
        std::string view;
        std::string what;
    };
    // A fault that is allowed: `check` in a window whose title starts with
    // `window`, on a view whose description contains `view`, where what the
    // fault says contains `what` (any, when empty: a drawn text or a pair of
    // colours narrows it down).
    struct Exception {
        std::string window;
        Check check { Check::CutText };
        std::string view;
        std::string why;
        std::string what {};
    };

    void allow(std::vector<Exception> exceptions) { m_exceptions = std::move(exceptions); }

    // Looks at every visible window as it is now, after `step`.
    void checkWindows(int step);
    void checkWindow(ui::Window& window, int step);

    const std::vector<Fault>& faults() const { return m_faults; }
    // The distinct faults, one a line ("step 12 'Window': cut text: View: what").
    std::string describeFaults(size_t atMost = 200) const;
    // The exceptions that allowed at least one fault.
    std::vector<std::string> exceptionsUsed() const;
    int windowsChecked() const { return m_windowsChecked; }

    static const char* nameOf(Check check);
    // "ClassName #identifier [frame]": how a fault names a view.
    static std::string describe(const ui::View& view);
    // The WCAG contrast ratio of two opaque colours given as red, green, blue in 0...1.
    static double contrastRatio(const double first[3], const double second[3]);

private:
    friend class PictureCheckWalk;
    void report(const ui::Window& window, int step, Check check, const ui::View& view, std::string what);

    std::vector<Exception> m_exceptions;
    std::vector<Fault> m_faults;
    std::map<std::string, int> m_exceptionUses;
    // The content sizes each window had before, by window number.
    std::map<int, std::vector<ui::Size>> m_earlierSizes;
    int m_windowsChecked { 0 };
};

} // namespace host::test
