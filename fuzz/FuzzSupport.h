#pragma once

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

// What the harnesses share: the offscreen GUI application that text layout needs, and the
// command-line tool run in-process with its output thrown away.
namespace FuzzSupport {

inline void StartGuiApplication(int* aArgc, char*** aArgv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(*aArgc, *aArgv);
}

int RunCli(const QStringList& aArgs);

} // namespace FuzzSupport
