// The exercise-type dialog with its presets and the draw of the next type.
#include "forms/TIndstilDlg.h"

#include "desktop/CoreTypes.h"
#include "forms/DialogLook.h"
#include "forms/FormControls.h"
#include "forms/HelpRequest.h"
#include "support/Colours.h"
#include "support/UTexts.h"
#include "support/ui/UGroupbox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

// Keeps eight ticks, one per exercise type, and turns them into random draws. The box named
// CheckBoxN stands for type N - 1, and that numbering ties together the captions, TypeBoxes and
// PickExerciseType. The presets work through CheckOnly and SetAllChecked, and a box that changes
// raises TicksChanged, so listeners hear of changes by the program as well as clicks. All ticks
// may be off while the dialog is open; pressing OK or drawing a type then ticks all eight. Lists
// built from OwnedCheckBoxes follow creation order, not type order.
TIndstilDlg* IndstilDlg = nullptr;

namespace
{

// Two ticks side by side: everything at once.
void PaintAllGlyph(QPainter& painter, const QColor& color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The second tick is the first moved 7 to the right: x runs from 1.5 to 8 and then from 8.5 to
    // 15, so both fit in the 16-wide icon.
    for (const int left : {0, 7}) {
        const QPointF tick[] = {{left + 1.5, 8.5}, {left + 3.5, 12.0}, {left + 8.0, 4.0}};
        painter.drawPolyline(tick, 3);
    }
}

QIcon AllIcon()
{
    return TwoStateIcon(16, [](QPainter& painter, bool enabled) {
        PaintAllGlyph(painter, ToQt(enabled ? Green : Grey));
    });
}

QCheckBox* MakeCheckBox(QGroupBox* group, const char* name, const QPoint& position,
                        ExerciseType type)
{
    auto* box = new QCheckBox(QString::fromUtf8(TypeCaption(type)), group);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(QRect(position, QSize(161, 17)));
    // Set before the constructor connects toggled, so the starting ticks raise no TicksChanged.
    box->setChecked(true);
    return box;
}

QGroupBox* MakeGroupBox(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(96, 32, 361, 105);
    return group;
}
} // namespace

// Members are initialised in the header's order, whatever order this list has, so GroupBox1 must
// stay declared before the boxes that take it as parent. The left column is created first, which
// gives the child order 1, 3, 5, 7, 2, 4, 6, 8; moving a declaration changes the result of
// TickedInGroupOrder.
TIndstilDlg::TIndstilDlg(QWidget* parent)
    : TStevnaroDialog(parent),
      OKBtn(MakeButton(this, "OKBtn", {468, 48, 77, 27}, QStringLiteral("&OK"),
                       style()->standardIcon(QStyle::SP_DialogOkButton))),
      CancelBtn(MakeButton(this, "CancelBtn", {468, 80, 77, 27}, QStringLiteral("&Annuler"),
                           style()->standardIcon(QStyle::SP_DialogCancelButton))),
      HelpBtn(MakeButton(this, "HelpBtn", {468, 112, 77, 27}, QStringLiteral("&Hjælp"),
                         style()->standardIcon(QStyle::SP_DialogHelpButton))),
      Button1(MakeButton(this, "Button1", {8, 40, 81, 17}, QStringLiteral("&Strøm"))),
      Button2(MakeButton(this, "Button2", {8, 64, 81, 17}, QStringLiteral("&Afdrift"))),
      Button3(MakeButton(this, "Button3", {8, 88, 81, 17}, QStringLiteral("&Misvisning"))),
      Button4(MakeButton(this, "Button4", {8, 112, 81, 17}, QStringLiteral("&Deviation"))),
      Button5(
          MakeButton(this, "Button5", {104, 8, 169, 17}, QStringLiteral("Fra &Søkort til Kompas"))),
      Button6(
          MakeButton(this, "Button6", {280, 8, 169, 17}, QStringLiteral("Fra &Kompas til Søkort"))),
      BitBtn1(MakeButton(this, "BitBtn1", {468, 8, 77, 27}, QStringLiteral("&Alle"), AllIcon())),
      GroupBox1(MakeGroupBox(this)), CheckBox1(MakeCheckBox(GroupBox1, "CheckBox1", {8, 8}, 0)),
      CheckBox3(MakeCheckBox(GroupBox1, "CheckBox3", {8, 32}, 2)),
      CheckBox5(MakeCheckBox(GroupBox1, "CheckBox5", {8, 56}, 4)),
      CheckBox7(MakeCheckBox(GroupBox1, "CheckBox7", {8, 80}, 6)),
      CheckBox2(MakeCheckBox(GroupBox1, "CheckBox2", {184, 8}, 1)),
      CheckBox4(MakeCheckBox(GroupBox1, "CheckBox4", {184, 32}, 3)),
      CheckBox6(MakeCheckBox(GroupBox1, "CheckBox6", {184, 56}, 5)),
      CheckBox8(MakeCheckBox(GroupBox1, "CheckBox8", {184, 80}, 7))
{
    setObjectName(QStringLiteral("IndstilDlg"));
    setWindowTitle(QStringLiteral("Afkryds øvelsestyper der skal stilles"));
    setFixedSize(549, 146);
    setBackgroundRole(QPalette::Button);

    ApplyDialogLook(this);

    OKBtn->setDefault(true);

    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Comes before End, so that a caller that sees Ok finds at least one type ticked.
        OKBtnClick();
        End(DialogResult::Ok);
    });
    connect(CancelBtn, &QPushButton::clicked, this, &TIndstilDlg::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { RequestHelpTopic(HelpTopic::ExerciseTypes); });
    connect(BitBtn1, &QPushButton::clicked, this, &TIndstilDlg::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TIndstilDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TIndstilDlg::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TIndstilDlg::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TIndstilDlg::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TIndstilDlg::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TIndstilDlg::Button6Click);
    for (QCheckBox* box : TypeBoxes())
        connect(box, &QCheckBox::toggled, this, &TIndstilDlg::TicksChanged);
}

std::array<QCheckBox*, ExerciseTypeCount> TIndstilDlg::TypeBoxes() const
{
    // In number order, unlike the creation order, so that the index is the type: CheckBox3 sits at
    // index 2.
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
}

TypeTicks TIndstilDlg::Ticks() const
{
    TypeTicks ticks{};
    const auto boxes = TypeBoxes();
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type)
        ticks[type] = boxes[type]->isChecked();
    return ticks;
}

void TIndstilDlg::SetTicks(const TypeTicks& ticks)
{
    // A box signals just when its tick changes, so listeners may hear TicksChanged several times
    // and see a mix of old and new ticks in between.
    const auto boxes = TypeBoxes();
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type)
        boxes[type]->setChecked(ticks[type]);
}

QList<ExerciseType> TIndstilDlg::TickedInGroupOrder() const
{
    const auto boxes = TypeBoxes();
    QList<ExerciseType> ticked;
    for (const QCheckBox* box : OwnedCheckBoxes()) {
        // The box's position in TypeBoxes is its type: with CheckBox1, CheckBox2 and CheckBox3
        // ticked the result is 0, 2, 1. A check box that TypeBoxes lacks would get the index 8,
        // which is no type.
        if (box->isChecked())
            ticked.append(static_cast<ExerciseType>(std::find(boxes.begin(), boxes.end(), box) -
                                                    boxes.begin()));
    }
    return ticked;
}

QList<QCheckBox*> TIndstilDlg::OwnedCheckBoxes() const
{
    // The search goes down into GroupBox1 and would find a check box anywhere in the dialog, so a
    // new one also counts in AnyChecked and AllChecked.
    return findChildren<QCheckBox*>();
}

void TIndstilDlg::SetAllChecked(bool value)
{
    for (QCheckBox* box : OwnedCheckBoxes())
        box->setChecked(value);
}

bool TIndstilDlg::AnyChecked() const
{
    bool any = false;
    for (const QCheckBox* box : OwnedCheckBoxes())
        any = any || box->isChecked();
    return any;
}

bool TIndstilDlg::AllChecked() const
{
    bool all = true;
    for (const QCheckBox* box : OwnedCheckBoxes())
        all = all && box->isChecked();
    return all;
}

ExerciseType TIndstilDlg::PickExerciseType()
{
    // The draw needs a ticked box. The ticks set here remain afterwards.
    if (!AnyChecked())
        SetAllChecked(true);
    QString name;
    GetRandomCheckBoxInGroup(GroupBox1, name);
    int code = 0;
    // The type comes from the number in the drawn box's name: 3 gives type 2.
    const double number = TextToFloat(ToCore(name), code);
    // The box named CheckBoxN enables type N - 1.
    return static_cast<ExerciseType>(std::llrint(number) - 1);
}

void TIndstilDlg::OKBtnClick()
{
    if (!AnyChecked())
        SetAllChecked(true);
}

void TIndstilDlg::BitBtn1Click()
{
    // Anything short of eight ticks becomes eight; the next press clears them all.
    SetAllChecked(!AllChecked());
}

void TIndstilDlg::CheckOnly(std::initializer_list<QCheckBox*> boxes)
{
    // Clearing first means that from eight ticks a two-box preset raises TicksChanged ten times,
    // eight for clearing and two for setting, and that listeners briefly see no type ticked.
    SetAllChecked(false);
    for (QCheckBox* box : boxes)
        box->setChecked(true);
}

void TIndstilDlg::Button1Click()
{
    // A pair from one row of the group, types 0 and 1; the next three presets take the rows below.
    CheckOnly({CheckBox1, CheckBox2});
}

void TIndstilDlg::Button2Click()
{
    CheckOnly({CheckBox3, CheckBox4});
}

void TIndstilDlg::Button3Click()
{
    CheckOnly({CheckBox5, CheckBox6});
}

void TIndstilDlg::Button4Click()
{
    CheckOnly({CheckBox7, CheckBox8});
}

void TIndstilDlg::Button5Click()
{
    // The left column, types 0, 2, 4 and 6.
    CheckOnly({CheckBox1, CheckBox3, CheckBox5, CheckBox7});
}

void TIndstilDlg::Button6Click()
{
    // The right column, types 1, 3, 5 and 7.
    CheckOnly({CheckBox2, CheckBox4, CheckBox6, CheckBox8});
}

void TIndstilDlg::showEvent(QShowEvent* event)
{
    TStevnaroDialog::showEvent(event);
    // Repeated at each showing, since the focus could otherwise stay on the control used last
    // time.
    OKBtn->setFocus();
}
