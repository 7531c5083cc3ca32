#include "families/kVORFamilies.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

QString CreateError(const QString& aFamily)
{
    try {
        TkVORFamilies::CreateInstance(aFamily, 0);
    } catch (const EkVORError& error) {
        return error.Message();
    }
    return {};
}

TEST(kVORFamilies, ValidateDispatchesByTheExactFamilyName)
{
    TStrings errors;
    QString family = QStringLiteral("stale");
    int style = -1;
    EXPECT_FALSE(TkVORFamilies::ValidateVersion(QString(), &errors, family, style));
    EXPECT_EQ(errors.Texts(), QStringList{QStringLiteral("Łańcuch symbolu wersji jest pusty!")});
    EXPECT_TRUE(family.isEmpty());

    errors.Clear();
    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("abc"), &errors, family, style));
    EXPECT_EQ(family, QStringLiteral("abc"));
    EXPECT_TRUE(errors.IsEmpty());

    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"), &errors, family, style));
    EXPECT_EQ(family, QStringLiteral("kVOR400"));
    EXPECT_EQ(style, 1);

    // The family prefix is case-sensitive: KVOR400 names no family and is not judged.
    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("KVOR400-Q"), nullptr, family, style));
    EXPECT_FALSE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR400-Q"), nullptr, family, style));
}

TEST(kVORFamilies, CreateInstanceByExactName)
{
    const auto modern = TkVORFamilies::CreateInstance(QStringLiteral("kVOR400"), 0);
    EXPECT_EQ(modern->kVORFamily(), QStringLiteral("kVOR400"));
    EXPECT_EQ(modern->StyleVersion(), 0);
    EXPECT_EQ(TkVORFamilies::CreateInstance(QStringLiteral("kVOR400"), 1)->StyleVersion(), 1);

    EXPECT_TRUE(TkVORFamilies::Available(QStringLiteral("KVOR300")));
    EXPECT_EQ(CreateError(QStringLiteral("KVOR300")), QStringLiteral("Nieznany typ kVOR (KVOR300)"));
    EXPECT_EQ(CreateError(QStringLiteral("abc")), QStringLiteral("Nieznany typ kVOR (abc)"));
    EXPECT_EQ(CreateError(QStringLiteral("kvor400")), QStringLiteral("Nieznany typ kVOR (kvor400)"));
}

TEST(kVORFamilies, ReconstructRoutesToTheNamedFamily)
{
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("kVOR400"), QStringLiteral("kVOR400-P-XXXX")),
              QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"));
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("kVOR999"), QStringLiteral("kVOR999-P")),
              QStringLiteral("kVOR999-P"));
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("KVOR400"), QStringLiteral("kVOR400-P-XXXX")),
              QStringLiteral("kVOR400-P-XXXX"));
}

} // namespace
