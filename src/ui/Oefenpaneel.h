#pragma once
// The exercise part of the main window: the start and exercise pictures, the sentence, the answer
// box, the buttons, the score and the result symbol. It shows what the exercise flow's phase asks
// for (Fasetabel) and reports the child's clicks as signals.

#include "core/Fasetabel.h"
#include "core/OefeningView.h"
#include "ui/Ontwerp.h"

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace tuinzin {

class Antwoordvak;
class Beeldvak;

class Oefenpaneel : public QObject {
    Q_OBJECT
public:
    explicit Oefenpaneel(Ontwerpvlak& vlak);

    void toon(const Stand& stand);
    void zetZin(const QString& zin);
    void zetTelling(int punten, int oefeningen);
    void wisAntwoord();
    void laadBloem(Beeldplek plek, const QString& pad);
    QString antwoord() const;
    // The sentence's letter at the window's current scale.
    QFont zinLetter() const;

    // Lays `w` over the pictures but under every other control of the exercise.
    void legBovenBeelden(QWidget* w);
    // "Klaar !" stands below the sentence, however many lines the sentence takes.
    void plaatsKlaarKnop();

protected:
    // Enter anywhere in the window clicks the phase's button (Fasetabel's standaardVoor); a focused
    // push button takes Enter itself.
    bool eventFilter(QObject* object, QEvent* e) override;

Q_SIGNALS:
    void starten();
    void klaar();
    void spieken();
    void controleer(const QString& antwoord);
    void opnieuw();

private:
    QWidget* besturing(Besturing b) const { return besturingen_[static_cast<std::size_t>(b)]; }

    Ontwerpvlak& vlak_;
    std::array<QWidget*, kAantalBesturingen> besturingen_{};
    Beeldvak* imgStart_ = nullptr;
    Beeldvak* imgOefening_ = nullptr;
    Beeldvak* imgControle_ = nullptr;
    Beeldvak* imgGoed_ = nullptr;
    Beeldvak* imgFout_ = nullptr;
    QLabel* lblZin_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblMaxScore_ = nullptr;
    Antwoordvak* txtAntwoord_ = nullptr;
    QPushButton* cmdKlaar_ = nullptr;
    QPushButton* cmdControleer_ = nullptr;
    Fase fase_ = Fase::Gereed;
    bool getoond_ = false;  // a phase was shown: the focus follows every change after that
    Uitslag uitslag_ = Uitslag::Geen;
};

}  // namespace tuinzin
