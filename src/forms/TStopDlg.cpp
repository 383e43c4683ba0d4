// The stop dialog, shown modally by the main window's close handler.
#include "forms/TStopDlg.h"

#include "desktop/CoreTypes.h"
#include "forms/DialogLook.h"
#include "forms/FormControls.h"
#include "support/Colours.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

// Asks whether to stop and ends with a different result for each button, so the caller can tell
// closing, cancelling and showing statistics apart. The constructor builds the controls and turns
// the statistics button on. Each show then applies that flag, spaces the buttons and moves the
// focus.
TStopDlg* StopDlg = nullptr;

namespace
{

constexpr int GlyphSize = 16;
// Shared by creation and layout, so moving the buttons sideways keeps their row; 76 plus the
// height of 27 ends at 103, inside the dialog's 109.
constexpr int ButtonTop = 76;

// How a glyph is inked: in colour, or as the bare outline of a disabled one.
struct GlyphInk {
    QColor line;
    bool coloured;
};

using GlyphPainter = void (*)(QPainter&, const GlyphInk&);

void SetFill(QPainter& painter, const GlyphInk& ink, const QColor& colour)
{
    // Without a brush only outlines are drawn, so the second pass of a disabled glyph leaves the
    // first visible inside its shapes.
    painter.setBrush(ink.coloured ? QBrush(colour) : QBrush(Qt::NoBrush));
}

// An arrow leading out through an open door.
void PaintExitGlyph(QPainter& painter, const GlyphInk& ink)
{
    painter.setPen(ink.line);
    SetFill(painter, ink, QColor(0, 0, 128));
    // A one-pixel pen draws the right edge at 1 + 8 = 9, the column where the door leaf begins.
    painter.drawRect(1, 1, 8, 13);
    SetFill(painter, ink, QColor(128, 64, 0));
    const QPoint leaf[] = {{9, 1}, {14, 3}, {14, 15}, {9, 14}};
    painter.drawPolygon(leaf, 4);
    SetFill(painter, ink, QColor(0, 255, 0));
    const QPoint arrow[] = {{2, 6}, {4, 6}, {4, 3}, {8, 8}, {4, 13}, {4, 10}, {2, 10}};
    painter.drawPolygon(arrow, 7);
}

// A small bar chart on two axes.
void PaintChartGlyph(QPainter& painter, const GlyphInk& ink)
{
    painter.setPen(ink.line);
    SetFill(painter, ink, QColor(0, 0, 128));
    // Top plus height is 14 for each bar (8 + 6, 3 + 11, 6 + 8), so they all stand on the
    // horizontal axis.
    painter.drawRect(3, 8, 3, 6);
    SetFill(painter, ink, ToQt(Teal));
    painter.drawRect(7, 3, 3, 11);
    SetFill(painter, ink, QColor(128, 0, 128));
    painter.drawRect(11, 6, 3, 8);
    painter.drawLine(1, 1, 1, 14);
    painter.drawLine(1, 14, 15, 14);
}

// The coloured picture and the grey, embossed outline a disabled button shows.
QIcon TwoImageGlyph(GlyphPainter paint)
{
    return TwoStateIcon(GlyphSize, [paint](QPainter& painter, bool enabled) {
        if (enabled) {
            paint(painter, {Qt::black, true});
            return;
        }
        // The white copy goes first, one pixel down and right; the grey one then covers it except
        // for a light edge.
        painter.translate(1, 1);
        paint(painter, {Qt::white, false});
        painter.resetTransform();
        paint(painter, {ToQt(Grey), false});
    });
}

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption,
                          const QIcon& picture, int left, int width)
{
    return MakeButton(parent, name, {left, ButtonTop, width, 27}, caption, picture);
}

} // namespace

TStopDlg::TStopDlg(QWidget* parent) : TStevnaroDialog(parent)
{
    setWindowTitle(QStringLiteral("Stop?"));
    setFixedSize(317, 109);
    ApplyDialogLook(this);

    // The left positions given here last only until the first layout.
    LukBtn =
        CreateButton(this, "LukBtn", QStringLiteral("&Luk"), TwoImageGlyph(PaintExitGlyph), 8, 89);
    CancelBtn = CreateButton(this, "CancelBtn", QStringLiteral("&Annuler"),
                             style()->standardIcon(QStyle::SP_DialogCancelButton), 116, 93);
    EkstraBtn = CreateButton(this, "EkstraBtn", QStringLiteral("&Se statistik"),
                             TwoImageGlyph(PaintChartGlyph), 224, 89);
    EkstraBtn->setDefault(true);
    Label1 = MakeLabel(this, "Label1", {64, 16, 0, 0}, QStringLiteral("Vil du virkelig stoppe ?"));

    connect(LukBtn, &QPushButton::clicked, this, [this] { End(DialogResult::Ok); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { End(DialogResult::Cancel); });
    connect(EkstraBtn, &QPushButton::clicked, this, &TStopDlg::EkstraBtnClick);
    FormCreate();
}

void TStopDlg::EkstraBtnClick()
{
    End(DialogResult::ShowStatistics);
}

void TStopDlg::LayOutButtons(int outerWidth)
{
    const int count = FShowStatsButton ? 3 : 2;
    // Every step uses the width of "Luk", also past the wider "Annuler".
    const int width = LukBtn->width();
    // With 89-wide buttons and an outer width of 323, three leave gaps of (323 - 267) / 4 = 14 and
    // start at 14, 117 and 220; two leave 48 and start at 48 and 185.
    const int gap = (outerWidth - count * width) / (count + 1);
    LukBtn->move(gap, ButtonTop);
    CancelBtn->move(width + 2 * gap, ButtonTop);
    EkstraBtn->move(2 * width + 3 * gap, ButtonTop);
}

void TStopDlg::showEvent(QShowEvent* event)
{
    // Qt also sends this event when a minimised window is restored, so FormShow must bear
    // repeating.
    TStevnaroDialog::showEvent(event);
    FormShow();
}

void TStopDlg::OuterSizeChanged(const QSize& outer)
{
    LayOutButtons(outer.width());
}

void TStopDlg::FormCreate()
{
    FShowStatsButton = true;
}

void TStopDlg::FormShow()
{
    // Visibility and the layout's button count read the same flag, so a change to it takes effect
    // at the next show.
    EkstraBtn->setVisible(FShowStatsButton);
    LayOutButtons(OuterSize().width());
    LukBtn->setFocus();
}
