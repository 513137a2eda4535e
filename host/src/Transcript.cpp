#include "host/Transcript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/RunLoop.h"

namespace host {

Transcript::Transcript(std::ostream* out, bool verbose, size_t keptLines)
    : m_out(out)
    , m_verbose(verbose)
    , m_keptLines(keptLines)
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
    ++m_total;
    if (m_out && (m_verbose || !detail))
        writeLocked(line);
    if (m_keptLines == 0)
        return;
    if (m_lines.size() >= m_keptLines)
        m_lines.pop_front();
    m_lines.push_back(std::move(line));
}

uint64_t Transcript::total() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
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
    return { m_lines.begin(), m_lines.end() };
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
    std::lock_guard lock(m_mutex);
    std::string scratch;
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < m_lines.size(); ++i)
        if (formattedContains(m_lines[i], text, scratch))
            return static_cast<int>(i);
    return -1;
}

// The formatted line is "[stamp] source: text". A searched text that holds
// the stamp's closing bracket, or is made of nothing but the characters a
// stamp has, may lie in the stamp, and is looked for in the whole formatted
// line. Any other one lies in " source: text" if anywhere: in the text
// itself, or starting before it and ending in its first characters. Most
// lines are then searched without formatting their time.
bool Transcript::formattedContains(const Line& line, std::string_view text, std::string& scratch)
{
    if (line.text.find(text) != std::string::npos)
        return true;
    const bool mayTouchStamp = !std::isfinite(line.seconds) || text.find(']') != std::string_view::npos
        || text.find_first_not_of("[ 0123456789.-") == std::string_view::npos;
    if (mayTouchStamp) {
        formatInto(line, scratch);
        return scratch.find(text) != std::string::npos;
    }
    scratch.assign(" ").append(line.source).append(": ").append(line.text, 0, text.size() - 1);
    return scratch.find(text) != std::string::npos;
}

std::string Transcript::format(const Line& line)
{
    std::string formatted;
    formatInto(line, formatted);
    return formatted;
}

void Transcript::formatInto(const Line& line, std::string& formatted)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", line.seconds);
    formatted.assign(stamp).append(line.source).append(": ").append(line.text);
}

} // namespace host
