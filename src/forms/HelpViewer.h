// The help window: the topics of the help file in a browser with back,
// forward and contents buttons. Compass figures are drawn by the program's
// own sketch code when a topic is shown.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

// The window's size on a screen with this much room: its design size, or
// less where the screen is smaller, so that it fits with its frame.
QSize HelpWindowSize(const QSize& availableScreen);

class THelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Shows the section anchored by the context number, or the contents.
    void ShowTopic(const QString& helpFile, int context);
    void ShowContents(const QString& helpFile);

    // The anchor of the section on show: a context number or "contents".
    QString CurrentAnchor() const;

    QTextBrowser* Browser;
    QPushButton* BackButton;
    QPushButton* ForwardButton;
    QPushButton* ContentsButton;
    // Closes the window, as Escape and Ctrl+W do.
    QPushButton* CloseButton;

private:
    // Topics of the help file open here; web and mail addresses go to the
    // desktop; every other link is refused.
    void FollowLink(const QUrl& link);
    void ShowAnchor(const QString& helpFile, const QString& anchor);

    QString FHelpFile;
};
