#pragma once

#include <QStringList>

namespace Cli {

// The language of one run's output: Polish, built in, unless "--lang en" asks for the English
// module beside the program (the editor's, vemra.ENU.qm). Takes the option out of the
// arguments; the texts, Qt's own and the language written into document headers turn back to
// Polish when the run ends.
class TRunLanguage {
public:
    explicit TRunLanguage(QStringList& aArgs);
    ~TRunLanguage();
    TRunLanguage(const TRunLanguage&) = delete;
    TRunLanguage& operator=(const TRunLanguage&) = delete;

private:
    bool FEnglish = false;
};

} // namespace Cli
