// The exercise-type dialog: the user enables exercise types with eight check
// boxes, and every new exercise draws its type among the checked ones.
#pragma once

#include "exercise/ExerciseType.h"
#include "forms/TStevnaroDialog.h"

#include <QList>
#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TIndstilDlg : public TStevnaroDialog
{
    Q_OBJECT

public:
    explicit TIndstilDlg(QWidget* parent = nullptr);

    void SetAllChecked(bool value);
    bool AnyChecked() const;
    bool AllChecked() const;

    // A random type among the checked boxes; checks all eight first when
    // none is checked.
    ExerciseType PickExerciseType();

    // Each type's box, ticked or not.
    TypeTicks Ticks() const;
    void SetTicks(const TypeTicks& ticks);
    // The ticked types in the group's order, which the draws walk.
    QList<ExerciseType> TickedInGroupOrder() const;

    void OKBtnClick();
    void BitBtn1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // Created in this order, which is also the tab order and the order of the
    // check boxes among the group's children.
    QPushButton* const OKBtn;
    QPushButton* const CancelBtn;
    QPushButton* const HelpBtn;
    QPushButton* const Button1;
    QPushButton* const Button2;
    QPushButton* const Button3;
    QPushButton* const Button4;
    QPushButton* const Button5;
    QPushButton* const Button6;
    QPushButton* const BitBtn1;
    QGroupBox* const GroupBox1;
    QCheckBox* const CheckBox1;
    QCheckBox* const CheckBox3;
    QCheckBox* const CheckBox5;
    QCheckBox* const CheckBox7;
    QCheckBox* const CheckBox2;
    QCheckBox* const CheckBox4;
    QCheckBox* const CheckBox6;
    QCheckBox* const CheckBox8;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // A box was ticked or cleared, by the user or by the program.
    void TicksChanged();

private:
    QList<QCheckBox*> OwnedCheckBoxes() const;
    // Type t's box at index t.
    std::array<QCheckBox*, ExerciseTypeCount> TypeBoxes() const;
    void CheckOnly(std::initializer_list<QCheckBox*> boxes);
};

extern TIndstilDlg* IndstilDlg;
