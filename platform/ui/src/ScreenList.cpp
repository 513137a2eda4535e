/*
 * Keeps the process's current screens and two display flags behind one mutex. Readers of the list
 * get a copy, so they can walk it while another thread replaces it.
 */
#include "ScreenList.h"

#include "base/Singleton.h"

namespace ui {

ScreenList* ScreenList::shared()
{
    static base::Singleton<ScreenList> instance([] {
        auto list = std::make_shared<ScreenList>();
        // Filled inside the factory so that no caller sees an empty list. Going through
        // Screen::setScreens would call shared() again while the instance is still being made.
        list->setScreens(Screen::makeScreens(Screen::defaultDescriptions()));
        return list;
    });
    return instance.get();
}

std::vector<ScreenRef> ScreenList::screens() const
{
    std::lock_guard lock(m_mutex);
    return m_screens;
}

void ScreenList::setScreens(std::vector<ScreenRef> screens)
{
    std::lock_guard lock(m_mutex);
    m_screens = std::move(screens);
}

bool ScreenList::separateSpaces() const
{
    std::lock_guard lock(m_mutex);
    return m_separateSpaces;
}

void ScreenList::setSeparateSpaces(bool separate)
{
    std::lock_guard lock(m_mutex);
    m_separateSpaces = separate;
}

bool ScreenList::menuBarVisible() const
{
    std::lock_guard lock(m_mutex);
    return m_menuBarVisible;
}

void ScreenList::setMenuBarVisible(bool visible)
{
    std::lock_guard lock(m_mutex);
    m_menuBarVisible = visible;
}

} // namespace ui
