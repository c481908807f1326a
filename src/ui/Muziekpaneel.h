#pragma once
// The music choice panel of the main window: seven tunes and "O.K.", which plays the chosen one.

#include "ui/Ontwerp.h"

#include <QObject>

#include <vector>

class QGroupBox;
class QRadioButton;

namespace tuinzin {

class Muziekpaneel : public QObject {
    Q_OBJECT
public:
    explicit Muziekpaneel(Ontwerpvlak& vlak);

    // Opens the panel with the option of `deuntje` marked (the tune "O.K." plays).
    void toon(int deuntje);

Q_SIGNALS:
    // An option was clicked: the tune it stands for.
    void deuntjeGekozen(int deuntje);
    // "O.K." was clicked; the panel is hidden again.
    void bevestigd();

private:
    QGroupBox* fraMuziek_ = nullptr;
    struct Optie {
        QRadioButton* knop;
        int deuntje;
    };
    std::vector<Optie> optMuziek_;
};

}  // namespace tuinzin
