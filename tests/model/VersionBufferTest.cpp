/*
 * Checks TVersionBuffer, a fixed-capacity character buffer built from a capacity and an initial
 * text. Reads at any index outside the stored text, whether negative, past the text or past the
 * capacity, give NUL instead of failing.
 */
#include "model/VersionBuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionBuffer, ShortCodeReadsNulPastItsEnd)
{
    TVersionBuffer buffer(10, QStringLiteral("kVOR4"));
    EXPECT_EQ(buffer.Text(), QStringLiteral("kVOR4"));
    EXPECT_EQ(buffer.At(5), QChar(0));
    EXPECT_EQ(buffer.At(-1), QChar(0));
    EXPECT_EQ(buffer.At(99), QChar(0));
    // Mid keeps its full length by padding with NUL: here "R4" plus one NUL.
    EXPECT_EQ(buffer.Mid(3, 3), QStringLiteral("R4") + QChar(0));
}

TEST(VersionBuffer, AssignKeepsAtMostTheCapacityAndClearsTheRest)
{
    TVersionBuffer buffer(6, QStringLiteral("abcdef"));
    // Ten characters into a capacity of six keep only the first six.
    buffer.Assign(QStringLiteral("abcdefghij"));
    EXPECT_EQ(buffer.Text(), QStringLiteral("abcdef"));
    buffer.Assign(QStringLiteral("xy"));
    EXPECT_EQ(buffer.Text(), QStringLiteral("xy"));
    EXPECT_EQ(buffer.At(2), QChar(0));
}

TEST(VersionBuffer, WriteStoresCharactersUnchangedAndDropsOverflow)
{
    TVersionBuffer buffer(5, QStringLiteral("AAAAA"));
    // Writing three characters at index 3 of a five-character buffer stores "bc" as given and
    // drops "d"; only Upper turns them to upper case.
    buffer.Write(3, QStringLiteral("bcd"));
    EXPECT_EQ(buffer.Text(), QStringLiteral("AAAbc"));
    EXPECT_EQ(buffer.Upper(3, 2), QStringLiteral("BC"));
}

} // namespace
