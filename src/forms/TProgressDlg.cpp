// The progress window's layout, its figures from the keeper, export and
// deleting.
#include "forms/TProgressDlg.h"

#include "desktop/Clock.h"
#include "desktop/CoreTypes.h"
#include "forms/SaveFileDialog.h"
#include "forms/TProgressPlotView.h"
#include "history/HistoryCsv.h"
#include "history/KindNames.h"
#include "history/PlotGeometry.h"
#include "progress/ProgressKeeper.h"
#include "support/Grading.h"
#include "support/ui/MessageBox.h"
#include "support/ui/UMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace
{
// Shows answer counts per exercise type, a plot of daily shares and a grade line, and can export
// or delete the history behind them. The constructor builds the widgets and one item per table
// cell, then calls Refresh, which rewrites texts in those same items, so the items must exist
// before it runs. Export reads the history from the keeper and leaves the window alone, while
// deleting clears it there and then refreshes. The entries below stand in the order of the header
// labels, and the last one gives the number of columns.
enum Column {
    KindColumn,
    RunAnswered,
    RunRight,
    RunPercent,
    AllAnswered,
    AllRight,
    AllPercent,
    MarksColumn,
    ColumnCount
};

// A type without answers gives an empty text instead of 0 %, which also keeps the division away
// from zero.
QString Percent(const Tally& tally)
{
    if (tally.answered <= 0)
        return QString();
    // Rounds to the nearest whole percent, and a tie goes to the even number in the default
    // rounding mode: 2 of 3 gives 67, 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    const long long percent =
        std::llrintl(static_cast<long double>(tally.right) / tally.answered * 100.0L);
    return QStringLiteral("%1 %").arg(percent);
}

QString Marks(const QList<bool>& marks)
{
    QString text;
    for (bool right : marks)
        text += right ? QChar(0x2713) : QChar(0x2717);
    return text;
}

// Gives a screen reader a count in place of a row of symbols: right, wrong, right becomes "2 af 3
// rigtige". An empty list stays silent instead of being read as 0 of 0.
QString MarksSpoken(const QList<bool>& marks)
{
    if (marks.isEmpty())
        return QString();
    return QStringLiteral("%1 af %2 rigtige").arg(marks.count(true)).arg(marks.size());
}
} // namespace

// The keeper is held by reference and must outlive the dialog. The counters function is called at
// every Refresh, the first time inside this constructor, so what it reads must be ready by then.
TProgressDlg::TProgressDlg(ProgressKeeper& keeper, std::function<std::pair<int, int>()> counters,
                           QWidget* parent)
    : TStevnaroDialog(parent), FKeeper(keeper), FCounters(std::move(counters))
{
    setObjectName(QStringLiteral("ProgressDlg"));
    setWindowTitle(QStringLiteral("Fremgang"));

    LbHukommelse = new QLabel(this);
    LbHukommelse->setObjectName(QStringLiteral("LbHukommelse"));
    LbHukommelse->setWordWrap(true);

    // The row number is the kind number, which lets Refresh address a cell by kind without any
    // lookup.
    TabelTyper = new QTableWidget(KindCount, ColumnCount, this);
    TabelTyper->setObjectName(QStringLiteral("TabelTyper"));
    TabelTyper->setAccessibleName(QStringLiteral("Fremgang pr. opgavetype"));
    TabelTyper->setHorizontalHeaderLabels(
        {QStringLiteral("Opgavetype"), QStringLiteral("Besvaret"), QStringLiteral("Rigtige"),
         QStringLiteral("Andel"), QStringLiteral("Besvaret i alt"), QStringLiteral("Rigtige i alt"),
         QStringLiteral("Andel i alt"), QStringLiteral("Seneste 20")});
    TabelTyper->verticalHeader()->hide();
    TabelTyper->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelTyper->setSelectionMode(QAbstractItemView::NoSelection);
    for (int kind = 0; kind < KindCount; ++kind) {
        for (int column = 0; column < ColumnCount; ++column) {
            // The table returns null for a cell that was never given an item, and Refresh uses the
            // items without testing them.
            auto* item = new QTableWidgetItem();
            if (column != KindColumn && column != MarksColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TabelTyper->setItem(kind, column, item);
        }
        TabelTyper->item(kind, KindColumn)->setText(ToQt(KindName(kind)));
    }
    // A chain counts in steps under "Besvaret", four to a chain.
    TabelTyper->item(ChainStepKind, KindColumn)
        ->setText(ToQt(KindName(ChainStepKind)) + QStringLiteral(" (trin)"));

    Plot1 = new TProgressPlotView(this);
    Plot1->setObjectName(QStringLiteral("Plot1"));
    Plot1->setAccessibleName(QStringLiteral("Andel rigtige pr. dag de sidste 30 dage"));

    LbKarakter = new QLabel(this);
    LbKarakter->setObjectName(QStringLiteral("LbKarakter"));

    BtEksport = new QPushButton(QStringLiteral("&Eksportér..."), this);
    BtEksport->setObjectName(QStringLiteral("BtEksport"));
    BtSlet = new QPushButton(QStringLiteral("&Slet historik..."), this);
    BtSlet->setObjectName(QStringLiteral("BtSlet"));
    BtLuk = new QPushButton(QStringLiteral("&Luk"), this);
    BtLuk->setObjectName(QStringLiteral("BtLuk"));

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(BtEksport);
    buttons->addWidget(BtSlet);
    buttons->addStretch();
    buttons->addWidget(BtLuk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbHukommelse);
    layout->addWidget(TabelTyper, 3);
    layout->addWidget(Plot1, 2);
    layout->addWidget(LbKarakter);
    layout->addLayout(buttons);

    connect(BtEksport, &QPushButton::clicked, this, &TProgressDlg::BtEksportClick);
    connect(BtSlet, &QPushButton::clicked, this, &TProgressDlg::BtSletClick);
    connect(BtLuk, &QPushButton::clicked, this, &QDialog::close);

    // Filled before the columns are measured, so their widths fit the actual figures and not empty
    // cells.
    Refresh();
    TabelTyper->resizeColumnsToContents();
    // Room for the table and a month of days, yet never beyond the screen.
    const QRect available = screen()->availableGeometry();
    // Nine tenths of the free screen is the limit: 800 by 600 free pixels give 720 by 540, while a
    // large screen gives the full 820 by 620.
    resize(std::min(820, available.width() * 9 / 10), std::min(620, available.height() * 9 / 10));
}

// The first matching state decides the text: memory switched off, then a history that cannot be
// stored, then settings that cannot be stored. The sentence about all-time figures appears just in
// the last two cases, where the history itself is kept.
QString TProgressDlg::MemoryText() const
{
    if (!FKeeper.Remembering())
        return QStringLiteral("Tallene gælder kun denne kørsel. Slå »Husk min fremgang« til i "
                              "menuen Træning, så gemmes din fremgang til næste gang.");
    if (!FKeeper.StoreFault().isEmpty())
        return QStringLiteral("Fremgangen gemmes ikke: %1 Tallene gælder kun denne kørsel.")
            .arg(FKeeper.StoreFault());
    const QString allTime = QStringLiteral("Tallene »i alt« tæller alle dine svar.");
    if (!FKeeper.SettingsFault().isEmpty())
        return QStringLiteral("Fremgangen gemmes, men %1 %2").arg(FKeeper.SettingsFault(), allTime);
    return QStringLiteral("Fremgangen gemmes. ") + allTime;
}

void TProgressDlg::Refresh()
{
    // Read first: reading is what may find that the history cannot be kept.
    const auto allTime = FKeeper.AllTimeTotals();
    LbHukommelse->setText(MemoryText());
    const auto run = FKeeper.RunTotals();
    // Without all-time totals the three columns are hidden and their old texts stay in the items;
    // they are written again in the same pass that brings the columns back.
    for (int column : {AllAnswered, AllRight, AllPercent})
        TabelTyper->setColumnHidden(column, !allTime.has_value());
    for (int kind = 0; kind < KindCount; ++kind) {
        TabelTyper->item(kind, RunAnswered)->setText(QString::number(run[kind].answered));
        TabelTyper->item(kind, RunRight)->setText(QString::number(run[kind].right));
        TabelTyper->item(kind, RunPercent)->setText(Percent(run[kind]));
        if (allTime) {
            const Tally& total = (*allTime)[kind];
            TabelTyper->item(kind, AllAnswered)->setText(QString::number(total.answered));
            TabelTyper->item(kind, AllRight)->setText(QString::number(total.right));
            TabelTyper->item(kind, AllPercent)->setText(Percent(total));
        }
        const QList<bool> marks = FKeeper.LastMarks(kind);
        QTableWidgetItem* markItem = TabelTyper->item(kind, MarksColumn);
        markItem->setText(Marks(marks));
        markItem->setData(Qt::AccessibleTextRole, MarksSpoken(marks));
    }
    const QDate today = Now().toLocalTime().date();
    // Today is one of the days plotted, so the first day lies PlotDays - 1 days back; with 30 days
    // that is 29 days before today.
    Plot1->SetShares(today, FKeeper.DailyShares(today.addDays(-(PlotDays - 1))));
    const auto [asked, right] = FCounters();
    LbKarakter->setText(ToQt(SessionGradeLine(asked, right)));
}

void TProgressDlg::BtEksportClick()
{
    const QString suggested =
        QDir::home().filePath(QStringLiteral("stevnaro-historik-%1.csv")
                                  .arg(Now().toLocalTime().date().toString(Qt::ISODate)));
    const QString path = ChooseSaveFile(QStringLiteral("Eksportér historik"), suggested,
                                        QStringLiteral("CSV-filer (*.csv)"));
    if (path.isEmpty())
        return;
    // A device, a pipe or a folder is never replaced by the export, not
    // even when the student confirmed that the name may be overwritten.
    const QFileInfo target(path);
    // A link whose target is missing does not count as existing, so it needs its own test. A link
    // to an ordinary file passes, because isFile follows it.
    if ((target.exists() || target.isSymLink()) && !target.isFile()) {
        ShowMessageBox({QStringLiteral("Fejl"),
                        QStringLiteral("%1 er ikke en almindelig fil. Historikken kan kun "
                                       "eksporteres til en almindelig fil; vælg et andet navn.")
                            .arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Critical, QMessageBox::Ok});
        return;
    }
    // Written beside the target and renamed over it at the end, so a failed
    // export leaves the old file whole and no half-written one.
    const QList<AnswerRecord> history = FKeeper.History();
    const std::string csv = HistoryCsv({history.cbegin(), history.cend()});
    QSaveFile file(path);
    // The tests run from left to right, so a short write stops before commit; the temporary file
    // is then discarded when the QSaveFile goes out of scope.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        ShowError(QStringLiteral("Historikken kan ikke gemmes i %1.")
                      .arg(QDir::toNativeSeparators(path)));
    }
}

void TProgressDlg::BtSletClick()
{
    // "No" is the default button, so a hasty Enter keeps the history.
    const auto answer = ShowMessageBox(
        {QStringLiteral("Fremgang"),
         QStringLiteral("Vil du slette hele historikken? Det kan ikke fortrydes."),
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    if (answer != QMessageBox::Yes)
        return;
    FKeeper.ClearHistory();
    Refresh();
}
