// A module file using keys in every way the check must see or skip.
// "LN_In_A_Line_Comment" is no key in use.
/* Nor is "LN_In_A_Block_Comment". */
const char* kHand = "LN_Has_Text";
const char* kMissing = "LN_Missing_One";
const char* kQuoted = "LN_Quoted_\"Follow\"_Text";
const char* kJoined = "LN_Joined_"
                      "Across_Lines";
const char c = '"';
const char* kAfterCharQuote = "LN_After_Char_Quote";
std::string expelled(int code) { return localized("LN_Join_Error_For_Expel_" + std::to_string(code)); }
std::string unknown(int n) { return localized("LN_Built_Unknown_" + std::to_string(n)); }
