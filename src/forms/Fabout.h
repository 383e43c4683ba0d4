// The About box: program name, version, copyright, home page, e-mail and a
// short freeware note.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The home page and e-mail lines; empty when the build gave no address,
// so that the box never shows a made-up one.
QString HomePageLine(const QString& address);
QString EmailLine(const QString& address);

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;

    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QPushButton* OKButton;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* Label1;
    QLabel* Label2;

    // The close box and Escape end the box like Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;
