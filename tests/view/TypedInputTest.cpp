/*
 * Types characters one by one into a fresh TypedInput per case and joins the answers it gives with
 * bars.
 */
#include "view/input/TypedInput.h"

#include <QStringList>
#include <gtest/gtest.h>

// In "(a b) c" the bracket protects the first blank. Deleting an open bracket lifts that
// protection, and Return ends an answer even inside one. An opening quote is ended by its partner,
// without a blank.
TEST(TypedInput, BlanksEndAnswersOutsideQuotesAndBrackets)
{
    const std::pair<QString, QString> cases[] = {
        {"a b\t\r", "a|b|"},     {"(a b) c\r", "(a b)|c"},   {"\"my layer\"", "\"my layer"}, {"a(\b b\r", "a|b"},
        {"(a\rb c\r", "(a|b|c"}, {"x\"(\" y\r", "x\"(\"|y"}, {"^J\r\b\bz\r", "|z"},
    };
    for (const auto& [typed, expected] : cases) {
        TypedInput input;
        QStringList answers;
        for (const QChar character : typed)
            if (const auto answer = input.type(character, false))
                answers += *answer;
        EXPECT_EQ(answers.join('|').toStdString(), expected.toStdString());
    }
}
