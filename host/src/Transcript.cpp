#include "host/Transcript.h"

#include <algorithm>
#include <cstdio>

#include "base/RunLoop.h"

namespace host {

Transcript::Transcript(std::ostream* out, bool verbose)
    : m_out(out)
    , m_verbose(verbose)
    , m_start(base::RunLoop::main()->now())
{
}

Transcript::~Transcript() { flush(); }

void Transcript::add(std::string_view source, std::string_view text) { append(source, text, false); }

void Transcript::addDetail(std::string_view source, std::string_view text) { append(source, text, true); }

void Transcript::append(std::string_view source, std::string_view text, bool detail)
{
    Line line { base::secondsFromTicks(base::RunLoop::main()->now() - m_start), std::string(source), std::string(text), detail };
    std::lock_guard lock(m_mutex);
    if (m_out && (m_verbose || !detail))
        writeLocked(line);
    m_lines.push_back(std::move(line));
}

void Transcript::writeLocked(const Line& line)
{
    if (m_lastWritten && m_lastWritten->source == line.source && m_lastWritten->text == line.text) {
        ++m_repeats;
        m_lastRepeatSeconds = line.seconds;
        return;
    }
    writeRepeatsLocked();
    *m_out << format(line) << std::endl;
    m_lastWritten = line;
}

void Transcript::flush()
{
    std::lock_guard lock(m_mutex);
    writeRepeatsLocked();
}

void Transcript::writeRepeatsLocked()
{
    if (m_out && m_repeats > 0 && m_lastWritten) {
        char until[32];
        std::snprintf(until, sizeof until, "%.3f", m_lastRepeatSeconds);
        const std::string count = m_repeats == 1 ? std::string("once") : std::to_string(m_repeats) + " times";
        *m_out << format({ m_lastRepeatSeconds, m_lastWritten->source,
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
