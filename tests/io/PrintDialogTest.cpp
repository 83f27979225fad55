// The printer dialog, which the program shows only when the system has a printer.
#include "io/print/CTsPrintDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(PrintDialog, EveryLabelWithAnAccessKeyLeadsToItsField)
{
    QPrinter printer;
    CTsPrintDialog dialog(printer);
    // A single "&" is an access key, which a label without a field to lead to shows as it stands.
    static const QRegularExpression accessKey("(^|[^&])&[^&]");
    int keys = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!accessKey.match(label->text()).hasMatch())
            continue;
        ++keys;
        EXPECT_TRUE(label->buddy()) << label->text().toStdString();
    }
    EXPECT_EQ(keys, 2);
    const auto* name = dialog.findChild<QComboBox*>("printerName");
    ASSERT_TRUE(name);
    EXPECT_TRUE(std::ranges::any_of(dialog.findChildren<QLabel*>(),
                                    [&](const QLabel* label) { return label->buddy() == name; }));
}
