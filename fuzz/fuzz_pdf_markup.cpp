// libFuzzer harness: any text as the mark-up of the PDF composer's texts: split into tokens,
// tags and entities, then printed, wrapped and measured on a PDF page as a title or comment
// is. Must never crash or hang, and the tokens must put the text together again.
#include "FuzzSupport.h"

#include "output/PdfFormatDocument.h"
#include "output/PdfMarkup.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::StartGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList tokens = PdfMarkup::SplitMarkup(text);
    if (tokens.join(QString()) != text)
        __builtin_trap();
    for (const QString& token : tokens) {
        PdfMarkup::TagOf(token);
        PdfMarkup::DecodeEntities(token);
    }
    PdfMarkup::SplitMarkup(text, {QStringLiteral("<b>"), QStringLiteral("<br>")});

    TPdfFormatDocumentGDI pdf(100, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    pdf.AddPage();
    pdf.PrintLine(text);
    pdf.Print(text, 40.0);
    pdf.Finish();
    return 0;
}
