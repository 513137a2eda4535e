#include "host/Transcript.h"

#include <algorithm>
#include <cstdio>

#include "base/RunLoop.h"

namespace host {

Transcript::Transcript(std::ostream* out)
    : m_out(out)
    , m_start(base::RunLoop::main()->now())
{
}

Transcript::~Transcript() { flush(); }

void Transcript::add(std::string_view source, std::string_view text)
{
    Line line { base::secondsFromTicks(base::RunLoop::main()->now() - m_start), std::string(source), std::string(text) };
    std::lock_guard lock(m_mutex);
    const bool repeat = !m_lines.empty() && m_lines.back().source == line.source && m_lines.back().text == line.text;
    if (repeat) {
        ++m_repeats;
        m_lastRepeatSeconds = line.seconds;
    } else if (m_out) {
        writeRepeatsLocked();
        *m_out << format(line) << std::endl;
    }
    m_lines.push_back(std::move(line));
}

void Transcript::flush()
{
    std::lock_guard lock(m_mutex);
    writeRepeatsLocked();
}

void Transcript::writeRepeatsLocked()
{
    if (m_out && m_repeats > 0) {
        char until[32];
        std::snprintf(until, sizeof until, "%.3f", m_lastRepeatSeconds);
        const std::string count = m_repeats == 1 ? std::string("once") : std::to_string(m_repeats) + " times";
        *m_out << format({ m_lastRepeatSeconds, m_lines.back().source,
                           "(the line before " + count + " more, the last at " + until + " s)" })
               << std::endl;
    }
    m_repeats = 0;
}

std::vector<Transcript::Line> Transcript::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> Transcript::formattedLines() const
{
    std::vector<std::string> result;
    for (const auto& line : lines())
        result.push_back(format(line));
    return result;
}

int Transcript::find(std::string_view text, int from) const
{
    const auto all = formattedLines();
    for (int i = std::max(from, 0); i < static_cast<int>(all.size()); ++i)
        if (all[i].find(text) != std::string::npos)
            return i;
    return -1;
}

std::string Transcript::format(const Line& line)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", line.seconds);
    return stamp + line.source + ": " + line.text;
}

} // namespace host
