// Scenario files given to the host through ScenarioReader. Any text gives a
// scenario or an error, never an exception; a scenario's events are in time
// order, each sink event with the arguments its kind takes, each action and
// check naming what it looks at (a rows check its rows), and it ends after the last.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "host/Scenario.h"
#include "host/SinkEventCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto result = host::ScenarioReader::readText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.scenario) {
        if (result.error.empty())
            std::abort();
        return 0;
    }
    const auto& steps = result.scenario->steps;
    auto earlier = [](const auto& a, const auto& b) { return host::stepTime(a) < host::stepTime(b); };
    if (!std::is_sorted(steps.begin(), steps.end(), earlier))
        std::abort();
    for (const auto& step : steps) {
        if (const auto* event = std::get_if<host::ScenarioEvent>(&step)) {
            const auto* kind = host::SinkEventCatalog::find(event->target, event->kind);
            if (!kind || kind->parameters.size() != event->arguments.size())
                std::abort();
        } else if (const auto* action = std::get_if<host::UserAction>(&step)) {
            // Every action names what it acts on.
            const bool named = !action->window.empty() || !action->menuPath.empty() || !action->button.empty();
            if (!named || action->clickCount < 1 || action->clickCount > 3)
                std::abort();
        } else if (const auto* check = std::get_if<host::Expectation>(&step)) {
            // A pasteboard check names the text it looks for.
            const bool named = !check->notification.empty() || !check->operationName.empty() || !check->window.empty()
                || !check->file.empty() || (check->kind == host::Expectation::Kind::Pasteboard && check->text && !check->text->empty());
            if (!named || (check->within && !(*check->within > 0)))
                std::abort();
            // A rows check lists rows; a view of a row names its row.
            const bool rowsNamed = check->kind != host::Expectation::Kind::Rows || !check->rows.empty();
            if (!rowsNamed || (check->row && check->row->empty()))
                std::abort();
            // A file check names a file under the run's folder, never one outside it.
            const std::filesystem::path file(check->file);
            if (check->kind == host::Expectation::Kind::File
                && (file.is_absolute() || std::find(file.begin(), file.end(), "..") != file.end()
                    || (check->duration && !(*check->duration > 0))))
                std::abort();
        } else if (const auto* stage = std::get_if<host::StageMark>(&step)) {
            if (stage->title.empty())
                std::abort();
        }
    }
    if (!steps.empty() && result.scenario->endTime < host::stepTime(steps.back()))
        std::abort();
    return 0;
}
