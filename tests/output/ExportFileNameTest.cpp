/*
 * Runs ImageExport::WithExtension over a table of typed names: a bare name gains the extension, an
 * ending that matches it in any letter case stays as typed, another ending is replaced, and a dot
 * inside a folder name is not an ending.
 */
#include "output/ImageExport.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportFileNameTest, EndingIsReplacedAddedOrKeptAsTyped)
{
    const struct {
        const char* typed;
        const char* extension;
        const char* written;
    } cases[] = {
        {"/tmp/Plate", ".png", "/tmp/Plate.png"},
        {"/tmp/Plate.PNG", ".png", "/tmp/Plate.PNG"},
        {"/tmp/Plate.Jpg", ".jpg", "/tmp/Plate.Jpg"},
        {"/tmp/kVOR400-P-XXXX.pdf", ".xml", "/tmp/kVOR400-P-XXXX.xml"},
        {"/tmp/Plate.PDF", ".xml", "/tmp/Plate.xml"},
        {"/tmp/v1.2/Plate", ".png", "/tmp/v1.2/Plate.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageExport::WithExtension(QString::fromUtf8(c.typed), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.written))
            << c.typed;
}

} // namespace
