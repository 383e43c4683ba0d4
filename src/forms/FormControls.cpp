// Named controls and two-state pictures for the forms.
#include "forms/FormControls.h"

#include "desktop/CoreTypes.h"
#include "exercise/CourseInput.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// Makes named controls owned by the parent passed in, and sets label texts, colours and accessible
// names. One MakeLabel leaves the placing to a layout, the other places the label itself.
// TwoStateIcon and TypedCourse stand apart: one draws button pictures, the other reads a course
// from a field.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& caption, const QIcon& icon)
{
    auto* button = new QPushButton(icon, caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QGroupBox* MakeWorkedBox(QWidget* parent, QLabel*& worked)
{
    auto* box = new QGroupBox(QStringLiteral("Gennemregning"), parent);
    auto* layout = new QVBoxLayout(box);
    worked = MakeLabel(box, QStringLiteral("LbGennemregning"));
    worked->setWordWrap(true);
    worked->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    worked->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(worked);
    // Takes up the spare height, so the label stays at the top of the box.
    layout->addStretch();
    return box;
}

void SetLabelColour(QLabel* label, const QColor& colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

void SetShownText(QLabel* label, const QString& text)
{
    label->setText(text);
    // Overwrites any accessible name set before, so a fuller one must be set after this call.
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // A rectangle counts as empty when either side is zero: {88, 48, 0, 0} only gives the
    // position, {8, 80, 313, 16} would fix the size too.
    if (geometry.isEmpty()) {
        label->move(geometry.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(geometry);
    }
    return label;
}

void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

QIcon TwoStateIcon(int size, const std::function<void(QPainter&, bool enabled)>& paint)
{
    QIcon icon;
    for (const auto& [mode, enabled] :
         {std::pair{QIcon::Normal, true}, std::pair{QIcon::Disabled, false}}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter, enabled);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

std::optional<int> TypedCourse(const QLineEdit& field)
{
    // With a limit of 5, four characters are parsed and five refused, so the limit must be at
    // least one above the longest valid course.
    if (field.text().size() >= field.maxLength())
        return std::nullopt;
    return ParseCourse(ToCore(field.text()));
}
