// Every text family the core writes, over many seeds, byte for byte as the
// catalogue in tests/fixtures holds it: the texts as they were before the
// core left Qt, with the chain's marking and wording changes that came
// before the move. A failure names the record and shows both lines.
#include "tools/TextCatalogue.h"

#include <QTest>

#include <fstream>
#include <sstream>

class TestTextCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void familyUnchanged_data();
    void familyUnchanged();
};

void TestTextCatalogue::familyUnchanged_data()
{
    QTest::addColumn<int>("family");
    for (std::size_t i = 0; i < TextFamilies().size(); ++i)
        QTest::newRow(TextFamilies()[i].name.c_str()) << static_cast<int>(i);
}

void TestTextCatalogue::familyUnchanged()
{
    QFETCH(int, family);
    const TextFamily& texts = TextFamilies()[static_cast<std::size_t>(family)];
    const std::string path = std::string(TEXT_CATALOGUE_DIR) + "/" + texts.name + ".txt";
    std::ifstream expected(path, std::ios::binary);
    QVERIFY2(expected.is_open(), ("no catalogue at " + path).c_str());

    std::ostringstream written;
    texts.write(written);
    std::istringstream actual(written.str());

    std::string wanted;
    std::string got;
    std::string record = "(before the first record)";
    long lines = 0;
    while (true) {
        const bool haveWanted = static_cast<bool>(std::getline(expected, wanted));
        const bool haveGot = static_cast<bool>(std::getline(actual, got));
        if (!haveWanted && !haveGot)
            break;
        ++lines;
        if (haveWanted && IsRecordHeader(wanted))
            record = wanted;
        if (haveWanted != haveGot || wanted != got) {
            const std::string message =
                texts.name + ".txt line " + std::to_string(lines) + " in " + record +
                "\n   expected: " + (haveWanted ? wanted : "(end of file)") +
                "\n   actual:   " + (haveGot ? got : "(end of file)");
            QFAIL(message.c_str());
        }
    }
    QVERIFY2(lines > 0, "the catalogue is empty");
}

QTEST_APPLESS_MAIN(TestTextCatalogue)
#include "test_textcatalogue.moc"
