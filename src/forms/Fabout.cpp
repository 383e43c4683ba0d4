// The About box, built in code at its design positions.
#include "forms/Fabout.h"

#include "desktop/CoreTypes.h"
#include "forms/FormControls.h"
#include "forms/FormFonts.h"
#include "support/Colours.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

// Builds the About box at fixed pixel positions: a framed panel with the picture and the texts,
// and the OK button below it. The constructor makes everything once, and showEvent then only moves
// the focus. This pointer starts null, which Created takes as the sign to make the dialog;
// DestroyForms deletes it and sets it back to null.
TAboutBox* AboutBox = nullptr;

namespace
{

const QString ProgramPicture = QStringLiteral(":/about/stevnaro-icon.png");

// Sizes are in pixels, not points, so the texts keep their proportion to the fixed geometry
// whatever the font DPI.
QFont MakeFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Changes one role on a copy of the widget's palette and sets it back, leaving the other roles
// alone. With no colour group given, the colour holds for the disabled state too.
void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : TStevnaroDialog(parent)
{
    // The picture's resource lives in a static library, which the linker
    // would otherwise leave out.
    Q_INIT_RESOURCE(about);
    setWindowTitle(QStringLiteral("Om Stevnaro"));
    // Replaces the whole set of flags, so the title bar asks for a system menu and a close button
    // but none to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The panel runs from 8 to 337, which leaves the same 8-pixel margin on both sides of the 345.
    setFixedSize(345, 254);
    // Button face as the form colour; a Button background role instead would
    // turn every label's text into button text.
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, formPalette.color(QPalette::Button));
    setPalette(formPalette);
    setFont(FormFont(QStringLiteral("System"), 13));

    // Lowered outside, raised inside: the etched look of the panel.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 329, 201);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);

    const QFont boldSmall = MakeFont(QStringLiteral("MS Sans Serif"), 11, true);

    OKButton = MakeButton(this, "OKButton", {127, 218, 77, 27}, QStringLiteral("OK"),
                          style()->standardIcon(QStyle::SP_DialogOkButton));
    OKButton->setFont(boldSmall);
    SetTextColor(OKButton, QPalette::ButtonText, Qt::black);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { End(DialogResult::Ok); });

    // The 80 x 60 picture is stretched to the control.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap(ProgramPicture));

    ProductName = new QLabel(QStringLiteral("Stevnaro"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setFont(MakeFont(QStringLiteral("Arial"), 24, true));
    SetTextColor(ProductName, QPalette::WindowText, ToQt(Teal));
    ProductName->move(88, 16);
    // Measured after the font is set; a size taken earlier would fit the inherited 13-pixel font
    // and cut off the 24-pixel name.
    ProductName->adjustSize();

    Version =
        MakeLabel(Panel1, "Version", {88, 48, 0, 0}, QStringLiteral("Version " STEVNARO_VERSION));
    Version->setFont(boldSmall);
    SetTextColor(Version, QPalette::WindowText, Qt::black);
    // MakeLabel has already sized the label, but in the inherited font, so it is measured again in
    // its own.
    Version->adjustSize();

    // Unlike the other labels, the copyright line keeps its design size.
    Copyright = new QLabel(QStringLiteral("Copyright © 2026 Stevnaro-udviklerne"), Panel1);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setGeometry(8, 80, 313, 16);

    Comments = new QLabel(QStringLiteral("Stevnaro er freeware: du må frit bruge det og give det "
                                         "videre. Verdenskort: NASA Visible Earth. "),
                          Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setTextFormat(Qt::PlainText);
    Comments->setWordWrap(true);
    Comments->setFont(boldSmall);
    SetTextColor(Comments, QPalette::WindowText, QColor(128, 0, 128));
    Comments->setGeometry(8, 152, 309, 39);

    // The zero width and height make MakeLabel fit the label to its text, whatever the length of
    // the address.
    Label1 = MakeLabel(Panel1, "Label1", {8, 112, 0, 0},
                       HomePageLine(QStringLiteral(STEVNARO_HOMEPAGE)));
    Label2 = MakeLabel(Panel1, "Label2", {8, 128, 0, 0}, EmailLine(QStringLiteral(STEVNARO_EMAIL)));
}

QString HomePageLine(const QString& address)
{
    return address.isEmpty() ? QString() : QStringLiteral("Hjemmeside: ") + address;
}

QString EmailLine(const QString& address)
{
    // The run of spaces shows in full only because MakeLabel sets plain text; rich text would
    // collapse it to one.
    return address.isEmpty() ? QString()
                             : QStringLiteral("E-mail:") + QString(11, QLatin1Char(' ')) + address;
}

// Runs at each showing, since Created hands back the same dialog, so OK has the focus every time
// and not just the first.
void TAboutBox::showEvent(QShowEvent* event)
{
    TStevnaroDialog::showEvent(event);
    OKButton->setFocus();
}
