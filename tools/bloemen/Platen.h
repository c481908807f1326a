// The eighteen flower pictures. Each picture has its own fixed seed, so it comes out the same
// every time.
#pragma once

#include "Decor.h"
#include "Insecten.h"
#include "Soorten.h"

#include <QImage>

namespace bloemen {

constexpr int AantalPlaten = 18;

// Picture number 1 to 18.
QImage maakPlaat(int nummer);

QImage plaatTulpen();
QImage plaatRoos();
QImage plaatZonnebloemen();
QImage plaatMadeliefjes();
QImage plaatKlaprozen();
QImage plaatLelie();
QImage plaatLavendel();
QImage plaatPaardenbloemen();
QImage plaatVergeetmijnietjes();
QImage plaatWaterlelies();
QImage plaatKrokussen();
QImage plaatKorenbloemen();
QImage plaatViooltjes();
QImage plaatBoshyacinten();
QImage plaatKersenbloesem();
QImage plaatDahlias();
QImage plaatNarcissen();
QImage plaatBloemenveld();

// Paints with `teken` on a transparent layer, blurs it and lays it over the picture: used for
// everything that is out of focus.
template <typename Teken>
void opLaag(QPainter& p, double vervaging, Teken&& teken, double dekking = 1.0) {
    QImage laag = nieuwDoek();
    {
        QPainter q(&laag);
        zetPenseel(q);
        teken(q);
    }
    vervaag(laag, vervaging);
    plak(p, laag, dekking);
}

}  // namespace bloemen
