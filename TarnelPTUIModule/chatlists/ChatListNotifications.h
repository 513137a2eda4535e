#pragma once

// What the chat list rows post on the default center for their owners.
// "kIM_tabButtonClicked", object a session id: the button of a chat window
// row was pressed (a section's "+" or a conversation's remove cross).
inline constexpr const char* kIM_tabButtonClicked = "kIM_tabButtonClicked";
// "kIM_tabFloatGroupClicked", object a section's session id: a header row was
// clicked (expand or collapse, or select the contents entry).
inline constexpr const char* kIM_tabFloatGroupClicked = "kIM_tabFloatGroupClicked";
// "kIM_listChatsRemoved", object a JID: Remove was chosen on a recent chat.
inline constexpr const char* kIM_listChatsRemoved = "kIM_listChatsRemoved";
