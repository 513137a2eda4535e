#pragma once

// What the windows on screen show that no person should see: a localisation
// key where its words belong ("LN_..."), the platform's stand-in title of a
// button made without one ("Button"), and placeholder boxes where an image
// name found no artwork. A test looks at the windows while a scenario plays
// (looks are cheap: they read what the views last drew).

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/RunLoop.h"
#include "base/Timer.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace host::test {

class ShownWindowsAudit {
public:
    static constexpr const char* kKeyPrefix = "LN_";
    static constexpr const char* kDefaultButtonTitle = "Button";

    // Looks at the visible windows every `interval` seconds of run-loop time
    // until stop() (or the audit's end).
    void watch(double interval)
    {
        m_watch = base::Timer::create(interval, true, [this](base::Timer&) { lookAtWindows(); });
        base::RunLoop::main()->addTimer(m_watch, { base::kRunLoopCommonModes });
    }
    void stop()
    {
        if (m_watch)
            m_watch->invalidate();
        m_watch.reset();
    }
    ~ShownWindowsAudit() { stop(); }

    void lookAtWindows()
    {
        auto* application = ui::Application::sharedApplication();
        if (!application)
            return;
        for (const auto& window : application->orderedWindows()) {
            if (!window->isVisible())
                continue;
            const std::string title = window->title();
            m_windows.insert(title);
            if (title.find(kKeyPrefix) != std::string::npos)
                m_faults[title].insert("window title \"" + title + "\"");
            if (auto content = window->contentView())
                lookAtView(*content, m_faults[title]);
            if (m_faults[title].empty())
                m_faults.erase(title);
        }
    }

    // The titles of the windows seen, and what each showed that it should not.
    const std::set<std::string>& windowsSeen() const { return m_windows; }
    const std::map<std::string, std::set<std::string>>& faults() const { return m_faults; }

    std::string describeFaults() const
    {
        std::string text;
        for (const auto& [title, faults] : m_faults)
            for (const auto& fault : faults)
                text += "'" + title + "': " + fault + "\n";
        return text;
    }

private:
    static void lookAtView(const ui::View& view, std::set<std::string>& faults)
    {
        if (view.isHidden())
            return;
        if (auto* button = dynamic_cast<const ui::Button*>(&view); button && button->title() == kDefaultButtonTitle)
            faults.insert("a button titled \"Button\" (" + view.identifier() + ")");
        for (const auto& op : view.lastDrawing()) {
            if (op.kind == ui::DrawOperation::Kind::DrawText && op.text.find(kKeyPrefix) != std::string::npos)
                faults.insert("text \"" + op.text + "\"");
            if (op.kind == ui::DrawOperation::Kind::DrawText && op.text == kDefaultButtonTitle)
                faults.insert("text \"Button\"");
            if (op.kind == ui::DrawOperation::Kind::DrawImage && op.image && op.image->isPlaceholder())
                faults.insert("placeholder image \"" + op.image->name() + "\"");
        }
        for (const auto& subview : view.subviews())
            lookAtView(*subview, faults);
    }

    std::shared_ptr<base::Timer> m_watch;
    std::set<std::string> m_windows;
    std::map<std::string, std::set<std::string>> m_faults;
};

} // namespace host::test
