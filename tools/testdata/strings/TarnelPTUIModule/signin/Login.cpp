// Looks up two literals, one shaped like a key, one plain text.
auto title = localized("LN_Empty_Text");
auto plain = localized("Sign In");
