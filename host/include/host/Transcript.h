#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"

namespace host {

// What the host tells a person about a run: one line per step, stamped with
// the seconds since the run started on the main run loop's clock and tagged
// with where it came from ("host", "business", "notification", "scenario").
// When an output stream is given, lines are written to it as they come: the
// lines a person follows a run by (add) always, the details (addDetail: every
// notification and business call) only when verbose. There a run of written
// lines equal to the one before (a poll every tenth of a second) is written
// once, with a count of the repeats when the run ends. The latest lines, up to
// a limit, are kept for whoever reads the transcript after (tests); older ones
// go, and every line is counted.
class Transcript {
public:
    struct Line {
        double seconds { 0 };
        std::string source;
        std::string text;
        // Written out only by a verbose transcript.
        bool detail { false };
    };

    // Enough for every line of the default scenario's run with its details.
    static constexpr size_t kDefaultKeptLines = 250'000;

    // `out` may be null; the caller keeps it alive while the transcript
    // exists. `keptLines` 0 keeps none: lines are written out and dropped.
    explicit Transcript(std::ostream* out = nullptr, bool verbose = false, size_t keptLines = kDefaultKeptLines);

    void add(std::string_view source, std::string_view text);
    void addDetail(std::string_view source, std::string_view text);
    // Writes out the count of a run of repeats still open (the destructor does too).
    void flush();
    // Whether details go anywhere: written out or kept. Who has a detail to
    // add may skip describing it otherwise.
    bool wantsDetails() const { return m_keptLines > 0 || (m_out && m_verbose); }
    // Every line added, kept or not.
    uint64_t total() const;
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // The lines kept, oldest first.
    std::vector<Line> lines() const;
    // Every line as it was written out.
    std::vector<std::string> formattedLines() const;
    // The first line (counted from `from`) whose formatted text contains
    // `text`; -1 when none does.
    int find(std::string_view text, int from = 0) const;
    bool contains(std::string_view text) const { return find(text) >= 0; }

    static std::string format(const Line& line);

private:
    // Formats into a string whose room is reused from line to line.
    static void formatInto(const Line& line, std::string& formatted);
    // Whether format(line) contains `text`, mostly without formatting it.
    static bool formattedContains(const Line& line, std::string_view text, std::string& scratch);
    void append(std::string_view source, std::string_view text, bool detail);
    void writeLocked(const Line& line);
    void writeRepeatsLocked();

    mutable std::mutex m_mutex;
    // The last line written; lines equal to it since, not written; when the last came.
    std::optional<Line> m_lastWritten;
    int m_repeats { 0 };
    double m_lastRepeatSeconds { 0 };
    std::ostream* m_out { nullptr };
    bool m_verbose { false };
    size_t m_keptLines { kDefaultKeptLines };
    base::TimeTicks m_start { 0 };
    uint64_t m_total { 0 };
    std::deque<Line> m_lines;
};

} // namespace host
