// Tests are not the client: their keys need no text.
EXPECT_EQ(text, "LN_Only_In_A_Test");
