// Answer rows made from the input written as CSV: read back by a reader of
// its own, the file has a header and one line of ten fields per row, and
// every text comes back exactly, whatever semicolons, quotes and line
// breaks it holds.
#include "Require.h"
#include "desktop/CoreTypes.h"
#include "history/HistoryCsv.h"

#include <QStringList>

#include <cstdint>

namespace
{
// The input, read piece by piece; zeros once it is used up.
class TReader
{
public:
    TReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    std::uint8_t Byte() { return FNext < FSize ? FData[FNext++] : 0; }

    std::int32_t Int()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | Byte();
        return static_cast<std::int32_t>(value);
    }

    QString Text()
    {
        const std::size_t length = std::min<std::size_t>(Byte() % 24, FSize - FNext);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(FData + FNext),
                                               static_cast<qsizetype>(length));
        FNext += length;
        return text;
    }

    bool AtEnd() const { return FNext >= FSize; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FNext = 0;
};

// Semicolon-separated lines ended by CR LF; a field in double quotes may hold
// anything, a doubled quote standing for one.
QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text.at(i + 1) == QLatin1Char('\n')) {
            fields.append(field);
            field.clear();
            lines.append(fields);
            fields.clear();
            ++i;
        } else {
            field += c;
        }
    }
    Require(!quoted && field.isEmpty() && fields.isEmpty(), "HistoryCsv: ends with a whole line");
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TReader input(data, size);
    std::vector<AnswerRecord> records;
    while (!input.AtEnd() && records.size() < 16) {
        AnswerRecord record;
        record.time = ToCore(QDateTime::fromSecsSinceEpoch(input.Int(), Qt::UTC));
        record.kind = input.Byte() % KindCount;
        record.stepName = ToCore(input.Text());
        record.givenCourse = input.Int();
        record.factorText = ToCore(input.Text());
        // Corrections as the program has them: whole or rounded to hundredths.
        record.correction = input.Int() / 100.0;
        record.rightCourse = input.Int();
        record.answer = input.Int();
        record.right = input.Byte() % 2 == 1;
        record.mode = static_cast<AnswerMode>(input.Byte() % 3);
        records.push_back(record);
    }

    const QByteArray csv = QByteArray::fromStdString(HistoryCsv(records));
    Require(csv.startsWith("\xEF\xBB\xBF"), "HistoryCsv: a byte order mark first");
    const QString text = QString::fromUtf8(csv.mid(3));
    Require(text.toUtf8() == csv.mid(3), "HistoryCsv: valid UTF-8");
    const QList<QStringList> lines = ReadCsv(text);
    Require(lines.size() == qsizetype(records.size()) + 1,
            "HistoryCsv: a header and a line per row");
    for (const QStringList& line : lines)
        Require(line.size() == 10, "HistoryCsv: ten fields on every line");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList& line = lines[qsizetype(i) + 1];
        Require(line[2] == ToQt(records[i].stepName), "HistoryCsv: the step name comes back");
        Require(line[3] == QString::number(records[i].givenCourse), "HistoryCsv: the given course");
        Require(line[4] == ToQt(records[i].factorText), "HistoryCsv: the factor comes back");
        Require(QString(line[5]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() ==
                    records[i].correction,
                "HistoryCsv: the correction with a decimal comma");
        Require(line[8] == (records[i].right ? QStringLiteral("ja") : QStringLiteral("nej")),
                "HistoryCsv: right as ja or nej");
    }
    return 0;
}
