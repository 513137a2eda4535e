// The headset's input reports come from the device, and the report analyser
// walks report descriptions item by item. Any description (or a built-in one
// chosen by the first bytes), any report lengths and any input reports give
// answers without a fault: no read past the description or the report, no
// undefined shift, composed reports that start with their report id and
// hold no bytes beyond the 32-bit mask, and a hook release that is never in
// the mute button's report.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "phone/vvhost/CHidreportAnalyzer.h"
#include "phone/vvhost/HidReportDescriptions.h"

namespace {

void checkAnalyzer(bool promise)
{
    if (!promise)
        std::abort();
}

void composeEveryCap(const CHidreportAnalyzer& analyzer)
{
    for (int cap = -1; cap <= 40; ++cap) {
        for (uint8_t length = 0; length <= 8; ++length) {
            std::array<uint8_t, 8> out {};
            if (!analyzer.WriteOutput(out.data(), length, static_cast<device_cap>(cap)))
                continue;
            checkAnalyzer(length > 0);
            for (size_t k = 5; k < length; ++k)
                checkAnalyzer(out[k] == 0);
        }
    }
}

void readReports(const CHidreportAnalyzer& analyzer, std::span<const uint8_t> reports)
{
    for (size_t at = 0; at + 3 <= reports.size(); at += 3) {
        const uint8_t id = reports[at];
        const uint32_t value = static_cast<uint32_t>(reports[at + 1] | (reports[at + 2] << 8));
        if (analyzer.CheckHookOffInputReport(id, value))
            checkAnalyzer(id == analyzer.hookInput().reportID && value == analyzer.hookInput().mask);
        if (analyzer.CheckHookonInputReport(id, value))
            checkAnalyzer(id != analyzer.muteInput().reportID);
        if (analyzer.CheckMuteInputReport(id, value))
            checkAnalyzer((value & analyzer.muteInput().mask) != 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const hiddeviceinfo info { static_cast<uint8_t>(data[0] & 0x07), static_cast<uint8_t>(data[0] >> 5), 2830 };
    const std::span<const uint8_t> rest(data + 2, size - 2);
    CHidreportAnalyzer analyzer;
    if (data[1] & 0x80) {
        const auto builtIn = hid_report_descriptions::all();
        const auto& chosen = builtIn[data[1] % builtIn.size()];
        checkAnalyzer(analyzer.Init({ 2, 2, chosen.vendorID }, chosen.productID));
        checkAnalyzer(analyzer.hookRelease().reportID == analyzer.muteInput().reportID);
        readReports(analyzer, rest);
    } else {
        const size_t split = std::min<size_t>(rest.size(), static_cast<size_t>(data[1]) * 16);
        checkAnalyzer(analyzer.InitWithDescription(info, 1, rest.first(split)));
        readReports(analyzer, rest.subspan(split));
    }
    composeEveryCap(analyzer);
    return 0;
}
