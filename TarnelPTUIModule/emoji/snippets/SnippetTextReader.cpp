/*
 * Serves single characters of the editor's text from a cached window, so that a forward walk
 * seldom calls the editor. A position outside the text gives 0. The length is read once, so the
 * text must not change while a reader is in use.
 */
#include "emoji/snippets/SnippetExport.h"

#include <algorithm>

#include "ScintillaMessages.h"
#include "emoji/ISourceEditController.h"

char SnippetTextReader::at(intptr_t position)
{
    if (position < m_start || position >= m_end)
        fill(position);
    if (position < m_start || position >= m_end)
        return 0;
    return m_window[static_cast<size_t>(position - m_start)];
}

// Mostly ahead of the position: the writers walk the text forward.
void SnippetTextReader::fill(intptr_t position)
{
    if (m_length < 0)
        m_length = std::max<intptr_t>(m_bridge.Call(scintilla::SCI_GETTEXTLENGTH, 0, 0), 0);
    // Far from the end, position 10000 starts the window at 9500; near the end, the window is
    // moved back.
    m_start = m_length < position + 3500 ? m_length - kWindowSize : position - 500;
    m_start = std::max<intptr_t>(m_start, 0);
    m_end = std::min(m_start + kWindowSize, m_length);
    m_window.assign(static_cast<size_t>(std::max<intptr_t>(m_end - m_start, 0)) + 1, '\0');
    if (m_end <= m_start)
        return;
    m_bridge.Call(scintilla::SCI_SETTARGETRANGE, static_cast<uintptr_t>(m_start), m_end);
    m_bridge.CallString(scintilla::SCI_GETTARGETTEXT, 0, m_window.data());
}
