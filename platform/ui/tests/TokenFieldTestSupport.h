#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "ui/TokenField.h"
#include "ui/test/UITest.h"

namespace ui::test {

// A token field delegate that writes down every call, in order, and takes the
// commands it is told to take.
class TokenFieldRecorder : public TokenFieldDelegate {
public:
    std::vector<std::string> calls;
    std::set<std::string, std::less<>> handledCommands;
    // Objects shouldAddObjects lets through: all, or only dictionaries.
    bool onlyDictionaries { false };

    bool controlTextShouldBeginEditing(TextField&) override { return note("shouldBegin"), true; }
    void controlTextDidBeginEditing(TextField&) override { note("didBegin"); }
    void controlTextDidChange(TextField& field) override { note("change " + field.objectValue().description()); }
    bool controlTextShouldEndEditing(TextField&) override { return note("shouldEnd"), true; }
    void controlTextDidEndEditing(TextField&, TextMovement movement) override
    {
        note("end " + std::to_string(static_cast<int>(movement)));
    }
    bool doCommandBySelector(TextField&, std::string_view selector) override
    {
        note("command " + std::string(selector));
        return handledCommands.contains(selector);
    }
    std::vector<base::Value> shouldAddObjects(TokenField&, std::vector<base::Value> objects, long index) override
    {
        note("add " + base::Value(base::Array(objects.begin(), objects.end())).description() + " at " + std::to_string(index));
        if (onlyDictionaries)
            std::erase_if(objects, [](const base::Value& object) { return !object.isDictionary(); });
        return objects;
    }

    void note(std::string call) { calls.push_back(std::move(call)); }
};

// A token field in the key window of a UI test, with a recording delegate
// and a count of its actions.
class TokenFieldTestBase : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow({ 100, 100, 400, 300 });
        field = TokenField::create({ 20, 20, 300, 22 });
        field->setDelegate(recorder);
        field->setAction([this](Control&) { recorder->note("action"); }, "onTokens:");
        window->contentView()->addSubview(field);
        window->makeKeyAndOrderFront();
    }
    void type(const std::string& characters)
    {
        for (char c : characters)
            sendKey(window, 0, std::string(1, c));
    }
    // A point of the field in window coordinates.
    Point inWindow(Point inField) const { return field->convertPointToView(inField, nullptr); }

    WindowRef window;
    TokenFieldRef field;
    std::shared_ptr<TokenFieldRecorder> recorder = std::make_shared<TokenFieldRecorder>();
};

} // namespace ui::test
