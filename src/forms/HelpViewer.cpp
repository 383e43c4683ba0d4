// The help window and the browser that draws the compass figures.
#include "forms/HelpViewer.h"

#include "desktop/CoreTypes.h"
#include "desktop/PainterCanvas.h"
#include "exercise/ExerciseState.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/Ugraph.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace
{

const QString HelpContentsAnchor = QStringLiteral("contents");

// Figures are written as <img src="sketch:type=0&amp;course=123&amp;...">.
const QString SketchScheme = QStringLiteral("sketch");

// An angle from a figure's address, brought within one turn: the file is
// text anyone can edit, and the sketch arithmetic must not overflow.
int SketchAngle(const QUrlQuery& query, const QString& key)
{
    return query.queryItemValue(key).toInt() % 360;
}

// The sketch as the main window's paint box shows it.
QImage RenderSketch(const QUrl& url, const QPalette& palette)
{
    const QUrlQuery query(url.path());
    ExerciseState state;
    state.FExerciseType = query.queryItemValue(QStringLiteral("type")).toUInt();
    state.FGivenCourse = SketchAngle(query, QStringLiteral("course"));
    state.FFactorAngle = SketchAngle(query, QStringLiteral("factor"));
    state.FRightCourse = SketchAngle(query, QStringLiteral("right"));
    const bool answered = query.queryItemValue(QStringLiteral("answered")) == QLatin1String("1");

    QImage image(SketchSize, SketchSize, QImage::Format_RGB32);
    image.fill(ToQt(SketchBackground));
    QPainter painter(&image);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setBackground(ToQt(SketchBackground));
    painter.setBackgroundMode(Qt::OpaqueMode);
    TPainterCanvas canvas(painter, palette.color(QPalette::WindowText));
    DrawSketch(canvas, state);
    if (answered)
        DrawAnswer(canvas, state);
    return image;
}

// Whether the address names the file at the path.
bool IsFile(const QUrl& url, const QString& path)
{
    return url.isLocalFile() && !path.isEmpty() &&
           QFileInfo(url.toLocalFile()).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

// Loads the help file and its figures and nothing else, so that a link or
// picture in the file cannot show other files inside the viewer.
class THelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QString HelpFile;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == SketchScheme)
            return RenderSketch(name, palette());
        if (type == QTextDocument::HtmlResource && IsFile(name, HelpFile))
            return QTextBrowser::loadResource(type, name);
        return QVariant();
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

QSize HelpWindowSize(const QSize& availableScreen)
{
    // Room for a window manager's frame and title bar.
    const QSize frame(16, 48);
    return QSize(720, 640).boundedTo(availableScreen - frame);
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Stevnaro - Hjælp"));
    resize(HelpWindowSize(QGuiApplication::primaryScreen()->availableGeometry().size()));

    BackButton = MakeButton(this, "BackButton", QStringLiteral("&Tilbage"), QStyle::SP_ArrowBack);
    ForwardButton =
        MakeButton(this, "ForwardButton", QStringLiteral("&Frem"), QStyle::SP_ArrowForward);
    ContentsButton =
        MakeButton(this, "ContentsButton", QStringLiteral("&Indhold"), QStyle::SP_DirHomeIcon);
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    Browser = new THelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // Links are followed by FollowLink alone.
    Browser->setOpenLinks(false);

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
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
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

void THelpViewer::FollowLink(const QUrl& link)
{
    const QUrl target = Browser->source().resolved(link);
    if (IsFile(target, FHelpFile)) {
        Browser->setSource(target, QTextDocument::HtmlResource);
        return;
    }
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(target);
}

void THelpViewer::ShowAnchor(const QString& helpFile, const QString& anchor)
{
    // Going back into another file's pages would show stale topics.
    const bool otherFile = helpFile != FHelpFile;
    FHelpFile = helpFile;
    static_cast<THelpBrowser*>(Browser)->HelpFile = helpFile;
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(anchor);
    Browser->setSource(url, QTextDocument::HtmlResource);
    if (otherFile)
        Browser->clearHistory();
}
