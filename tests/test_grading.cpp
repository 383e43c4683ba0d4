// The grade and comment for a share of right answers.
#include "helpers/CoreTexts.h"
#include "support/Grading.h"

#include <QTest>

// Checks the grade and comment given for a number of right answers out of those asked. The data
// function lists pairs of counts, placed mostly at both ends of each percentage band, and the test
// compares both texts exactly. Row names give the percentage that the counts work out to.
class TestGrading : public QObject
{
    Q_OBJECT
private slots:
    void gradeFor_data();
    void gradeFor();
};

void TestGrading::gradeFor_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("gradeText");
    QTest::addColumn<QString>("comment");

    const QString c00 = QStringLiteral("Jeg håber ikke jeg kommer ud at sejle med dig!");
    const QString c03 = QStringLiteral("Det er ikke spor godt, der skal vist læses MEGET!");
    const QString c5 = QStringLiteral("Det er ikke godt, du må læse grundigt!");
    const QString c6 = QStringLiteral("Det er ikke særligt godt, du må hellere læse noget mere!");
    const QString c7 = QStringLiteral("Ikke helt godt, men det skal nok komme med lidt arbejde");
    const QString c8 = QStringLiteral("Udemærket, men med arbejde kan det bleve meget bedre!");
    const QString c9 = QStringLiteral("Pænt arbejde, med øvelse kan det dog blive en del bedre!");
    const QString c10 = QStringLiteral("Rigtig godt, med lidt øvelse kan du blive perfekt!");
    const QString c11 =
        QStringLiteral("Heldt vildt godt, en gang til og du kan vise at du er perfekt!");
    const QString c13 = QStringLiteral("Du er den perfekte stevnarist!");

    QTest::addRow("none right") << 5 << 0 << "00" << c00;
    // Halves go to the even neighbour: 0.5 becomes 0 here, while 99.5 further down becomes 100.
    QTest::addRow("0.5 rounds down to 0") << 200 << 1 << "00" << c00;
    QTest::addRow("1") << 100 << 1 << "03" << c03;
    QTest::addRow("10") << 10 << 1 << "03" << c03;
    // 21 of 200 is 10.5. Rounded up it would be 11 and fall in the next band.
    QTest::addRow("10.5 rounds down to 10") << 200 << 21 << "03" << c03;
    QTest::addRow("11") << 100 << 11 << "5" << c5;
    QTest::addRow("12.5 rounds down to 12") << 8 << 1 << "5" << c5;
    QTest::addRow("20") << 5 << 1 << "5" << c5;
    QTest::addRow("21") << 100 << 21 << "6" << c6;
    QTest::addRow("30") << 10 << 3 << "6" << c6;
    QTest::addRow("31") << 100 << 31 << "7" << c7;
    QTest::addRow("33.3") << 3 << 1 << "7" << c7;
    QTest::addRow("40") << 5 << 2 << "7" << c7;
    QTest::addRow("41") << 100 << 41 << "8" << c8;
    QTest::addRow("50") << 2 << 1 << "8" << c8;
    QTest::addRow("60") << 5 << 3 << "8" << c8;
    // 121 of 200 is 60.5 and stays at 60, the top of the band from 41 to 60. Rounding up would
    // give grade 9.
    QTest::addRow("60.5 rounds down to 60") << 200 << 121 << "8" << c8;
    QTest::addRow("61") << 100 << 61 << "9" << c9;
    QTest::addRow("80") << 5 << 4 << "9" << c9;
    QTest::addRow("81") << 100 << 81 << "10" << c10;
    QTest::addRow("90") << 10 << 9 << "10" << c10;
    QTest::addRow("91") << 100 << 91 << "11" << c11;
    QTest::addRow("99") << 100 << 99 << "11" << c11;
    // Plain rounding down would give 99 and grade 11.
    QTest::addRow("99.5 rounds up to 100") << 200 << 199 << "13" << c13;
    QTest::addRow("100") << 10 << 10 << "13" << c13;
    // 3 of 2 is 150 percent, which gets the top grade, just as a negative count gets the lowest.
    QTest::addRow("more right than posed") << 2 << 3 << "13" << c13;
    QTest::addRow("negative right") << 5 << -1 << "00" << c00;
    // With nothing asked there is no share to work out, so both texts are empty.
    QTest::addRow("nothing posed") << 0 << 0 << ""
                                   << "";
}

void TestGrading::gradeFor()
{
    QFETCH(int, asked);
    QFETCH(int, right);
    QFETCH(QString, gradeText);
    QFETCH(QString, comment);

    const Grade grade = GradeFor(asked, right);
    QCOMPARE(AsQString(grade.gradeText), gradeText);
    QCOMPARE(AsQString(grade.comment), comment);
}

QTEST_GUILESS_MAIN(TestGrading)
#include "test_grading.moc"
