// The help window and the browser that draws the compass figures.
#include "forms/HelpViewer.h"

#include "exercise/ExerciseState.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/PainterCanvas.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace
{

const QString HelpContentsAnchor = QStringLiteral("contents");

// Figures are written as <img src="sketch:type=0&amp;course=123&amp;...">.
const QString SketchScheme = QStringLiteral("sketch");
constexpr int SketchSize = 200;

// The sketch as the main window's paint box shows it.
QImage RenderSketch(const QUrl& url, const QPalette& palette)
{
    const QUrlQuery query(url.path());
    ExerciseState state;
    state.FExerciseType = query.queryItemValue(QStringLiteral("type")).toUInt();
    state.FGivenCourse = query.queryItemValue(QStringLiteral("course")).toInt();
    state.FFactorAngle = query.queryItemValue(QStringLiteral("factor")).toInt();
    state.FRightCourse = query.queryItemValue(QStringLiteral("right")).toInt();
    const bool answered = query.queryItemValue(QStringLiteral("answered")) == QLatin1String("1");

    const QColor buttonFace = palette.color(QPalette::Button);
    QImage image(SketchSize, SketchSize, QImage::Format_RGB32);
    image.fill(buttonFace);
    QPainter painter(&image);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setBackground(buttonFace);
    painter.setBackgroundMode(Qt::OpaqueMode);
    TPainterCanvas canvas(painter);
    DrawSketch(canvas, state);
    if (answered)
        DrawAnswer(canvas, state);
    return image;
}

class THelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == SketchScheme)
            return RenderSketch(name, palette());
        return QTextBrowser::loadResource(type, name);
    }
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        QStyle::StandardPixmap picture)
{
    auto* button = new QPushButton(parent->style()->standardIcon(picture), caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Stevnaro - Hjælp"));
    resize(720, 640);

    BackButton = MakeButton(this, "BackButton", QStringLiteral("&Tilbage"), QStyle::SP_ArrowBack);
    ForwardButton =
        MakeButton(this, "ForwardButton", QStringLiteral("&Frem"), QStyle::SP_ArrowForward);
    ContentsButton =
        MakeButton(this, "ContentsButton", QStringLiteral("&Indhold"), QStyle::SP_DirHomeIcon);
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    Browser = new THelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(ContentsButton, &QPushButton::clicked, this,
            [this] { ShowAnchor(FHelpFile, HelpContentsAnchor); });
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);
}

void THelpViewer::ShowTopic(const QString& helpFile, int context)
{
    ShowAnchor(helpFile, QString::number(context));
}

void THelpViewer::ShowContents(const QString& helpFile)
{
    ShowAnchor(helpFile, HelpContentsAnchor);
}

QString THelpViewer::CurrentAnchor() const
{
    return Browser->source().fragment();
}

void THelpViewer::ShowAnchor(const QString& helpFile, const QString& anchor)
{
    // Going back into another file's pages would show stale topics.
    const bool otherFile = helpFile != FHelpFile;
    FHelpFile = helpFile;
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(anchor);
    Browser->setSource(url, QTextDocument::HtmlResource);
    if (otherFile)
        Browser->clearHistory();
}
