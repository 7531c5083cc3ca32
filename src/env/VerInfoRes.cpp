/*
 * Serves the program's version record from values compiled into the build, not from the program
 * file. The constructor accepts only the running program's own file, throws ENoVerInfoError for
 * any other, and fixes the flag texts once. Version numbers come from the KVOR_VERSION_* macros
 * through NumbersText; language and code page are constants; the predefined strings come from a
 * fixed switch keyed by TVerInfoType. GetUserDefKeyString maps a name to that switch through
 * kPreDefKeys, whose index doubles as the enum value, and adds BuildDate from KVOR_BUILD_DATE.
 */
#include "env/VerInfoRes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <utility>

namespace {

// Returned by Language(); it is the same identifier kvLocale uses for Polish.
constexpr int kLanguagePolish = 1045;
constexpr int kCodePageUnicode = 1200;

#ifdef Q_OS_WIN
constexpr std::uint32_t kFileOS = 0x40004; // Win32 API on Windows NT
#else
constexpr std::uint32_t kFileOS = 0; // no value of the table names this system
#endif

#ifdef NDEBUG
// With NDEBUG no flag is set, so FileFlags() is empty. Any other build sets only VerFlagDebug, so
// FileFlags() holds that single text.
constexpr std::uint32_t kFileFlags = 0;
#else
constexpr std::uint32_t kFileFlags = VerFlagDebug;
#endif
// Marks all four known flags as valid, so whatever kFileFlags sets passes the mask in
// FileFlagsTexts.
constexpr std::uint32_t kFileFlagsMask = VerFlagDebug | VerFlagPreRelease | VerFlagPrivateBuild | VerFlagSpecialBuild;

QString NumbersText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(KVOR_VERSION_MAJOR)
        .arg(KVOR_VERSION_MINOR)
        .arg(KVOR_VERSION_REVISION)
        .arg(KVOR_VERSION_BUILD);
}

// Lists the predefined string names in TVerInfoType's order. GetUserDefKeyString casts an index
// here straight to the enum, so reordering either list breaks the mapping.
const std::array<const char*, 10> kPreDefKeys{
    "CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments",
};

// Compares canonical paths, so relative names or links to the same file still match. A missing
// file has an empty canonical path; the emptiness check stops two unresolvable paths from counting
// as equal.
bool IsRunningProgram(const QString& aFileName)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !program.isEmpty() && QFileInfo(aFileName).canonicalFilePath() == program;
}

} // namespace

// A flag gives its text only when it is set in both aFlags and aMask. The table's order, not the
// bit values, fixes the order of the result. QT_TRANSLATE_NOOP only marks the texts; translate()
// resolves them in the current language at call time.
QStringList FileFlagsTexts(std::uint32_t aFlags, std::uint32_t aMask)
{
    static const std::array<std::pair<std::uint32_t, const char*>, 4> texts{{
        {VerFlagPreRelease, QT_TRANSLATE_NOOP("VerInfoRes", "Wersja przedpremierowa")},
        {VerFlagPrivateBuild, QT_TRANSLATE_NOOP("VerInfoRes", "Wersja prywatna")},
        {VerFlagSpecialBuild, QT_TRANSLATE_NOOP("VerInfoRes", "Wersja specjalna")},
        {VerFlagDebug, QT_TRANSLATE_NOOP("VerInfoRes", "Wersja testowa")},
    }};
    QStringList result;
    for (const auto& [flag, text] : texts) {
        if (aFlags & aMask & flag)
            result.append(QCoreApplication::translate("VerInfoRes", text));
    }
    return result;
}

// Matches values exactly, so an unlisted combination falls to the unknown-platform text. The same
// happens to 0, the value used off Windows. The text is looked up in the "VerInfoRes" context at
// call time.
QString FileOSText(std::uint32_t aFileOS)
{
    static const std::array<std::pair<std::uint32_t, const char*>, 13> texts{{
        {0x1, "Przeznaczony dla 16-bitowych Windows"},
        {0x2, "Przeznaczony dla 16-bit Protected Mode"},
        {0x3, "Przeznaczony dla 32-bit Protected Mode"},
        {0x4, "Przeznaczony dla 32-bitowych Windows"},
        {0x10000, "Przeznaczony dla MS-DOS"},
        {0x10001, "Aplikacja DOSowa 16-bitowych Windows"},
        {0x10004, "Aplikacja DOSowa Win32 API"},
        {0x20000, "Przeznaczony dla 16-bitowego OS/2"},
        {0x20002, "Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2"},
        {0x30000, "Przeznaczony dla 32-bitowego OS/2"},
        {0x30003, "Przeznaczona dla 32-bit Protected Mode na 32-bitowym OS/2"},
        {0x40000, "Przeznaczony dla Windows NT"},
        {0x40004, "Przeznaczona dla Win32 API w Windows NT"},
    }};
    for (const auto& [value, text] : texts) {
        if (value == aFileOS)
            return QCoreApplication::translate("VerInfoRes", text);
    }
    return QCoreApplication::translate("VerInfoRes", "Nieznana platforma systemowa");
}

// Throws before FFileFlags is filled, so a record exists only for the running program. The flag
// texts are translated once here, so a later language change leaves FileFlags() as it was.
TVerInfoRes::TVerInfoRes(const QString& aFileName) : FFileName(aFileName)
{
    if (!IsRunningProgram(aFileName))
        throw ENoVerInfoError(QCoreApplication::translate("VerInfoRes", "Niedostępna informacja o wersji"));
    FFileFlags = FileFlagsTexts(kFileFlags, kFileFlagsMask);
}

QString TVerInfoRes::FileVersion() const
{
    return NumbersText();
}

QString TVerInfoRes::ProductVersion() const
{
    return NumbersText();
}

QString TVerInfoRes::FileOS() const
{
    return FileOSText(kFileOS);
}

int TVerInfoRes::Language() const
{
    return kLanguagePolish;
}

int TVerInfoRes::CodePage() const
{
    return kCodePageUnicode;
}

// The numbers are compiled in, so this fills every output and returns true in every case.
bool TVerInfoRes::GetAppVersion(int& aMajorVer, int& aMinorVer, int& aRevision, int& aBuild) const
{
    aMajorVer = KVOR_VERSION_MAJOR;
    aMinorVer = KVOR_VERSION_MINOR;
    aRevision = KVOR_VERSION_REVISION;
    aBuild = KVOR_VERSION_BUILD;
    return true;
}

QString TVerInfoRes::GetPreDefKeyString(TVerInfoType aVerKind) const
{
    switch (aVerKind) {
    case TVerInfoType::viCompanyName:
        return QStringLiteral("Kolvex");
    case TVerInfoType::viFileDescription:
        return QStringLiteral("kVOR Tools Vemra - Generator wersji");
    case TVerInfoType::viFileVersion:
    case TVerInfoType::viProductVersion:
        return NumbersText();
    case TVerInfoType::viInternalName:
        return QStringLiteral("Vemra");
    case TVerInfoType::viOriginalFilename:
        return QFileInfo(FFileName).fileName();
    case TVerInfoType::viProductName:
        return QStringLiteral("kVOR Tools Vemra");
    case TVerInfoType::viLegalCopyright:
    case TVerInfoType::viLegalTrademarks:
    case TVerInfoType::viComments:
        break;
    }
    return QString();
}

// Tries BuildDate first, then each predefined name, all without regard to case. For example,
// "productversion" matches index 8, viProductVersion, and gives the version numbers. A name that
// matches nothing gives an empty string.
QString TVerInfoRes::GetUserDefKeyString(const QString& aKey) const
{
    if (aKey.compare(QLatin1String("BuildDate"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(KVOR_BUILD_DATE);
    for (std::size_t i = 0; i < kPreDefKeys.size(); ++i) {
        if (aKey.compare(QLatin1String(kPreDefKeys[i]), Qt::CaseInsensitive) == 0)
            return GetPreDefKeyString(static_cast<TVerInfoType>(i));
    }
    return QString();
}
