#pragma once

#include <cstdint>

// The bridge through which the code-snippet writers read the editor's text
// and styles. Operations in slot order; no virtual destructor. Only the
// operations the file writers use are declared yet; the others are reserved
// slots until the snippet editor is built.
class ISourceEditController {
public:
    virtual intptr_t SourceEditReserved_0() { return 0; }        // 0: the property set
    // The length of the editor text in bytes.
    virtual intptr_t LengthDocument() = 0;                        // 1
    virtual intptr_t SourceEditReserved_2() { return 0; }        // 2: a style's definition
    virtual intptr_t SourceEditReserved_3() { return 0; }        // 3: a message
    virtual intptr_t SourceEditReserved_4() { return 0; }        // 4: a message answering a pointer
    // An editor message whose lParam points to a text buffer.
    virtual intptr_t CallString(uint32_t message, uintptr_t wParam, char* lParam) = 0; // 5

protected:
    ISourceEditController() = default;
    ISourceEditController(const ISourceEditController&) = default;
    ISourceEditController& operator=(const ISourceEditController&) = default;
    ~ISourceEditController() = default;
};
