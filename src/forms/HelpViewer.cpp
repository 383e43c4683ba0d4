// The help window and the browser that draws the compass figures.
#include "forms/HelpViewer.h"

#include "sketch/HelpSketch.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{

const QString HelpContentsAnchor = QStringLiteral("contents");

// Figures are written as <img src="sketch:type=0&amp;course=123&amp;...">.
const QString SketchScheme = QStringLiteral("sketch");

// Whether the address names the file at the path.
bool IsFile(const QUrl& url, const QString& path)
{
    return url.isLocalFile() && !path.isEmpty() &&
           QFileInfo(url.toLocalFile()).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

// The file of a picture that lies in the help file's folder or below it;
// empty for any other address.
QString FigurePath(const QUrl& url, const QString& helpFile)
{
    if (helpFile.isEmpty())
        return QString();
    const QUrl resolved = QUrl::fromLocalFile(helpFile).resolved(url);
    if (!resolved.isLocalFile())
        return QString();
    const QString folder = QFileInfo(helpFile).canonicalPath();
    const QString path = QFileInfo(resolved.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/')) ? path : QString();
}

// What stands where a picture may not be loaded: one transparent pixel.
QImage NoFigure()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Loads the help file, its drawn figures and the pictures in its folder
// and nothing else, so that a link or picture in the file cannot show
// other files inside the viewer.
class THelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QString HelpFile;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == SketchScheme)
            return RenderHelpSketch(ReadSketchAddress(name), palette().color(QPalette::WindowText));
        if (type == QTextDocument::HtmlResource && IsFile(name, HelpFile))
            return QTextBrowser::loadResource(type, name);
        // Never no answer: with none, the document would load the address
        // itself, wherever on the disk it points.
        if (type != QTextDocument::ImageResource)
            return QByteArray();
        QImage figure;
        const QString path = FigurePath(name, HelpFile);
        if (!path.isEmpty())
            figure.load(path);
        return figure.isNull() ? NoFigure() : figure;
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
    setWindowTitle(QStringLiteral("Stevnaro – Hjælp"));
    resize(HelpWindowSize(QGuiApplication::primaryScreen()->availableGeometry().size()));

    BackButton = MakeButton(this, "BackButton", QStringLiteral("&Tilbage"), QStyle::SP_ArrowBack);
    ForwardButton =
        MakeButton(this, "ForwardButton", QStringLiteral("&Frem"), QStyle::SP_ArrowForward);
    ContentsButton =
        MakeButton(this, "ContentsButton", QStringLiteral("&Indhold"), QStyle::SP_DirHomeIcon);
    CloseButton =
        MakeButton(this, "CloseButton", QStringLiteral("&Luk"), QStyle::SP_DialogCloseButton);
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
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(ContentsButton, &QPushButton::clicked, this,
            [this] { ShowAnchor(FHelpFile, HelpContentsAnchor); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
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
