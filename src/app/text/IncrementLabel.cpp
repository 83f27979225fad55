#include "app/text/IncrementLabel.h"

QString IncrementLabel(QString label)
{
    if (label.isEmpty())
        return "1";

    for (auto character = label.rbegin(); character != label.rend(); ++character) {
        switch (character->unicode()) {
        case '9':
            *character = '0';
            break;
        case 'Z':
            *character = 'A';
            break;
        case 'z':
            *character = 'a';
            break;
        case ' ':
            break;
        default:
            ++character->unicode();
            return label;
        }
    }

    const QChar first = label.at(0);
    return first == ' ' ? label : label.prepend(first == '0' ? QChar('1') : first);
}
