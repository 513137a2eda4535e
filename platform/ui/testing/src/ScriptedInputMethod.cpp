/*
 * Plays prepared steps into a text client when a key arrives, in place of a real input method.
 * Scripts are stored by key code, and a key event looks its script up, runs the steps in order and
 * answers with the stored flag.
 */
#include "ui/test/ScriptedInputMethod.h"

#include "base/Strings.h"
#include "ui/Event.h"
#include "ui/TextInputClient.h"

namespace ui::test {

namespace {

void run(const ScriptedInputMethod::Step& step, TextInputClient& client)
{
    using Kind = ScriptedInputMethod::Step::Kind;
    const base::Range none { base::kNotFound, 0 };
    switch (step.kind) {
    // The selection is an empty range after the marked text, counted in UTF-16 units: { 2, 0 } for
    // "ab".
    case Kind::Mark: client.setMarkedText(step.text, { base::utf16Length(step.text), 0 }, none); break;
    case Kind::Commit: client.insertText(step.text, none); break;
    case Kind::Unmark: client.unmarkText(); break;
    case Kind::Command: client.doCommandBySelector(step.text); break;
    }
}

} // namespace

void ScriptedInputMethod::onKey(uint16_t keyCode, std::vector<Step> steps, bool used)
{
    // A second script for the same key replaces the first.
    m_scripts[keyCode] = { std::move(steps), used };
}

bool ScriptedInputMethod::handleEvent(const Event& event, TextInputClient& client)
{
    // Keys without a script are recorded too.
    m_keysHandled.push_back(event.keyCode());
    auto found = m_scripts.find(event.keyCode());
    if (found == m_scripts.end())
        return false;
    // The steps run client code, which could call onKey again; looping over a copy stays valid
    // then.
    const Script script = found->second;
    for (const Step& step : script.steps)
        run(step, client);
    return script.used;
}

void ScriptedInputMethod::discardMarkedText(TextInputClient&) { ++m_discards; }

} // namespace ui::test
