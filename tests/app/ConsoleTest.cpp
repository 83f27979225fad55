/*
 * Checks the console as a pane that feeds the drawing, and as a CUserIOConsole that a test makes
 * and asks by itself.
 */
#include "app/console/CUserIOConsole.h"
#include "program/ProgramTest.h"

#include <QTest>
#include <QWidget>

using Console = ProgramTest;

TEST_F(Console, WhatIsTypedInThePaneRunsInTheDrawing)
{
    // The \r stands for Enter and sends the line off. The history keeps the name as typed, while
    // the error gives it in capitals.
    run({"ribbon Affichage > Panneaux > Console",
         [] { QTest::keyClicks(topWindow().findChild<QWidget*>("consolePrompt"), "foo\r"); }});
    EXPECT_TRUE(fieldValue("consoleHistory").endsWith("Command: foo\nUnknown command \"FOO\"."));
}

TEST_F(Console, ACommandStartsOnOneEmptyLine)
{
    run({"ribbon Affichage > Panneaux > Console", "type _LINE", "key Esc", "type _CIRCLE", "key Esc"});
    const QString history = fieldValue("consoleHistory");
    for (const char* name : {"_LINE", "_CIRCLE"})
        EXPECT_TRUE(history.contains(QString("Command: %1\n\nSpecify").arg(name))) << qPrintable(history);
    // Three line feeds in a row would be two empty lines.
    EXPECT_FALSE(history.contains("\n\n\n")) << qPrintable(history);
}

TEST_F(Console, TheDialogAnswersWithoutAViewAndBreaksLongLines)
{
    CUserIOConsole console;
    QString answer;
    // A long text breaks at a space where it can, and a longer word after 128 characters, so the
    // 199 letters b come out as 128 and 71.
    run({[&] { console.putString(QString(100, 'a') + ' ' + QString(199, 'b')); },
         [&] { answer = console.getString("Name?", 0, nullptr); }, "type wall",
         [&] { EXPECT_THROW(console.getString("Again?", 0, nullptr), OdEdCancel); }, "key Esc"});
    EXPECT_EQ(answer, "wall");
    EXPECT_EQ(console.transcript(),
              (QStringList{QString(100, 'a'), QString(128, 'b'), QString(71, 'b'), "Name? wall", "Again? *Cancel*"}));
}
