/*
 * Checks FormatMsg, which fills printf-style placeholders from a list of QVariant arguments in
 * order: "%.2d" pads to at least two digits, so -3 gives "-03" and 123 stays "123"; "%%" gives one
 * "%"; a placeholder with no argument left gives "0"; an unknown or trailing "%" is copied as it
 * is.
 */
#include "model/Format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char* pattern;
    std::initializer_list<QVariant> args;
    const char* expected;
};

TEST(FormatMsg, FillsPlaceholdersInOrder)
{
    const FormatCase cases[] = {
        {"%s%d%.2d", {QStringLiteral("I"), 1, 5}, "I105"},
        {"%s%d%.2d", {QStringLiteral("O"), 4, 123}, "O4123"},
        {"We%.2d", {-3}, "We-03"},
        {"X%d.%s", {2, QStringLiteral("text")}, "X2.text"},
        {"100%% %s", {QStringLiteral("ok")}, "100% ok"},
        {"missing %s and %d", {QStringLiteral("one")}, "missing one and 0"},
        {"unknown %x stays", {}, "unknown %x stays"},
        {"trailing %", {}, "trailing %"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatMsg(QString::fromUtf8(c.pattern), c.args), QString::fromUtf8(c.expected)) << c.pattern;
}

} // namespace
