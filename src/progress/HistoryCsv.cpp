// Writes the answer rows as semicolon-separated text with quoted fields
// where needed.
#include "progress/HistoryCsv.h"

#include "progress/KindNames.h"

#include <QStringList>

namespace
{
QString Field(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Shortest exact form, with a comma: 7, 19,47, -3,5.
QString DecimalComma(double value)
{
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

QByteArray HistoryCsv(const QList<AnswerRecord>& records)
{
    QByteArray csv("\xEF\xBB\xBF");
    const auto line = [&csv](const QStringList& fields) {
        csv += fields.join(QLatin1Char(';')).toUtf8();
        csv += "\r\n";
    };
    line({QStringLiteral("Tidspunkt"), QStringLiteral("Opgavetype"), QStringLiteral("Trin"),
          QStringLiteral("Givet kurs"), QStringLiteral("Faktor"), QStringLiteral("Rettelse"),
          QStringLiteral("Rigtig kurs"), QStringLiteral("Svar"), QStringLiteral("Rigtigt"),
          QStringLiteral("Måde")});
    for (const AnswerRecord& record : records) {
        line({record.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
              Field(KindName(record.kind)), Field(record.stepName),
              QString::number(record.givenCourse), Field(record.factorText),
              DecimalComma(record.correction), QString::number(record.rightCourse),
              QString::number(record.answer),
              record.right ? QStringLiteral("ja") : QStringLiteral("nej"), ModeName(record.mode)});
    }
    return csv;
}
