#pragma once
// The program's own message and input boxes: Dutch buttons, the same icon and layout as a system
// message box, and type that grows with the main window, so that a child reads a box as easily as
// the sentence on a large screen. A message box can carry extra content below its text.

#include "core/OefeningView.h"  // Stijl, Keuze

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace tuinzin {

// The scale of the window `ouder` belongs to (1 for a window of fixed size, or none).
double schaalVan(const QWidget* ouder);

class Berichtvenster : public QDialog {
    Q_OBJECT
public:
    // `extra` (may be null) is shown below the text; the box takes ownership.
    Berichtvenster(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra);

    Keuze keuze() const { return keuze_; }

private:
    Keuze keuze_ = Keuze::Ok;
};

class Invoervenster : public QDialog {
    Q_OBJECT
public:
    // `maxTekens` 0: no limit; `voorstel` stands in the field, selected.
    Invoervenster(QWidget* ouder, const QString& vraag, const QString& titel, int maxTekens,
                  const QString& voorstel = QString());

    QString tekst() const;

private:
    QLineEdit* veld_ = nullptr;
};

}  // namespace tuinzin
