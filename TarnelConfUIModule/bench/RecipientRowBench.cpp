// Draws the chat's recipient rows whose names are far too long for the list:
// each row shortens its name one character at a time until the name, "..."
// and the role fit. Reported: the median time to draw one row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/recipients/VPChatUserItemCell.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr int kRows = 1000;
constexpr size_t kNameLength = 200;

std::string longName(int index)
{
    std::string name = "Participant " + std::to_string(index) + " ";
    while (name.size() < kNameLength)
        name += "Montgomery-Featherstonehaugh ";
    return name.substr(0, kNameLength);
}

// 1,000 hosts of 200-character names, each row drawn once per pass in a
// list 260 points wide.
void BM_RecipientRowWithLongNameAndRole(benchmark::State& state)
{
    BenchModule module([](sim::SimBusinessLayer& layer) {
        for (int i = 0; i < kRows; ++i)
            layer.confApp().addUser(static_cast<uint32_t>(i + 2)).info().screenName = longName(i).c_str();
    });
    std::vector<std::shared_ptr<VMChatListUserInfo>> rows;
    for (int i = 0; i < kRows; ++i) {
        auto row = VMChatListUserInfo::create(i + 2, 0);
        row->setIsHost(true);
        rows.push_back(row);
    }
    auto cell = VPChatUserItemCell::create(ui::Rect(0, 0, 260, 30));
    std::vector<double> perRow;
    perRow.reserve(static_cast<size_t>(kRows) * 8);
    for (auto _ : state) {
        ui::GraphicsContext context;
        context.setRecordsOnlyDrawing(true);
        ui::GraphicsContext::CurrentScope current(&context);
        for (const auto& row : rows) {
            cell->setRepresentedObject(row);
            const auto start = std::chrono::steady_clock::now();
            cell->drawInteriorWithFrame(ui::Rect(0, 0, 260, 30), cell.get());
            perRow.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(context.operations().size());
    }
    std::ranges::nth_element(perRow, perRow.begin() + static_cast<long>(perRow.size() / 2));
    state.counters["row_median_us"] = perRow[perRow.size() / 2];
    state.counters["rows"] = static_cast<double>(perRow.size());
}

} // namespace

BENCHMARK(BM_RecipientRowWithLongNameAndRole)->Iterations(3)->Unit(benchmark::kMillisecond);
