#pragma once

#include "emoji/ISourceEditController.h"

// The bridge of the code-snippet writers: every operation asks the editor
// view of the shared manager's editor window; without one, nothing.
class VMSourceEditController final : public ISourceEditController {
public:
    PropSetFile* Props() override;
    intptr_t LengthDocument() override;
    StyleDefinition StyleDefinitionFor(int style) override;
    intptr_t Call(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    void* CallReturnPointer(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    intptr_t CallString(uint32_t message, uintptr_t wParam, char* lParam) override;
    intptr_t CallString2(uint32_t message, uintptr_t wParam, char* lParam) override;
};
