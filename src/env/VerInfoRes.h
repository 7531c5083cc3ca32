#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

// The program's version record. Its numbers and strings are compiled in from the build (there
// is no version resource in the program file on every platform); only the running program's
// own file has one.

// The version record cannot be had.
class EVerInfoError : public std::runtime_error {
public:
    explicit EVerInfoError(const QString& aMessage) : std::runtime_error(aMessage.toStdString()), FMessage(aMessage) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// The file has no version record.
class ENoVerInfoError : public EVerInfoError {
public:
    using EVerInfoError::EVerInfoError;
};

// The predefined version strings, in their standard order.
enum class TVerInfoType {
    viCompanyName,
    viFileDescription,
    viFileVersion,
    viInternalName,
    viLegalCopyright,
    viLegalTrademarks,
    viOriginalFilename,
    viProductName,
    viProductVersion,
    viComments,
};

// Flag bits of a version record.
enum TVerFileFlag : std::uint32_t {
    VerFlagDebug = 0x01,
    VerFlagPreRelease = 0x02,
    VerFlagPrivateBuild = 0x08,
    VerFlagSpecialBuild = 0x20,
};

// Texts of the flags set in aFlags and marked valid in aMask: pre-release, private build,
// special build, debug, in this order.
QStringList FileFlagsTexts(std::uint32_t aFlags, std::uint32_t aMask);

// The text of an operating-system value of a version record.
QString FileOSText(std::uint32_t aFileOS);

class TVerInfoRes {
public:
    // The record of the file aFileName; raises ENoVerInfoError unless it is the running program.
    explicit TVerInfoRes(const QString& aFileName);

    QString FileVersion() const;
    QString ProductVersion() const;
    const QStringList& FileFlags() const { return FFileFlags; }
    QString FileOS() const;
    int Language() const;
    int CodePage() const;

    // Major, minor, revision and build of the file version.
    bool GetAppVersion(int& aMajorVer, int& aMinorVer, int& aRevision, int& aBuild) const;
    QString GetPreDefKeyString(TVerInfoType aVerKind) const;
    // Any version string by name (such as "BuildDate"); empty when absent.
    QString GetUserDefKeyString(const QString& aKey) const;

private:
    QStringList FFileFlags;
    QString FFileName;
};
