// The core's UTF-8 texts as QString, so a test table's text column compares
// with them and a failure message shows both.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

inline QString AsQString(const std::string& text)
{
    return QString::fromStdString(text);
}

inline QStringList AsQStringList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.append(AsQString(text));
    return list;
}
