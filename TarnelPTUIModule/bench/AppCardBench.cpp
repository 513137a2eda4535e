// What one app card costs the list: building its text from a model of a
// head, 20 labelled fields and 6 actions, and measuring it for the list's
// width, as the list does each time it builds the card's run. The figure is
// the time of one build and measure.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "chatview/cards/VMCommonAppData.h"
#include "chatview/cards/VMCommonAppItems.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "ui/TextContainer.h"

namespace {

constexpr int kFields = 20;
constexpr int kActions = 6;
constexpr double kListWidth = 700;

std::shared_ptr<VMCommonAppData> cardModel()
{
    auto data = VMCommonAppData::initWithSessionID(std::nullopt, std::nullopt);
    auto head = VMCommonAppBaseItem::create();
    head->setText(std::string("Nightly build #4711"));
    data->setHead(head);
    VMCommonAppData::Fields fields;
    for (int i = 0; i < kFields; ++i) {
        auto field = VMCommonAppFieldItem::create();
        field->setKey("Field " + std::to_string(i));
        field->setText("The value of field " + std::to_string(i) + ", long enough to wrap now and then in the card");
        field->setIsBold(i % 3 == 0);
        fields.push_back(field);
    }
    data->bodyItems().push_back(fields);
    VMCommonAppData::Actions actions;
    for (int i = 0; i < kActions; ++i) {
        auto action = VMCommonAppActionItem::create();
        action->setText("Action " + std::to_string(i));
        action->setEvent("/build action " + std::to_string(i));
        actions.array.push_back(action);
    }
    data->bodyItems().push_back(actions);
    return data;
}

void BM_AppCardBuildAndMeasure(benchmark::State& state)
{
    const auto data = cardModel();
    const auto list = ui::TextContainer::create({ kListWidth, 1e7 });
    double height = 0;
    for (auto _ : state) {
        auto card = VMPTCommonAppCell::create();
        card->setData(data);
        height = card->cellFrameForTextContainer(list.get(), {}, {}, 0).size.height;
        benchmark::DoNotOptimize(height);
    }
    state.counters["card_height"] = height;
}
BENCHMARK(BM_AppCardBuildAndMeasure)->Unit(benchmark::kMicrosecond);

} // namespace
