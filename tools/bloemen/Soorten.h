// One function per kind of flower. Each draws a single head (and its own little parts) at a
// place and size; stems, leaves and backgrounds are left to the pictures.
#pragma once

#include "Kwast.h"

namespace bloemen {

// Egg-shaped cup petal, base at (0,0) pointing up; punt 0..1 sharpens the tip.
QPainterPath eivorm(double lengte, double breedte, double punt);

// Tulip seen from the side; `voet` is the bottom of the cup, `hoek` leans the cup.
void tekenTulp(QPainter& p, QPointF voet, double maat, double hoek, const Tinten& kleur);
// Rose seen from above at a slight angle.
void tekenRoos(QPainter& p, QPointF midden, double straal, QColor donker, QColor licht, Toeval& t);
void tekenZonnebloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t);
void tekenMadeliefje(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t);
void tekenKlaproos(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t);
void tekenKlaproosknop(QPainter& p, QPointF plek, double maat, double hoek);
void tekenLelie(QPainter& p, QPointF midden, double straal, double draai, Toeval& t);
void tekenLavendel(QPainter& p, QPointF voet, QPointF top, double dikte, Toeval& t);
void tekenPaardenbloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t);
void tekenPluisbol(QPainter& p, QPointF midden, double straal, Toeval& t);
void tekenPluisje(QPainter& p, QPointF plek, double maat, double hoek);
void tekenMeeldraden(QPainter& p, QPointF midden, int aantal, double straal, QColor draad, QColor knop, Toeval& t,
                     double platheid = 1.0);

void tekenVergeetmijniet(QPainter& p, QPointF midden, double straal, double draai);
void tekenWaterlelie(QPainter& p, QPointF midden, double straal, Toeval& t);
void tekenLeliepad(QPainter& p, QPointF midden, double straal, double platheid, double draai, Toeval& t);
void tekenKrokus(QPainter& p, QPointF voet, double maat, double hoek, const Tinten& kleur, bool open);
void tekenKorenbloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t);
void tekenViooltje(QPainter& p, QPointF midden, double straal, double draai, QColor boven, QColor onder, QColor vlek);
void tekenKlokje(QPainter& p, QPointF aanhechting, double maat, double hoek, QColor kleur);
void tekenBloesem(QPainter& p, QPointF midden, double straal, double draai, double platheid, Toeval& t);
void tekenDahlia(QPainter& p, QPointF midden, double straal, QColor buiten, QColor binnen, double platheid, Toeval& t);
void tekenNarcis(QPainter& p, QPointF midden, double straal, double kijkHoek, QColor blad, QColor trompet, Toeval& t);
void tekenBoterbloem(QPainter& p, QPointF midden, double straal, double platheid, double kantelHoek, Toeval& t);

}  // namespace bloemen
