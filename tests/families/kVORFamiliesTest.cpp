/*
 * These tests pin how TkVORFamilies dispatches on the exact, case-sensitive family name and how
 * TkVORModules loads SVG templates. Version validation, instance creation and version
 * reconstruction each go by that name. A name with the wrong case or with no known family either
 * passes unjudged or comes back unchanged. Template loading is checked against a direct parse of
 * the same resource: every load must match it, and a failed load must leave the document empty.
 */
#include "families/kVORFamilies.h"
#include "model/Errors.h"
#include "SvgDocument.h"
#include "SvgError.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Returns the message of the EkVORError that CreateInstance throws, or an empty string when
// creation succeeds, so tests can compare error texts directly.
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
    // An empty symbol fails with one message, and it also clears the family that still held
    // "stale".
    EXPECT_FALSE(TkVORFamilies::ValidateVersion(QString(), &errors, family, style));
    EXPECT_EQ(errors.Texts(), QStringList{QStringLiteral("Łańcuch symbolu wersji jest pusty!")});
    EXPECT_TRUE(family.isEmpty());

    errors.Clear();
    // A symbol with no known family prefix is accepted without a message, and the family becomes
    // the whole string.
    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("abc"), &errors, family, style));
    EXPECT_EQ(family, QStringLiteral("abc"));
    EXPECT_TRUE(errors.IsEmpty());

    // A full kVOR400 symbol sets both the family and the style; here the style is 1.
    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"), &errors, family, style));
    EXPECT_EQ(family, QStringLiteral("kVOR400"));
    EXPECT_EQ(style, 1);

    // The family prefix is case-sensitive: KVOR400 names no family and is not judged.
    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("KVOR400-Q"), nullptr, family, style));
    // The same short symbol with the correct case is judged and rejected, and a null error list is
    // accepted.
    EXPECT_FALSE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR400-Q"), nullptr, family, style));
}

TEST(kVORFamilies, CreateInstanceByExactName)
{
    const auto modern = TkVORFamilies::CreateInstance(QStringLiteral("kVOR400"), 0);
    EXPECT_EQ(modern->kVORFamily(), QStringLiteral("kVOR400"));
    EXPECT_EQ(modern->StyleVersion(), 0);
    EXPECT_EQ(TkVORFamilies::CreateInstance(QStringLiteral("kVOR400"), 1)->StyleVersion(), 1);

    // Available answers true for "KVOR300" while CreateInstance rejects the same name; the test
    // pins both outcomes.
    EXPECT_TRUE(TkVORFamilies::Available(QStringLiteral("KVOR300")));
    EXPECT_EQ(CreateError(QStringLiteral("KVOR300")), QStringLiteral("Nieznany typ kVOR (KVOR300)"));
    EXPECT_EQ(CreateError(QStringLiteral("abc")), QStringLiteral("Nieznany typ kVOR (abc)"));
    EXPECT_EQ(CreateError(QStringLiteral("kvor400")), QStringLiteral("Nieznany typ kVOR (kvor400)"));
}

TEST(kVORFamilies, ReconstructRoutesToTheNamedFamily)
{
    // A known family completes a short symbol; an unknown family or a wrongly cased one returns
    // the symbol unchanged.
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("kVOR400"), QStringLiteral("kVOR400-P-XXXX")),
              QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"));
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("kVOR999"), QStringLiteral("kVOR999-P")),
              QStringLiteral("kVOR999-P"));
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("KVOR400"), QStringLiteral("kVOR400-P-XXXX")),
              QStringLiteral("kVOR400-P-XXXX"));
}

// Templates are parsed once and copied for every drawing: each copy is the template as parsing
// it gives it, also after an earlier copy was changed, and a name without a template still fails.
TEST(kVORFamilies, EveryTemplateLoadsAsParsedAgainAndAgain)
{
    int templates = 0;
    // Walks every .svg file in the resource tree, subfolders included; completeBaseName drops only
    // the last suffix.
    for (QDirIterator it(QStringLiteral(":/templates"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        SCOPED_TRACE(name.toStdString());
        kvor::svg::SvgDocument parsed;
        parsed.loadFromResource(name);
        const QByteArray expected = parsed.toSvgText();

        SvgDocument first;
        TkVORModules::SVGLoadResConnectors(first, name);
        EXPECT_EQ(first.toSvgText(), expected);
        // Changing the first copy must not reach the second, so loads never share a tree with the
        // cached template.
        first.rootElement()->setAttribute(QStringLiteral("id"), QStringLiteral("changed"));
        first.rootElement()->clearChildren();
        SvgDocument second;
        // The upper-cased name still finds the template, so the lookup ignores case.
        TkVORModules::SVGLoadResConnectors(second, name.toUpper());
        EXPECT_EQ(second.toSvgText(), expected);
        ++templates;
    }
    // Guards against an empty resource tree, which would let the loop pass without checking
    // anything.
    EXPECT_GE(templates, 10);

    SvgDocument missing;
    // A good template is loaded first, so the next check shows that the failed load clears a
    // document that already held one.
    TkVORModules::SVGLoadResConnectors(missing, QStringLiteral("kVOR400_Connectors"));
    EXPECT_THROW(TkVORModules::SVGLoadResConnectors(missing, QStringLiteral("no such template")), kvor::svg::SvgError);
    EXPECT_EQ(missing.rootElement(), nullptr);
}

} // namespace
