#pragma once
// The icon bar of the main window: six pictures on a light yellow band that open the other windows
// and panels.

#include "ui/Ontwerp.h"

#include <QObject>

namespace tuinzin {

class Beeldvak;

class Icoonbalk : public QObject {
    Q_OBJECT
public:
    explicit Icoonbalk(Ontwerpvlak& vlak);

    // The music choice icon is not usable while its panel is open.
    void zetMuziekKeuzeBruikbaar(bool bruikbaar);
    // The music switch shows whether music plays: a coloured tile, or a grey one crossed out.
    void zetMuziekAan(bool aan);

Q_SIGNALS:
    void info();
    void muziekAanUit();
    void muziekKeuze();
    void help();
    void instellingen();
    void sluiten();
    void leestekens();

private:
    Beeldvak* imgMuziek_ = nullptr;
    Beeldvak* imgMuziek2_ = nullptr;
    bool muziekAan_ = true;
};

}  // namespace tuinzin
