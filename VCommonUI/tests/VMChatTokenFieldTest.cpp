// The chat recipients field tells its delegate when it takes the keyboard.
#include "VCommonUI/VMChatTokenField.h"

#include <gtest/gtest.h>

#include "ui/TokenFieldDelegate.h"
#include "ui/test/UITest.h"

namespace {

// Implements both interfaces in one object: it is handed over as an ordinary token field delegate,
// and the field finds the focus call on it. The recorded pointers are only compared, never
// followed.
class FocusDelegate final : public ui::TokenFieldDelegate, public VMChatTokenFieldDelegate {
public:
    void fieldBecomeFirstResponder(VMChatTokenField& field) override { focused.push_back(&field); }
    std::vector<VMChatTokenField*> focused;
};

class VMChatTokenFieldTest : public ui::test::UITest { };

TEST_F(VMChatTokenFieldTest, EachTimeItTakesTheKeyboardTheDelegateIsTold)
{
    auto field = VMChatTokenField::create(ui::Rect(10, 10, 200, 22));
    auto other = VMChatTokenField::create(ui::Rect(10, 40, 200, 22));
    auto delegate = std::make_shared<FocusDelegate>();
    field->setDelegate(delegate);
    auto window = makeWindow();
    window->contentView()->addSubview(field);
    window->contentView()->addSubview(other);
    window->makeKeyAndOrderFront();

    window->makeFirstResponder(field);
    // Focus has to leave the field in between, so that the next line is a real change. This second
    // field has no delegate and adds no entry.
    window->makeFirstResponder(other);
    window->makeFirstResponder(field);
    EXPECT_EQ(delegate->focused, (std::vector<VMChatTokenField*> { field.get(), field.get() }));

    // This delegate has only the base interface. The count staying at two also shows that the
    // replaced delegate is no longer called.
    auto plain = std::make_shared<ui::TokenFieldDelegate>();
    field->setDelegate(plain);
    window->makeFirstResponder(other);
    window->makeFirstResponder(field);
    EXPECT_EQ(delegate->focused.size(), 2u) << "a delegate without the call hears nothing";
}

} // namespace
