// The About box: program name, version, copyright, home page, e-mail and a
// short freeware note.
#pragma once

#include "forms/TStevnaroDialog.h"

class QFrame;
class QLabel;
class QPushButton;

// The home page and e-mail lines; empty when the build gave no address,
// so that the box never shows a made-up one.
QString HomePageLine(const QString& address);
QString EmailLine(const QString& address);

class TAboutBox : public TStevnaroDialog
{
    Q_OBJECT

public:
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

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;
