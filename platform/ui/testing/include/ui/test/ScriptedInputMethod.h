#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/TextInputContext.h"

namespace ui::test {

// An input method a test programs key by key, as a person composing text in
// an input method would see it: for a key code, the steps the method takes
// with the client, in order, and whether it used the key. Keys without a
// script are not used. It writes down every key it was handed.
class ScriptedInputMethod final : public InputMethod {
public:
    struct Step {
        enum class Kind { Mark, Commit, Unmark, Command };
        Kind kind;
        std::string text;

        static Step mark(std::string text) { return { Kind::Mark, std::move(text) }; }
        static Step commit(std::string text) { return { Kind::Commit, std::move(text) }; }
        static Step unmark() { return { Kind::Unmark, {} }; }
        static Step command(std::string name) { return { Kind::Command, std::move(name) }; }
    };

    void onKey(uint16_t keyCode, std::vector<Step> steps, bool used = true);

    bool handleEvent(const Event& event, TextInputClient& client) override;
    void discardMarkedText(TextInputClient& client) override;

    const std::vector<uint16_t>& keysHandled() const { return m_keysHandled; }
    int discards() const { return m_discards; }

private:
    struct Script {
        std::vector<Step> steps;
        bool used { true };
    };
    std::map<uint16_t, Script> m_scripts;
    std::vector<uint16_t> m_keysHandled;
    int m_discards { 0 };
};

} // namespace ui::test
