// The statistics dialog, filled by its caller and shown modally.
#include "forms/TStatDlg.h"

#include "desktop/CoreTypes.h"
#include "forms/DialogLook.h"
#include "forms/FormControls.h"
#include "forms/HelpRequest.h"
#include "support/Grading.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Turns the caller's three counters into lines of text and lets the student ask for a reset. The
// caller fills the dialog with ShowStatistics, runs it, and afterwards reads FResetRequested; the
// counters stay with the caller, who does the actual resetting. The dialog can be filled and shown
// repeatedly, so each filling first clears the lines and the flag left from the previous one.
TStatDlg* StatDlg = nullptr;

namespace
{

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption,
                          QStyle::StandardPixmap picture, int top)
{
    return MakeButton(parent, name, {348, top, 77, 27}, caption,
                      parent->style()->standardIcon(picture));
}

// Labels are sized to their text, as every line changes length.
QLabel* CreateLabel(QWidget* parent, const char* name, int left, int top)
{
    return MakeLabel(parent, name, {left, top, 0, 0});
}

// Labels are sized to their text, as every line changes length. Long
// counts would run under the buttons, so such a line is drawn narrower.
void SetLabelText(QLabel* label, const QString& text, int right)
{
    constexpr int NarrowestStretch = 50;
    QFont font = label->font();
    // Starts from the normal width each time, so a short text is not left narrow after a long one.
    font.setStretch(QFont::Unstretched);
    label->setFont(font);
    label->setText(text);
    label->adjustSize();
    // Goes down in steps of 5 from 95 to 50 and stops at the first width that fits. A text still
    // too long at 50 stays at 50 and runs past the limit.
    for (int stretch = QFont::Unstretched - 5;
         label->x() + label->width() > right && stretch >= NarrowestStretch; stretch -= 5) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
    }
}

} // namespace

TStatDlg::TStatDlg(QWidget* parent) : TStevnaroDialog(parent)
{
    setWindowTitle(QStringLiteral("Statistik"));
    setFixedSize(428, 179);
    ApplyDialogLook(this);

    OKBtn = CreateButton(this, "OKBtn", QStringLiteral("OK"), QStyle::SP_DialogOkButton, 8);
    OKBtn->setDefault(true);
    CancelBtn = CreateButton(this, "CancelBtn", QStringLiteral("Cancel"),
                             QStyle::SP_DialogCancelButton, 40);
    HelpBtn =
        CreateButton(this, "HelpBtn", QStringLiteral("&Help"), QStyle::SP_DialogHelpButton, 72);
    LbNSpor = CreateLabel(this, "LbNSpor", 16, 24);
    LbNRigtig = CreateLabel(this, "LbNRigtig", 16, 72);
    LbKommentar = CreateLabel(this, "LbKommentar", 32, 120);
    LbVurd = CreateLabel(this, "LbVurd", 16, 96);
    BitBtn1 =
        CreateButton(this, "BitBtn1", QStringLiteral("&Nulstil"), QStyle::SP_BrowserReload, 144);
    LbNSvar = CreateLabel(this, "LbNSvar", 16, 48);

    // Where the narrow face is missing, a condensed one keeps the longest
    // comment inside the dialog.
    QFont commentFont;
    commentFont.setFamilies(
        {QStringLiteral("Myriad Roman"), QStringLiteral("DejaVu Sans Condensed")});
    commentFont.setPixelSize(13);
    commentFont.setBold(true);
    LbKommentar->setFont(commentFont);
    QPalette commentPalette = LbKommentar->palette();
    commentPalette.setColor(QPalette::WindowText, QColor(128, 0, 128));
    LbKommentar->setPalette(commentPalette);

    connect(OKBtn, &QPushButton::clicked, this, [this] { End(DialogResult::Ok); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { End(DialogResult::Cancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { RequestHelpTopic(HelpTopic::Statistics); });
    // The flag is set before the dialog ends, so the caller finds it when the modal call returns.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        BitBtn1Click();
        End(DialogResult::Retry);
    });
}

void TStatDlg::ShowStatistics(int Asked, int Answered, int Right)
{
    FResetRequested = false;
    // The lines end short of the buttons.
    const int right = OKBtn->x() - 4;
    // All lines are emptied first, because the early return below fills just the first of them
    // when nothing has been posed.
    SetLabelText(LbNSvar, QString(), right);
    SetLabelText(LbNRigtig, QString(), right);
    SetLabelText(LbKommentar, QString(), right);
    SetLabelText(LbVurd, QString(), right);
    const StatisticsLines lines = StatisticsFor(Asked, Answered, Right);
    SetLabelText(LbNSpor, ToQt(lines.asked), right);
    if (Asked <= 0)
        return;
    // A negative count leaves the answered line empty, while the remaining lines are still filled.
    if (Answered >= 0)
        SetLabelText(LbNSvar, ToQt(lines.answered), right);
    SetLabelText(LbNRigtig, ToQt(lines.right), right);
    SetLabelText(LbKommentar, ToQt(lines.comment), right);
    SetLabelText(LbVurd, ToQt(lines.grade), right);
}

void TStatDlg::BitBtn1Click()
{
    // The zero state first: ShowStatistics clears the flag.
    ShowStatistics(0, 0, 0);
    FResetRequested = true;
}

void TStatDlg::ShowOkButtonAlone()
{
    CancelBtn->hide();
    HelpBtn->hide();
    BitBtn1->hide();
}

void TStatDlg::showEvent(QShowEvent* event)
{
    TStevnaroDialog::showEvent(event);
    // Done at every showing, since a dialog used again may otherwise keep the focus on the button
    // pressed last time.
    OKBtn->setFocus();
}
