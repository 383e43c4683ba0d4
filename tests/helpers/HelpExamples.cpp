// Reading the help file's examples and deviation tables.
#include "helpers/HelpExamples.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Takes worked examples and deviation tables out of the help's HTML with regular expressions, so
// the page must keep the exact markup that the patterns spell. HelpText supplies the page,
// WorkedExamples cuts it into tables, and ShownAnswers reads the body of one of them, while
// HelpTableRows goes straight from page to numbers. A pattern that finds nothing gives an empty
// list, with no other sign of failure.
QString HelpText()
{
    QFile file(QDir(qEnvironmentVariable("STEVNARO_SOURCE_DIR"))
                   .filePath(QStringLiteral("resources/help/STEVNARO.HLP")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int SignedNumber(QString text)
{
    // The text comes by value because replace changes it in place. "−4" gives -4, and a text that
    // is no number gives 0.
    return text.replace(QChar(0x2212), QLatin1Char('-')).toInt();
}

QList<WorkedExample> WorkedExamples(const QString& html, const QString& tableClass)
{
    // The lazy .*? ends each body at the nearest </table>. Data attributes are found only when
    // they stand after class in the tag, as group 1 begins there.
    const QRegularExpression example(
        QStringLiteral("<table class=\"%1\"([^>]*)>(.*?)</table>").arg(tableClass),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression attribute(QStringLiteral("data-(\\w+)=\"([^\"]*)\""));
    QList<WorkedExample> examples;
    for (const QRegularExpressionMatch& match : example.globalMatch(html)) {
        WorkedExample worked;
        for (const QRegularExpressionMatch& pair : attribute.globalMatch(match.captured(1)))
            worked.data.insert(pair.captured(1), pair.captured(2));
        worked.body = match.captured(2);
        examples.append(worked);
    }
    return examples;
}

QList<int> ShownAnswers(const QString& body)
{
    static const QRegularExpression answer(
        QStringLiteral("<span class=\"answer\">(\\d{3})°</span>"));
    QList<int> shown;
    for (const QRegularExpressionMatch& match : answer.globalMatch(body))
        shown.append(match.captured(1).toInt());
    return shown;
}

QList<HelpTableRow> HelpTableRows(const QString& html, const QString& tableClass)
{
    const QRegularExpression table(
        QStringLiteral("<table class=\"%1\"[^>]*>(.*?)</table>").arg(tableClass),
        QRegularExpression::DotMatchesEverythingOption);
    // A row like 045°, −4°, 041° becomes {45, -4, 41}. A deviation written with a plain hyphen
    // does not match, and its row is left out.
    static const QRegularExpression row(
        QStringLiteral("<td>(\\d{3})°</td><td>([+−]?\\d+)°</td><td>(\\d{3})°</td>"));
    QList<HelpTableRow> rows;
    // Only the first table of the class is read; without one, captured(1) is empty and so is the
    // result.
    for (const QRegularExpressionMatch& match : row.globalMatch(table.match(html).captured(1)))
        rows.append({match.captured(1).toInt(), SignedNumber(match.captured(2)),
                     match.captured(3).toInt()});
    return rows;
}
