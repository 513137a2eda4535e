#pragma once

// The marker of the module's floating windows that must not stand in the
// way of remote control: while a remote participant controls this computer,
// every window carrying it lets the mouse through to the shared screen.
class VMInvisibleInSharing {
public:
    virtual ~VMInvisibleInSharing() = default;

    // Does nothing: having it is what counts.
    void invisibleInSharing() { }
};
