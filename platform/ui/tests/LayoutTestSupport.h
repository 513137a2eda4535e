#pragma once

#include <string>

#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/test/UITest.h"

namespace ui::test {

// A storage laid out in a 100-wide container without padding, with the fixed
// metric and a 10-point font: every character 5 wide, lines 12 high.
class LayoutTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
        storage = TextStorage::create();
        manager = LayoutManager::create();
        container = TextContainer::create({ 100, TextMeasurer::kUnbounded });
        container->setLineFragmentPadding(0);
        manager->addTextContainer(container);
        storage->addLayoutManager(manager);
    }

    static TextAttributes font10(TextAttributes attributes = {})
    {
        attributes.font = Font::systemFontOfSize(10);
        return attributes;
    }

    void append(const std::string& text, const TextAttributes& attributes = {})
    {
        storage->appendAttributedString(AttributedString(text, font10(attributes)));
    }

    TextStorageRef storage;
    LayoutManagerRef manager;
    TextContainerRef container;
};

} // namespace ui::test
