// The main window: picture area, exercise panel, sketch panel and menu.
#pragma once

#include "exercise/ExerciseSession.h"
#include "exercise/ExerciseState.h"
#include "exercise/Mistakes.h"
#include "forms/ProgressHost.h"

#include <QMainWindow>
#include <QRect>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class TAnnouncer;
class TBevel;
class TCanvas;
class TChainForm;
class TOwnTaskForm;
class TSwingingForm;
class TMapLabel;
class TMediaPlayer;
class TPaintBox;
struct StudentAnswer;
class TProgressControl;

// Where the sound step looked for right- and wrong-answer sounds this run.
extern QString SoundFolderRight;
extern QString SoundFolderWrong;

class TStevnaroForm : public QMainWindow, private TProgressHost
{
    Q_OBJECT
public:
    // The layout follows the given screen; by default the primary screen.
    explicit TStevnaroForm(const QRect& screen = QRect(), QWidget* parent = nullptr);
    ~TStevnaroForm() override;

    // Component names of the window, as its handlers and tests know them.
    QWidget* Shape1;
    QAction* Filer1;
    QAction* Ny1;
    QAction* Statistik1;
    QAction* N1;
    QAction* Luk1;
    QAction* Indstillinger1;
    QAction* Lyd1;
    QAction* Skitse1;
    QAction* N3;
    QAction* Opgavetyper1;
    QAction* Traening1;
    QAction* SkrivSelv1;
    QAction* ProevIgen1;
    QAction* HeleKaeden1;
    QAction* EgenOpgave1;
    QAction* Omsvajning1;
    QAction* Hjlp1;
    QAction* Indhold1;
    QAction* Hjlp2;
    QAction* N2;
    QAction* OmStevnaro1;
    QLabel* Label3;
    TMediaPlayer* MediaPlayer1;
    TMapLabel* Image1;
    QLabel* Label1;
    QLabel* LbGivet;
    QLabel* LbSatning;
    QLabel* Label2;
    QLabel* LbGivetValue;
    QLabel* LbStromValue;
    TBevel* Bevel1;
    QLabel* LbRigtigValue;
    QLabel* LbRigtig;
    QLabel* LbOpgave;
    QPushButton* BtNy;
    QPushButton* BtMinus;
    QPushButton* BtPlus;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QPushButton* BtIndstil;
    QWidget* Panel1;
    QWidget* Panel2;
    TPaintBox* PaintBox1;
    TBevel* Bevel2;
    QLabel* LbForklaring;
    // Typed answers' message under their field (EdSvar, made on first use).
    QLabel* LbSvarBesked;

    void BtMinusClick();
    void BtPlusClick();
    void BtNyClick();
    void CheckBox1Click();
    void BtIndstilClick();
    void Luk1Click();
    void OmStevnaro1Click();
    void Skitse1Click();
    void Hjlp2Click();
    void Indhold1Click();
    void BitBtn1Click();
    // F1: the rule of the exercise on show from the answer controls, the
    // choice of types from "&Tilpas", the use of the program elsewhere.
    void HelpForFocus();
    void Statistik1Click();
    void SkrivSelv1Click();
    void EdSvarEnter();
    void HeleKaeden1Click();
    void EgenOpgave1Click();
    void Omsvajning1Click();

    // The training menu's memory and progress commands.
    TProgressControl* Progress() const { return FProgress; }
    ExerciseType ExerciseTypeOnShow() const override { return FExercise.FExerciseType; }
    // A new exercise after the choice of types changed; an unanswered first
    // exercise is replaced in the count.
    void PoseForChosenTypes() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class StevnaroFormProbe;

    // What the progress commands see of the window.
    WindowSwitches Switches() const override;
    void SetSwitches(const WindowSwitches& switches) override;
    void FollowSwitches(const std::function<void()>& changed) override;
    TypeTicks TickedTypes() const override;
    void SetTickedTypes(const TypeTicks& ticks) override;
    void FollowTickedTypes(const std::function<void()>& changed) override;
    QList<ExerciseType> TypesToDraw() override;
    ExerciseType DrawEvenly() override;
    std::pair<int, int> Counters() const override;

    void CreateControls();
    void CreateMenu();
    void FormCreate(const QRect& screen);
    void FormClose(QCloseEvent* event);
    void PaintBox1Paint(QPainter& painter);

    void ShowExercise();
    void NewExercise();
    // Puts an exercise on show in the posed state: the one way a new exercise
    // after start-up, drawn or given by a test, reaches the window.
    void PoseExercise(const ExerciseState& exercise);
    // Every answer, from a button or typed: the verdict, the right course and the sketch.
    void Answer(const StudentAnswer& answer);
    void ShowCorrect();
    void ShowWrong();
    void ShowVerdict(const QString& text, const QColor& colour);
    void ShowExplanation(const StudentAnswer& answer);
    // With "Prøv igen" on, a first wrong typed answer names the mistake and
    // leaves the exercise posed for one more try.
    void OfferSecondTry(const StudentAnswer& answer);
    RecognizedMistake TypedAnswerMistake(const StudentAnswer& answer) const;
    // Buttons or the typed field, for the mode and the state of the exercise on show.
    void ShowAnswerSlot();
    // Typed answers' field where the answer buttons stand, made the first
    // time typed answers are shown: a line edit costs start-up time, and most
    // students answer with the buttons.
    QLineEdit& EdSvar();

    void ShowSketchPanel();
    void HideSketchPanel();
    void DrawSketch(TCanvas& canvas);
    void DrawAnswer(TCanvas& canvas);

    int NarrowWidth() const;
    int WideWidth() const;

    ExerciseState FExercise;
    ExerciseSession FSession;
    // A wrong typed answer has been given, and the same exercise waits for a second try.
    bool FRetrying = false;
    QMenu* FTrainingMenu = nullptr;
    // Holds the answer buttons, so the typed mode can put them away without hiding
    // BtMinus, whose hidden state means "answered".
    QWidget* FAnswerButtons = nullptr;
    QLineEdit* FEdSvar = nullptr;
    // A new exercise was posed since the field last showed: its text belongs
    // to an earlier one.
    bool FAnswerFieldOutdated = false;
    TProgressControl* FProgress = nullptr;
    // Tells screen readers the verdict and every input message as they come.
    TAnnouncer* FAnnouncer = nullptr;
    // Created when first opened, so start-up does not grow.
    TChainForm* FChainForm = nullptr;
    TOwnTaskForm* FOwnTaskForm = nullptr;
    TSwingingForm* FSwingingForm = nullptr;
    QMenu* FHelpMenu = nullptr;
};

extern TStevnaroForm* StevnaroForm;

// Places the label over the shape as if the shape stood at the origin.
void CenterInShape(const QWidget* shape, QWidget* label);

// Centres a window on a screen of the given size.
void CenterFormOnScreen(QWidget* form, const QSize& screen);
