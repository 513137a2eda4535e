#pragma once

#include <cstdint>

#include "emoji/snippets/StyleDefinition.h"

class PropSetFile;

// The bridge through which the code-snippet writers read the editor's text,
// styles and properties. Operations in slot order; no virtual destructor.
class ISourceEditController {
public:
    // The add-on's property set; null when there is none.
    virtual PropSetFile* Props() = 0;                             // 0
    // The length of the editor text in bytes.
    virtual intptr_t LengthDocument() = 0;                        // 1
    // The appearance of a style number; nothing specified without an editor.
    virtual StyleDefinition StyleDefinitionFor(int style) = 0;    // 2
    virtual intptr_t Call(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) = 0; // 3
    virtual void* CallReturnPointer(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) = 0; // 4
    // An editor message whose lParam points to a text buffer.
    virtual intptr_t CallString(uint32_t message, uintptr_t wParam, char* lParam) = 0; // 5
    virtual intptr_t CallString2(uint32_t message, uintptr_t wParam, char* lParam) = 0; // 6

protected:
    ISourceEditController() = default;
    ISourceEditController(const ISourceEditController&) = default;
    ISourceEditController& operator=(const ISourceEditController&) = default;
    ~ISourceEditController() = default;
};
