// The main window's controls and menu, and its handlers: posing,
// answering, the verdict, the sketch panel and the commands.
#include "forms/TStevnaroForm.h"

#include "desktop/CoreTypes.h"
#include "desktop/PainterCanvas.h"
#include "desktop/RawImage.h"
#include "exercise/CourseInput.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"
#include "exercise/Explanation.h"
#include "exercise/HelpTopics.h"
#include "exercise/StudentAnswer.h"
#include "forms/Accessibility.h"
#include "forms/Dialogs.h"
#include "forms/Fabout.h"
#include "forms/FormControls.h"
#include "forms/FormFonts.h"
#include "forms/HelpIcon.h"
#include "forms/HelpRequest.h"
#include "forms/ProgressControl.h"
#include "forms/TBevel.h"
#include "forms/TChainForm.h"
#include "forms/TIndstilDlg.h"
#include "forms/TMapLabel.h"
#include "forms/TOwnTaskForm.h"
#include "forms/TPaintBox.h"
#include "forms/TStatDlg.h"
#include "forms/TStopDlg.h"
#include "forms/TSwingingForm.h"
#include "forms/TVerdictLabel.h"
#include "forms/VerdictSound.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/Ugraph.h"
#include "sound/MediaPlayer.h"
#include "support/Colours.h"
#include "support/Random.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

// Runs the training round in the main window: an exercise is posed, answered by button, key or
// typed course, then judged, explained and sketched. The different ways of answering meet in
// Answer, which passes the result to FProgress for keeping and to FSession for counting. FExercise
// holds the exercise on screen, and whether it has been answered is read from BtMinus: hidden by
// its own flag means answered. PoseExercise shows that button again and Answer hides it, so
// whatever depends on this state must run on the right side of those calls.
QString SoundFolderRight;
QString SoundFolderWrong;
TStevnaroForm* StevnaroForm = nullptr;

namespace
{
constexpr int DesignWidth = 1036;
constexpr int DesignHeight = 358;
// With the sketch panel open the window needs 603 + 200 + 208 + 32 = 1043 pixels, so on a screen
// narrower than this limit FormCreate shrinks the map.
constexpr int NarrowScreenLimit = 1050;

const QString RightSoundMask = QStringLiteral("j*.wav");
const QString WrongSoundMask = QStringLiteral("n*.wav");

// A screen reader hears the verdict and the explanation through their
// names. A new name announces itself; the same verdict twice in a row must
// be announced twice, so then the event is ours.
void SetAccessibleText(QWidget* widget, const QString& text)
{
    if (widget->accessibleName() != text) {
        widget->setAccessibleName(text);
        return;
    }
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QAction* MakeAction(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction* MakeSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// The "&Tilpas" tick: green, with a grey copy for the disabled look.
QIcon TickIcon()
{
    return TwoStateIcon(18, [](QPainter& painter, bool enabled) {
        const QColor colour = ToQt(enabled ? Green : Grey);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 14), QPoint(15, 4)}));
    });
}
} // namespace

// FormCreate comes last, because it moves the controls and writes the first exercise into them. An
// invalid rectangle means that the primary screen is used.
TStevnaroForm::TStevnaroForm(const QRect& screen, QWidget* parent) : QMainWindow(parent)
{
    // The pictures live in a static library, which the linker would leave out.
    Q_INIT_RESOURCE(pictures);
    setObjectName(QStringLiteral("StevnaroForm"));
    setWindowTitle(QStringLiteral("Stevnaro"));
    setFont(FormFont(QStringLiteral("System"), 13));
    resize(DesignWidth, DesignHeight);
    move(0, 54);

    CreateMenu();
    CreateControls();
    FormCreate(screen.isValid() ? screen : QGuiApplication::primaryScreen()->geometry());
}

TStevnaroForm::~TStevnaroForm() = default;

void TStevnaroForm::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* program = bar->addMenu(QStringLiteral("&Program"));
    Filer1 = program->menuAction();
    Filer1->setObjectName(QStringLiteral("Filer1"));
    Ny1 = MakeAction(program, "Ny1", QStringLiteral("&Ny"));
    Statistik1 = MakeAction(program, "Statistik1", QStringLiteral("&Statistik"));
    N1 = MakeSeparator(program, "N1");
    Luk1 = MakeAction(program, "Luk1", QStringLiteral("E&xit"));
    Luk1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* settings = bar->addMenu(QStringLiteral("&Indstillinger"));
    Indstillinger1 = settings->menuAction();
    Indstillinger1->setObjectName(QStringLiteral("Indstillinger1"));
    Lyd1 = MakeAction(settings, "Lyd1", QStringLiteral("&Lyd"));
    Lyd1->setCheckable(true);
    Lyd1->setChecked(true);
    Skitse1 = MakeAction(settings, "Skitse1", QStringLiteral("Vis &skitse"));
    Skitse1->setCheckable(true);
    N3 = MakeSeparator(settings, "N3");
    Opgavetyper1 = MakeAction(settings, "Opgavetyper1", QStringLiteral("Tilpas &opgavetyper"));

    // Everything the program adds beyond its first design lives here.
    FTrainingMenu = bar->addMenu(QStringLiteral("T&ræning"));
    Traening1 = FTrainingMenu->menuAction();
    Traening1->setObjectName(QStringLiteral("Traening1"));
    SkrivSelv1 = MakeAction(FTrainingMenu, "SkrivSelv1", QStringLiteral("&Skriv selv kursen"));
    SkrivSelv1->setCheckable(true);
    SkrivSelv1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // No handler is connected. Answer reads the mark when an answer arrives, so a change takes
    // effect from the next answer on.
    ProevIgen1 = MakeAction(FTrainingMenu, "ProevIgen1", QStringLiteral("&Prøv igen"));
    ProevIgen1->setCheckable(true);
    HeleKaeden1 = MakeAction(FTrainingMenu, "HeleKaeden1", QStringLiteral("Hele &kæden..."));
    HeleKaeden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    EgenOpgave1 = MakeAction(FTrainingMenu, "EgenOpgave1", QStringLiteral("&Egen opgave..."));
    Omsvajning1 = MakeAction(FTrainingMenu, "Omsvajning1", QStringLiteral("&Omsvajning..."));
    // Made before CreateControls has run, so at this point the window has no CheckBox1 yet, and
    // the methods that read or follow the switches cannot be used from the constructor of this
    // object.
    FProgress = new TProgressControl(this, *this, FTrainingMenu);

    FHelpMenu = bar->addMenu(QStringLiteral("&Hjælp"));
    Hjlp1 = FHelpMenu->menuAction();
    Hjlp1->setObjectName(QStringLiteral("Hjlp1"));
    Indhold1 = MakeAction(FHelpMenu, "Indhold1", QStringLiteral("&Indhold"));
    Hjlp2 = MakeAction(FHelpMenu, "Hjlp2", QStringLiteral("&Brug af programmet"));
    N2 = MakeSeparator(FHelpMenu, "N2");
    OmStevnaro1 = MakeAction(FHelpMenu, "OmStevnaro1", QStringLiteral("&Om Stevnaro"));
    // F1 on a highlighted item asks for that item's help topic.
    FHelpMenu->installEventFilter(this);

    // Checkable actions reverse their own marks: "&Lyd" needs nothing more.
    connect(Ny1, &QAction::triggered, this, &TStevnaroForm::BtNyClick);
    connect(Statistik1, &QAction::triggered, this, &TStevnaroForm::Statistik1Click);
    connect(Luk1, &QAction::triggered, this, &TStevnaroForm::Luk1Click);
    connect(Skitse1, &QAction::triggered, this, &TStevnaroForm::Skitse1Click);
    connect(Opgavetyper1, &QAction::triggered, this, &TStevnaroForm::BtIndstilClick);
    connect(Indhold1, &QAction::triggered, this, &TStevnaroForm::Indhold1Click);
    connect(Hjlp2, &QAction::triggered, this, &TStevnaroForm::Hjlp2Click);
    connect(OmStevnaro1, &QAction::triggered, this, &TStevnaroForm::OmStevnaro1Click);
    connect(SkrivSelv1, &QAction::triggered, this, &TStevnaroForm::SkrivSelv1Click);
    connect(HeleKaeden1, &QAction::triggered, this, &TStevnaroForm::HeleKaeden1Click);
    connect(EgenOpgave1, &QAction::triggered, this, &TStevnaroForm::EgenOpgave1Click);
    connect(Omsvajning1, &QAction::triggered, this, &TStevnaroForm::Omsvajning1Click);
}

void TStevnaroForm::CreateControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    // Among siblings a widget made later lies above the earlier ones. The order black area, map,
    // verdict, panels is therefore also the stacking order, and moving a block of this method
    // changes what covers what.
    Shape1 = new QWidget(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(8, 0, 601, 305);
    Shape1->setAutoFillBackground(true);
    QPalette black = Shape1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Shape1->setPalette(black);

    Image1 = new TMapLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 0, 603, 307);
    Image1->setPixmap(QPixmap::fromImage(LoadRawImage(QStringLiteral(":/pictures/worldmap.raw"))));
    Image1->setAccessibleName(QStringLiteral("Verdenskort"));

    Label3 = new TVerdictLabel(client);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(8, 64, 444, 160);
    QFont verdictFont(QStringLiteral("Tahoma"));
    verdictFont.setBold(true);
    verdictFont.setPixelSize(133);
    Label3->setFont(verdictFont);
    Label3->setAutoFillBackground(true);
    QPalette verdictColours = Label3->palette();
    verdictColours.setColor(QPalette::Window, Qt::black);
    verdictColours.setColor(QPalette::WindowText, ToQt(Green));
    Label3->setPalette(verdictColours);
    Label3->hide();

    MediaPlayer1 = new TMediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));

    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(624, 0, 200, 300);
    // Opaque, as the panels lie above the picture area and its verdict.
    Panel1->setAutoFillBackground(true);

    Label1 = MakeLabel(Panel1, "Label1", QRect(0, 0, 147, 16),
                       QStringLiteral("Vælg rigtig rettelse for:"));
    Label1->adjustSize();
    LbOpgave = MakeLabel(Panel1, "LbOpgave", QRect(0, 22, 97, 24));
    QFont taskFont(QStringLiteral("MS Sans Serif"));
    taskFont.setBold(true);
    taskFont.setPixelSize(19);
    LbOpgave->setFont(taskFont);
    QPalette aqua = LbOpgave->palette();
    aqua.setColor(QPalette::WindowText, ToQt(Aqua));
    LbOpgave->setPalette(aqua);
    LbGivet = MakeLabel(Panel1, "LbGivet", QRect(0, 48, 50, 16));
    LbGivetValue = MakeLabel(Panel1, "LbGivetValue", QRect(110, 48, 86, 16));
    LbSatning = MakeLabel(Panel1, "LbSatning", QRect(0, 64, 65, 16));
    LbStromValue = MakeLabel(Panel1, "LbStromValue", QRect(110, 64, 90, 16));
    Label2 = MakeLabel(Panel1, "Label2", QRect(4, 80, 196, 16), QString(49, QLatin1Char('-')));
    // Read aloud it is 49 times "minus".
    HideFromScreenReaders(Label2);
    // Holds both answer buttons so that typing mode can hide them as a pair. Hiding the parent
    // leaves the isHidden flag of each button as it was, and that flag is what tells an answered
    // exercise from an open one.
    FAnswerButtons = new QWidget(Panel1);
    FAnswerButtons->setObjectName(QStringLiteral("AnswerButtons"));
    FAnswerButtons->setGeometry(111, 96, 89, 57);
    BtMinus = MakeButton(FAnswerButtons, "BtMinus", QRect(0, 0, 89, 25), QString());
    LbRigtig = MakeLabel(Panel1, "LbRigtig", QRect(0, 112, 54, 16));
    LbRigtigValue = MakeLabel(Panel1, "LbRigtigValue", QRect(110, 112, 90, 16));
    BtPlus = MakeButton(FAnswerButtons, "BtPlus", QRect(0, 32, 89, 25), QString());
    LbSvarBesked = MakeLabel(Panel1, "LbSvarBesked", QRect(0, 136, 200, 52));
    LbSvarBesked->setWordWrap(true);
    LbSvarBesked->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbSvarBesked->hide();

    CheckBox1 = new QCheckBox(QStringLiteral("Vis skitse"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(0, 192, 97, 17);

    Bevel1 = new TBevel(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 208, 200, 9);

    BtIndstil = MakeButton(Panel1, "BtIndstil", QRect(0, 224, 89, 33), QStringLiteral("&Tilpas"));
    BtIndstil->setIcon(TickIcon());
    BtIndstil->setIconSize(QSize(18, 18));
    BtIndstil->setDefault(true);
    BtNy = MakeButton(Panel1, "BtNy", QRect(111, 224, 89, 33), QStringLiteral("&Ny"));
    BitBtn1 = MakeButton(Panel1, "BitBtn1", QRect(111, 264, 89, 33), QStringLiteral("&Hjælp"));
    // Alt+H belongs to the help menu; the button keeps its underline only.
    BitBtn1->setShortcut(QKeySequence());
    SetHelpIconAfterFirstPaint(*BitBtn1);

    Panel2 = new QWidget(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(824, 0, 208, 300);
    Panel2->setAutoFillBackground(true);
    Panel2->hide();
    PaintBox1 = new TPaintBox(Panel2);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 0, 200, 200);
    QPalette sketchColours = PaintBox1->palette();
    sketchColours.setColor(QPalette::Window, ToQt(SketchBackground));
    PaintBox1->setPalette(sketchColours);
    // The sketch is drawn from FExercise as it stands when the paint comes, so code that changes
    // the exercise has to ask for a repaint.
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    Bevel2 = new TBevel(Panel2);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(0, 208, 209, 9);
    // Set off from "&Ny" and "&Hjælp" beside it by the style's spacing.
    int gap =
        style()->combinedLayoutSpacing(QSizePolicy::PushButton, QSizePolicy::Label, Qt::Horizontal);
    // A style may answer with a negative number when it has no spacing for this pair of controls;
    // its general horizontal spacing is used then.
    if (gap < 0)
        gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    LbForklaring = MakeLabel(Panel2, "LbForklaring", QRect(gap, 220, 208 - gap, 80));
    LbForklaring->setWordWrap(true);
    LbForklaring->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FAnnouncer = new TAnnouncer(client);

    // The sketch panel reaches the bottom of the window, so the explanation's
    // last line is not cut off below the panel's designed 300 pixels.
    client->installEventFilter(this);

    // Each call places the second control right after the first, so the calls form one chain.
    // EdSvar later puts the typed field into it between BtPlus and CheckBox1.
    setTabOrder(BtNy, BtMinus);
    setTabOrder(BtMinus, BtPlus);
    setTabOrder(BtPlus, CheckBox1);
    setTabOrder(CheckBox1, BitBtn1);
    setTabOrder(BitBtn1, BtIndstil);
    // "&Ny" has tab order 0, so the window opens with the focus on it.
    BtNy->setFocus();

    BtMinus->setAccessibleName(QStringLiteral("Minus"));
    BtPlus->setAccessibleName(QStringLiteral("Plus"));
    Label3->setAccessibleDescription(QStringLiteral("Bedømmelse"));
    LbForklaring->setAccessibleDescription(QStringLiteral("Forklaring"));

    connect(BtMinus, &QPushButton::clicked, this, &TStevnaroForm::BtMinusClick);
    connect(BtPlus, &QPushButton::clicked, this, &TStevnaroForm::BtPlusClick);
    connect(BtNy, &QPushButton::clicked, this, &TStevnaroForm::BtNyClick);
    // Only user clicks: the menu command sets the box itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &TStevnaroForm::CheckBox1Click);
    connect(BtIndstil, &QPushButton::clicked, this, &TStevnaroForm::BtIndstilClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TStevnaroForm::BitBtn1Click);
}

void TStevnaroForm::FormCreate(const QRect& screen)
{
    // The map takes what the other parts leave. A 1024-pixel screen gives a map of 576, and the
    // wide window is then 576 + 200 + 208 + 32 = 1016 pixels, which still fits.
    if (screen.width() < NarrowScreenLimit) {
        Image1->resize(screen.width() - 448, Image1->height());
        QFont verdictFont = Label3->font();
        // Scales the verdict with the map and replaces the pixel size with a point size: a map of
        // 576 gives 88.6, rounded to 89 points.
        verdictFont.setPointSize(
            static_cast<int>(std::lrint(static_cast<long double>(Image1->width()) / 6.5L)));
        Label3->setFont(verdictFont);
    }
    // The panels follow the map's real width: with 603 pixels Panel1 goes to 619 and Panel2 to
    // 819. This must come after the map has been narrowed.
    Panel1->move(Image1->width() + 16, Panel1->y());
    Panel2->move(Panel1->x() + 200, Panel2->y());
    resize(NarrowWidth(), height());
    Shape1->resize(Image1->width(), Shape1->height());

    Image1->show();
    Label3->hide();

    Randomize();
    // The first type is drawn directly from all types, whereas NewExercise asks FProgress for one.
    FExercise.FExerciseType = static_cast<ExerciseType>(Random(ExerciseTypeCount));
    GenerateExercise(FExercise);
    ShowExercise();

    FSession.Start();

    // Start narrow at the left edge where the wide window is centred, so
    // the sketch panel later widens it into the centred position.
    resize(WideWidth(), height());
    CenterFormOnScreen(this, screen.size());
    // A resize keeps the top-left corner. On a 1920-pixel screen without a window frame the left
    // edge is 960 - 521 = 439, and it stays there when the width falls from 1043 to 835.
    resize(NarrowWidth(), height());
}

int TStevnaroForm::NarrowWidth() const
{
    return Image1->width() + Panel1->width() + 32;
}

int TStevnaroForm::WideWidth() const
{
    return Image1->width() + Panel1->width() + Panel2->width() + 32;
}

// Writes FExercise into the labels and the names for screen readers. It ends by calling
// FSession.Pose, so it is no plain redraw and belongs to the posing of an exercise, once for each.
void TStevnaroForm::ShowExercise()
{
    const ExerciseTexts coreTexts = TextsFor(FExercise);
    const struct {
        QString task, givenName, factor, rightName, plusCaption, minusCaption, rightValue;
    } texts{ToQt(coreTexts.task),      ToQt(coreTexts.givenName),   ToQt(coreTexts.factor),
            ToQt(coreTexts.rightName), ToQt(coreTexts.plusCaption), ToQt(coreTexts.minusCaption),
            ToQt(coreTexts.rightValue)};
    SetCaption(LbOpgave, texts.task);
    SetCaption(LbGivet, texts.givenName);
    SetCaption(LbRigtig, texts.rightName);
    SetCaption(LbSatning, texts.factor);
    SetCaption(LbGivetValue, QString::number(FExercise.FGivenCourse));
    SetCaption(LbStromValue, QString::number(FExercise.FCorrection));
    BtPlus->setText(texts.plusCaption);
    BtMinus->setText(texts.minusCaption);
    // The right value is already filled in while the exercise is open and merely hidden; Answer
    // has only to show the label.
    SetCaption(LbRigtigValue, texts.rightValue);
    LbRigtigValue->hide();

    LbOpgave->setAccessibleName(texts.task);
    // The value label holds a bare number, so its spoken name is joined with the name of the
    // course it belongs to.
    LbGivetValue->setAccessibleName(texts.givenName + QLatin1Char(' ') + LbGivetValue->text());
    LbStromValue->setAccessibleName(texts.factor + QLatin1Char(' ') + LbStromValue->text());
    BtPlus->setAccessibleDescription(texts.rightName + QLatin1Char(' ') + texts.plusCaption);
    BtMinus->setAccessibleDescription(texts.rightName + QLatin1Char(' ') + texts.minusCaption);
    LbRigtigValue->setAccessibleName(texts.rightName + QLatin1Char(' ') + texts.rightValue);
    LbForklaring->clear();
    SetAccessibleText(LbForklaring, QString());

    PaintBox1->repaint();
    FSession.Pose();
}

// The exercise is built in a local state, so FExercise and the screen keep the old one until
// PoseExercise takes over the finished result.
void TStevnaroForm::NewExercise()
{
    ExerciseState exercise;
    exercise.FExerciseType = FProgress->PickExerciseType();
    GenerateExercise(exercise);
    PoseExercise(exercise);
}

void TStevnaroForm::PoseExercise(const ExerciseState& exercise)
{
    // Marks the exercise as open. It has to happen before ShowExercise, whose repaint would
    // otherwise find the button hidden and draw the answer to the new exercise.
    BtMinus->show();
    BtPlus->show();
    LbRigtigValue->hide();
    // Answer opens the panel for the explanation even when the box is not ticked; in that case it
    // is closed again here.
    if (!CheckBox1->isChecked())
        HideSketchPanel();
    Image1->show();
    Label3->hide();
    Shape1->hide();

    FExercise = exercise;
    // The student may leave an exercise in the middle of a second try, and the next answer must
    // then count as a first one.
    FRetrying = false;
    ShowExercise();
    PaintBox1->repaint();
    // The field is not cleared here, since it may not have been made yet or typing may be off.
    // ShowAnswerSlot clears it the next time the field is used.
    FAnswerFieldOutdated = true;
    LbSvarBesked->clear();
    ShowAnswerSlot();
    FProgress->RefreshWindow();
}

void TStevnaroForm::BtNyClick()
{
    NewExercise();
}

void TStevnaroForm::BtMinusClick()
{
    Answer(ButtonAnswer(FExercise, true));
}

void TStevnaroForm::BtPlusClick()
{
    Answer(ButtonAnswer(FExercise, false));
}

// A text that is not a course leaves the exercise open and the typed text in place. Nothing is
// recorded or counted, so a slip of the keyboard costs no answer.
void TStevnaroForm::EdSvarEnter()
{
    const std::optional<int> course = TypedCourse(EdSvar());
    if (!course) {
        LbSvarBesked->setText(ToQt(CourseInputMessage()));
        FAnnouncer->Announce(ToQt(CourseInputMessage()));
        return;
    }
    Answer(JudgeAnswer(FExercise, *course, AnswerMode::Typed));
}

// Takes an answer from a button or from the field through to the finished screen. A wrong first
// answer may branch off to OfferSecondTry, which leaves the exercise open; otherwise the exercise
// is closed here.
void TStevnaroForm::Answer(const StudentAnswer& answer)
{
    // Only the first answer to an exercise is kept and counted; a second
    // try is marked and explained all the same.
    const bool secondTry = FRetrying;
    // Cleared before the branches, so a second try ends the exercise whether it is right or wrong.
    // OfferSecondTry sets the flag again when it is needed.
    FRetrying = false;
    // Kept before anything is shown, so an answer on screen is on disk.
    if (!secondTry)
        FProgress->RecordAnswer(FExercise, answer.course, answer.right, answer.mode);
    // Four conditions must hold together: first answer, wrong, typed, and the menu mark set. A
    // button press gets no second try, as just the other button would be left.
    if (!secondTry && !answer.right && answer.mode == AnswerMode::Typed &&
        ProevIgen1->isChecked()) {
        OfferSecondTry(answer);
        return;
    }
    // From here on the exercise counts as answered. The repaint further down relies on this to add
    // the answer to the sketch.
    BtMinus->hide();
    BtPlus->hide();
    LbRigtigValue->show();
    if (answer.right) {
        ShowCorrect();
    } else {
        ShowWrong();
    }
    ShowExplanation(answer);
    // Comes after the verdict and the explanation, because the spoken sentence is put together
    // from the texts they have just set.
    FAnnouncer->Announce(Label3->text() + QLatin1Char(' ') + LbForklaring->accessibleName());
    if (!CheckBox1->isChecked())
        ShowSketchPanel();
    PaintBox1->repaint();
    // On a second try the first answer has already been counted as wrong by OfferSecondTry. A
    // wrong answer followed by a right one thus shows the verdict for right but stays one wrong
    // answer in the session.
    if (!secondTry)
        FSession.Answer(answer.right);
    LbSvarBesked->clear();
    ShowAnswerSlot();
    FProgress->RefreshWindow();
    FProgress->ReportFault();
}

// Marks the answer as wrong without closing the exercise: the answer buttons are not hidden and
// the right value stays out of sight, so the sketch shows no answer either.
void TStevnaroForm::OfferSecondTry(const StudentAnswer& answer)
{
    FRetrying = true;
    // Counted now, because Answer skips the counting when the second try comes in.
    FSession.Answer(false);
    ShowWrong();
    // The mistake is named, the right course not yet.
    QStringList lines{ToQt(AnsweredLine(answer))};
    const RecognizedMistake mistake = TypedAnswerMistake(answer);
    if (mistake.kind != Mistake::None)
        lines << QString::fromStdString(mistake.message);
    lines << QStringLiteral("Prøv igen: skriv kursen en gang til. Kun dit første svar tæller.");
    LbForklaring->setText(lines.join(QLatin1Char('\n')));
    SetAccessibleText(LbForklaring, lines.join(QLatin1Char(' ')));
    FAnnouncer->Announce(Label3->text() + QLatin1Char(' ') + LbForklaring->accessibleName());
    // An empty field with the focus lets the student type the new course at once.
    EdSvar().clear();
    EdSvar().setFocus();
    FProgress->RefreshWindow();
    FProgress->ReportFault();
}

// Used both when a second try is offered and in the final explanation, so the same wrong course is
// explained with the same words in both places.
RecognizedMistake TStevnaroForm::TypedAnswerMistake(const StudentAnswer& answer) const
{
    return RecognizeMistake(TypedAnswerFacts(FExercise.FExerciseType, TextsFor(FExercise).givenName,
                                             FExercise.FGivenCourse, FExercise.FRightCourse),
                            answer.course);
}

// Makes the field at the first call and hands out the same one afterwards. A student who uses the
// buttons has no field at all, so code that merely wants to look at it must test FEdSvar and not
// call this.
QLineEdit& TStevnaroForm::EdSvar()
{
    if (FEdSvar != nullptr)
        return *FEdSvar;
    // On the row of the course asked for, whose name labels it.
    FEdSvar = new QLineEdit(Panel1);
    FEdSvar->setObjectName(QStringLiteral("EdSvar"));
    FEdSvar->setGeometry(110, 109, 90, 22);
    FEdSvar->hide();
    // Among the panel's controls where it was designed, for drawing and
    // for the accessibility tree alike.
    FEdSvar->stackUnder(LbSvarBesked);
    LbRigtig->setBuddy(FEdSvar);
    setTabOrder(BtPlus, FEdSvar);
    setTabOrder(FEdSvar, CheckBox1);
    FEdSvar->setAccessibleName(QStringLiteral("Dit svar"));
    // Enter in the field answers; it must not go on to the default button "&Tilpas".
    FEdSvar->installEventFilter(this);
    // A new field is empty, so there is nothing left from an earlier exercise to clear.
    FAnswerFieldOutdated = false;
    return *FEdSvar;
}

// Brings the answer area in line with two facts: whether the course is typed and whether the
// exercise is still open. It is called after a change to either, and it may be called again
// without harm to what is typed.
void TStevnaroForm::ShowAnswerSlot()
{
    const bool typed = SkrivSelv1->isChecked();
    // Asks for the button's own flag. Its visibility would not do, because in typing mode the
    // parent is hidden even while the exercise is open.
    const bool posed = !BtMinus->isHidden();
    FAnswerButtons->setVisible(!typed);
    LbSvarBesked->setVisible(typed && posed);
    if (!typed) {
        if (FEdSvar != nullptr)
            FEdSvar->hide();
        return;
    }
    QLineEdit& field = EdSvar();
    // Cleared once for each new exercise. Switching typing off and on again during the same
    // exercise therefore keeps the digits already entered.
    if (FAnswerFieldOutdated) {
        field.clear();
        FAnswerFieldOutdated = false;
    }
    field.setAccessibleDescription(LbRigtig->text());
    field.setVisible(posed);
    // Digits and Enter alone drill: the field while posed, then "&Ny" for the next Enter.
    if (posed)
        field.setFocus();
    else
        BtNy->setFocus();
}

void TStevnaroForm::SkrivSelv1Click()
{
    ShowAnswerSlot();
}

// Puts the verdict in place of the map. The label is sized after its text is set and before it is
// centred, since the centring uses the label's width and height.
void TStevnaroForm::ShowVerdict(const QString& text, const QColor& colour)
{
    LoadVerdictFont();
    Image1->hide();
    Shape1->show();
    Label3->show();
    QPalette colours = Label3->palette();
    colours.setColor(QPalette::WindowText, colour);
    Label3->setPalette(colours);
    Label3->setText(text);
    Label3->adjustSize();
    SetAccessibleText(Label3, text);
    CenterInShape(Shape1, Label3);
}

void TStevnaroForm::ShowCorrect()
{
    ShowVerdict(QString::fromStdString(VerdictText(true)), ToQt(Green));
    PlayVerdictSound(Lyd1, SoundFolderRight, RightSoundMask, *MediaPlayer1);
}

void TStevnaroForm::ShowWrong()
{
    ShowVerdict(QString::fromStdString(VerdictText(false)), ToQt(Red));
    PlayVerdictSound(Lyd1, SoundFolderWrong, WrongSoundMask, *MediaPlayer1);
}

void TStevnaroForm::ShowExplanation(const StudentAnswer& answer)
{
    // The same lines are joined twice below: with line breaks for the eye and with spaces for the
    // screen reader. Answer afterwards reads the spoken form back from the label.
    QStringList lines{ToQt(AnsweredLine(answer))};
    // A typed answer can show which slip it came from; a button only which side.
    if (answer.mode == AnswerMode::Typed) {
        const RecognizedMistake mistake = TypedAnswerMistake(answer);
        if (mistake.kind != Mistake::None)
            lines << QString::fromStdString(mistake.message);
    }
    lines += ToQt(ExplanationFor(FExercise));
    LbForklaring->setText(lines.join(QLatin1Char('\n')));
    SetAccessibleText(LbForklaring, lines.join(QLatin1Char(' ')));
}

void TStevnaroForm::ShowSketchPanel()
{
    resize(WideWidth(), height());
    Panel2->show();
    PaintBox1->repaint();
}

void TStevnaroForm::HideSketchPanel()
{
    resize(NarrowWidth(), height());
    Panel2->hide();
}

// Runs for every paint of the box, including those the system asks for. The answer is added just
// when the exercise is closed, so covering and uncovering the window cannot give it away.
void TStevnaroForm::PaintBox1Paint(QPainter& painter)
{
    TPainterCanvas canvas(painter, PaintBox1->palette().color(QPalette::WindowText));
    DrawSketch(canvas);
    if (BtMinus->isHidden())
        DrawAnswer(canvas);
}

// The leading :: picks the free function. Without it the name lookup would stop at this method,
// which takes no exercise.
void TStevnaroForm::DrawSketch(TCanvas& canvas)
{
    ::DrawSketch(canvas, FExercise);
}

void TStevnaroForm::DrawAnswer(TCanvas& canvas)
{
    ::DrawAnswer(canvas, FExercise);
}

void TStevnaroForm::CheckBox1Click()
{
    if (CheckBox1->isChecked())
        ShowSketchPanel();
    else
        HideSketchPanel();
    // Setting the mark from code does not send triggered, so Skitse1Click is not called back and
    // the two switches cannot chase each other.
    Skitse1->setChecked(CheckBox1->isChecked());
}

void TStevnaroForm::Skitse1Click()
{
    // The action has already flipped its own mark; the box follows it.
    CheckBox1->setChecked(!CheckBox1->isChecked());
    // A change made by code does not send clicked, so the handler is called by hand to open or
    // close the panel.
    CheckBox1Click();
}

void TStevnaroForm::BtIndstilClick()
{
    // Any ending other than OK leaves the exercise on screen as it is.
    if (Created(IndstilDlg).Run() != DialogResult::Ok)
        return;
    PoseForChosenTypes();
}

void TStevnaroForm::PoseForChosenTypes()
{
    // The session is told whether the exercise being dropped was answered. This must come before
    // NewExercise, which shows the buttons again and so wipes out the answer to that question.
    FSession.TypesChosen(BtMinus->isHidden());
    NewExercise();
}

void TStevnaroForm::Luk1Click()
{
    close();
}

void TStevnaroForm::OmStevnaro1Click()
{
    Created(AboutBox).exec();
}

void TStevnaroForm::Hjlp2Click()
{
    RequestHelpTopic(HelpTopic::UsingTheProgram);
}

void TStevnaroForm::Indhold1Click()
{
    RequestHelpContents();
}

// A type whose topic number is 0 leads to the help contents; the others lead to their own topic.
void TStevnaroForm::BitBtn1Click()
{
    const int topic = HelpTopicOf(FExercise.FExerciseType);
    if (topic == 0)
        RequestHelpContents();
    else
        RequestHelpTopic(topic);
}

// Chooses the topic by the control in use: the type settings, the exercise itself, or the general
// page. The null test matters while the typed field has not been made, as no focus and no field
// would otherwise compare equal and open the exercise topic.
void TStevnaroForm::HelpForFocus()
{
    const QWidget* focused = focusWidget();
    if (focused == BtIndstil)
        RequestHelpTopic(HelpTopic::ExerciseTypes);
    else if (focused == BtMinus || focused == BtPlus || (focused != nullptr && focused == FEdSvar))
        BitBtn1Click();
    else
        RequestHelpTopic(HelpTopic::UsingTheProgram);
}

void TStevnaroForm::Statistik1Click()
{
    TStatDlg& statistics = Created(StatDlg);
    statistics.ShowStatistics(FSession.Asked(), FSession.Answered(), FSession.Correct());
    statistics.exec();
    // Read after the modal showing has ended. The session also learns whether the exercise on
    // screen has been answered, since that exercise stays there after the reset.
    if (statistics.FResetRequested)
        FSession.Reset(BtMinus->isHidden());
}

void TStevnaroForm::HeleKaeden1Click()
{
    // The window is made at the first request and kept, so the signal is connected once;
    // connecting at each opening would record the same chain several times.
    if (!FChainForm) {
        FChainForm = new TChainForm(this);
        connect(FChainForm, &TChainForm::ChainChecked, FProgress, &TProgressControl::RecordChain);
    }
    FChainForm->ShowInFront();
}

WindowSwitches TStevnaroForm::Switches() const
{
    return {Lyd1->isChecked(), CheckBox1->isChecked(), SkrivSelv1->isChecked()};
}

// Puts saved or chosen switches into effect. Setting a mark from code does not run the handlers
// for clicks, so those for the sketch and for typing are called here. Sound needs no handler,
// because its mark is read when a verdict is played.
void TStevnaroForm::SetSwitches(const WindowSwitches& switches)
{
    Lyd1->setChecked(switches.sound);
    // The comparison spares an unchanged switch its handler, which would resize the window.
    if (CheckBox1->isChecked() != switches.sketch) {
        CheckBox1->setChecked(switches.sketch);
        CheckBox1Click();
    }
    if (SkrivSelv1->isChecked() != switches.typed) {
        SkrivSelv1->setChecked(switches.typed);
        SkrivSelv1Click();
    }
}

// Listens to toggled, which also fires when code changes a mark, so the callback runs during
// SetSwitches too. FProgress is the context object, and the connections end when it is destroyed.
void TStevnaroForm::FollowSwitches(const std::function<void()>& changed)
{
    connect(Lyd1, &QAction::toggled, FProgress, changed);
    connect(CheckBox1, &QCheckBox::toggled, FProgress, changed);
    connect(SkrivSelv1, &QAction::toggled, FProgress, changed);
}

TypeTicks TStevnaroForm::TickedTypes() const
{
    return Created(IndstilDlg).Ticks();
}

void TStevnaroForm::SetTickedTypes(const TypeTicks& ticks)
{
    Created(IndstilDlg).SetTicks(ticks);
}

void TStevnaroForm::FollowTickedTypes(const std::function<void()>& changed)
{
    connect(&Created(IndstilDlg), &TIndstilDlg::TicksChanged, FProgress, changed);
}

// When no type is ticked, they are all ticked before drawing. This changes the dialog itself, so
// the ticks are there when it is next opened.
QList<ExerciseType> TStevnaroForm::TypesToDraw()
{
    TIndstilDlg& dialog = Created(IndstilDlg);
    if (!dialog.AnyChecked())
        dialog.SetAllChecked(true);
    return dialog.TickedInGroupOrder();
}

ExerciseType TStevnaroForm::DrawEvenly()
{
    return Created(IndstilDlg).PickExerciseType();
}

std::pair<int, int> TStevnaroForm::Counters() const
{
    return {FSession.Asked(), FSession.Correct()};
}

void TStevnaroForm::EgenOpgave1Click()
{
    if (!FOwnTaskForm)
        FOwnTaskForm = new TOwnTaskForm(this);
    FOwnTaskForm->ShowInFront();
}

void TStevnaroForm::Omsvajning1Click()
{
    if (!FSwingingForm)
        FSwingingForm = new TSwingingForm(this);
    FSwingingForm->ShowInFront();
}

void TStevnaroForm::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

// Asks before the program ends. Cancel keeps the window open, while asking for the statistics is
// taken as a decision to stop: they are shown once and the program then ends, however that dialog
// is closed.
void TStevnaroForm::FormClose(QCloseEvent* event)
{
    TStopDlg& stop = Created(StopDlg);
    stop.FShowStatsButton = true;
    DialogResult result = stop.Run();
    if (result == DialogResult::ShowStatistics) {
        TStatDlg& statistics = Created(StatDlg);
        // Leaves no reset or cancel button, as neither would have an effect at this point.
        statistics.ShowOkButtonAlone();
        statistics.ShowStatistics(FSession.Asked(), FSession.Answered(), FSession.Correct());
        statistics.exec();
        result = DialogResult::Ok;
    }
    if (result == DialogResult::Cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends the program outright instead of waiting for the last window to close, since the
    // training windows may still be open.
    QCoreApplication::quit();
}

// Gets the keys that the focused control has not used itself. Plus and minus are swallowed even
// when they cannot answer, so they have no other effect in this window.
void TStevnaroForm::keyPressEvent(QKeyEvent* event)
{
    // Needed because click() also works on a hidden button. Without this test a plus after the
    // verdict would answer the same exercise twice, and in typing mode it would bypass the field.
    const bool answerable = !BtMinus->isHidden() && !SkrivSelv1->isChecked();
    // Shift is allowed: "+" needs it on many keyboards.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        switch (event->key()) {
        case Qt::Key_Plus:
            if (answerable)
                BtPlus->click();
            return;
        case Qt::Key_Minus:
            if (answerable)
                BtMinus->click();
            return;
        case Qt::Key_F1:
            HelpForFocus();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter presses the focused button, else the default one.
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            (focused ? focused : BtIndstil)->click();
            return;
        }
        default:
            break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool TStevnaroForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        // The panel follows the window's height but does not go below 300, and the explanation
        // gets the rest from its top at 220: a client height of 330 leaves it 110 pixels.
        Panel2->resize(Panel2->width(), std::max(300, centralWidget()->height()));
        LbForklaring->resize(LbForklaring->width(), Panel2->height() - LbForklaring->y());
    }
    if (watched == FEdSvar && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EdSvarEnter();
            // The key stops here; passed on, it would reach keyPressEvent and press the "&Tilpas"
            // button.
            return true;
        }
    }
    if (watched == FHelpMenu && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && FHelpMenu->activeAction() == Hjlp2) {
        // The menu is closed first, so the help does not open while the menu still holds the
        // keyboard.
        FHelpMenu->close();
        RequestHelpTopic(HelpTopic::AboutTheProgram);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Each half is cut to a whole number by itself. A shape of 602 and a label of 443 give 301 - 221 =
// 80, where half the difference would give 79.
void CenterInShape(const QWidget* shape, QWidget* label)
{
    label->move(shape->width() / 2 - label->width() / 2, shape->height() / 2 - label->height() / 2);
}

void CenterFormOnScreen(QWidget* form, const QSize& screen)
{
    // Measured with the frame, since move places the outer corner of a top-level window and not
    // its client area.
    const QRect outer = form->frameGeometry();
    form->move(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}
