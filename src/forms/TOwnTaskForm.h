// The window "Egen opgave": the student types the givens of a chain or a
// bearing from a paper, each field checked with a Danish message, and works
// it in the same window with every step marked.
#pragma once

#include "exercise/OwnTask.h"

#include "forms/TWorkWindow.h"

#include <QList>
#include <QMap>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TTaskPanel;

class TOwnTaskForm : public TWorkWindow
{
    Q_OBJECT
public:
    explicit TOwnTaskForm(QWidget* parent = nullptr);

    QList<QRadioButton*> RbArt;
    QLineEdit* EdKurs;
    QLineEdit* EdPejling;
    QLineEdit* EdStroemRetning;
    QLineEdit* EdStroemFart;
    QLineEdit* EdFart;
    QLineEdit* EdVind;
    QLineEdit* EdAfdrift;
    QLineEdit* EdMisvisning;
    QPlainTextEdit* MeDeviation;
    QPushButton* BtBrug;
    TTaskPanel* PnOpgave;

    // Reads and checks the fields; a task that passes is put up to be worked.
    void BtBrugClick();
    // The message under a field, empty when it is fine.
    QString FieldMessage(OwnTaskField field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    int HelpTopicShown() const override;
    void SizeOnFirstShowing() override;

private:
    void CreateControls();
    void KindChanged();
    OwnTaskKind Kind() const;

    QMap<OwnTaskField, QWidget*> FFields;
    QMap<OwnTaskField, QLabel*> FMessages;
    QLabel* FCourseName = nullptr;
    QLabel* FBearingName = nullptr;
    std::optional<OwnTask> FTask;
    QWidget* FContent = nullptr;
};
