// Saves a large profile document over and over, with backup, until it is killed: the other
// side of the crash-safety test. Prints the number of each finished save. Usage: save_child FILE
#include "document/OXmlToolsDoc.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_child FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString filler(1 << 20, QLatin1Char('x'));
    for (int round = 1;; ++round) {
        const IToolsDocumentPtr doc = NewProfileDocument();
        const TToolsNode profile = doc->FindNodeOrAddChild(nullptr, QStringLiteral("Profile"));
        doc->SetChildValue(profile, QStringLiteral("Round"), round);
        doc->SetChildValue(profile, QStringLiteral("Title"), filler);
        doc->SetChildValue(profile, QStringLiteral("End"), true);
        doc->SaveToFile(file, true);
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
