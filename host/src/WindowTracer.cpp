/*
 * Writes to the transcript which windows appear, change size and close. At the end of each run
 * loop pass it compares the visible windows, keyed by window number, with those kept from the pass
 * before, so a window that comes and goes within one pass leaves no line.
 */
#include "host/WindowTracer.h"

#include "ScreenWindows.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace host {

WindowTracer::WindowTracer(Transcript& transcript)
    : m_transcript(transcript)
{
    // The callback holds a bare pointer to this object, so the subscription must not outlive it.
    m_subscriptions.onRunLoopActivity(base::RunLoop::Activity::EndOfPass, [this] { update(); });
}

void WindowTracer::update()
{
    auto* application = ui::Application::sharedApplication();
    std::map<int, Seen> now;
    // Seen holds only text, so new windows are kept here for dialogText to read.
    std::map<int, ui::WindowRef> arrived;
    for (const auto& window : application ? application->orderedWindows() : std::vector<ui::WindowRef> {}) {
        if (!window->isVisible())
            continue;
        now[window->windowNumber()] = { ScreenWindows::nameOf(*window), ScreenWindows::sizeOf(*window) };
        if (!m_onScreen.contains(window->windowNumber()))
            arrived[window->windowNumber()] = window;
    }
    // Closings are written before arrivals, under the title last seen.
    for (const auto& [number, seen] : m_onScreen)
        if (!now.contains(number))
            m_transcript.add("screen", "window '" + seen.title + "' closed");
    for (const auto& [number, seen] : now) {
        // Only a new size is reported for a known window; a new title alone is just remembered.
        auto before = m_onScreen.find(number);
        if (before == m_onScreen.end()) {
            m_transcript.add("screen", "window '" + seen.title + "' shown " + seen.size);
            // What a dialog says is read once, as it comes on screen.
            if (auto text = ScreenWindows::dialogText(*arrived[number]))
                m_transcript.add("screen", "window '" + seen.title + "' says " + *text);
        } else if (before->second.size != seen.size) {
            m_transcript.add("screen", "window '" + seen.title + "' resized to " + seen.size);
        }
    }
    m_onScreen = std::move(now);
}

} // namespace host
