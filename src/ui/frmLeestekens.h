#pragma once
// "Mijn leestekens": for the child who is playing, every rule in the order of the vocabulary with a
// bar that shows how sure the child is of it (the share right over the last 20 tries), in colour and
// in words ("Dit kun je goed!", "Bijna!", "Let hier nog op."); rules not practised yet are grey.
// The window only reads the progress file; "Sluiten" closes it.

#include "core/Regels.h"
#include "core/Voortgang.h"
#include "ui/Ontwerp.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <vector>

namespace tuinzin {

// A bar that fills to the share right, in the colour of its level, with "3 van de 4 goed" on it.
class Zekerheidsbalk : public QWidget {
public:
    // `schaal`: the size against the design, as the window has it.
    explicit Zekerheidsbalk(QWidget* ouder, double schaal = 1.0);
    void zet(const RegelVoortgang* voortgang);  // nullptr: not practised

    Zekerheidsniveau niveau() const { return niveau_; }
    double aandeel() const { return aandeel_; }
    const QString& tekst() const { return tekst_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double schaal_ = 1.0;
    Zekerheidsniveau niveau_ = Zekerheidsniveau::NietGeoefend;
    double aandeel_ = 0;
    QString tekst_;
};

class frmLeestekens : public QDialog {
    Q_OBJECT
public:
    // The progress of `naam`, read from the progress file in the data folder (Algemeen::gegevensMap).
    // Over the main window, the window and its type grow with it, as far as the screen allows.
    explicit frmLeestekens(const QString& naam, QWidget* ouder = nullptr);

    struct Rij {
        Regel regel;
        QLabel* naam = nullptr;
        Zekerheidsbalk* balk = nullptr;
        QLabel* woord = nullptr;
    };
    // One row per rule, in the order of the vocabulary.
    const std::vector<Rij>& rijen() const { return rijen_; }

    // The words and colours of each level, shared with the teacher's overview.
    static QString woord(Zekerheidsniveau niveau);
    static QColor woordKleur(Zekerheidsniveau niveau);
    static QColor balkKleur(Zekerheidsniveau niveau);

private:
    friend frmLeestekens* openLeestekens(QWidget* ouder, const QString& naam);

    Ontwerpvlak* vlak_ = nullptr;
    std::vector<Rij> rijen_;
    QLabel* lblNaam_ = nullptr;
    QLabel* lblUitleg_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
};

// Opens the window for the child `naam` over `ouder` (modal, deletes itself when closed).
frmLeestekens* openLeestekens(QWidget* ouder, const QString& naam);

}  // namespace tuinzin
