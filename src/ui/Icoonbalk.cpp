#include "ui/Icoonbalk.h"

#include "core/Teksten.h"
#include "ui/Beeldvak.h"
#include "ui/Bouwstenen.h"

#include <array>

namespace tuinzin {

Icoonbalk::Icoonbalk(Ontwerpvlak& vlak) : QObject(&vlak) {
    auto* shp1 = new QWidget(&vlak);
    shp1->setObjectName(QStringLiteral("shp1"));
    kleur(shp1, Qt::black, kLichtgeel);
    vlak.plaats(shp1, {240, 7440, 4455, 855});
    auto* Line1 = new QWidget(&vlak);
    Line1->setObjectName(QStringLiteral("Line1"));
    kleur(Line1, Qt::black, QColor(128, 128, 128));
    vlak.plaats(Line1, {0, 8385, 12000, 30});
    auto* Line2 = new QWidget(&vlak);
    Line2->setObjectName(QStringLiteral("Line2"));
    kleur(Line2, Qt::black, QColor(128, 128, 128));
    vlak.plaats(Line2, {11985, 0, 30, 8415});
    // The band and the lines are drawing, not controls: a click on them is a click on the background.
    for (QWidget* tekening : {shp1, Line1, Line2}) tekening->setAttribute(Qt::WA_TransparentForMouseEvents);

    struct Icoon {
        const char* naam;
        const char* svg;
        int links;
        const char* tip;
        void (Icoonbalk::*signaal)();
    };
    const std::array<Icoon, 6> iconen = {{
        {"imgInfo", ":/icons/info.svg", 360, teksten::kInfoTip.data(), &Icoonbalk::info},
        {"imgMuziek", ":/icons/muziek.svg", 1080, teksten::kMuziekTip.data(), &Icoonbalk::muziekAanUit},
        {"imgMuziek2", ":/icons/muziek2.svg", 1800, teksten::kMuziekKeuzeTip.data(), &Icoonbalk::muziekKeuze},
        {"imgHelp", ":/icons/help.svg", 2520, teksten::kHelpTip.data(), &Icoonbalk::help},
        {"imgInstellen", ":/icons/instellen.svg", 3240, teksten::kInstellingenTip.data(), &Icoonbalk::instellingen},
        {"imgSluiten", ":/icons/sluiten.svg", 3960, teksten::kAfsluitenTip.data(), &Icoonbalk::sluiten},
    }};
    for (const Icoon& i : iconen) {
        Beeldvak* b =
            maakIcoon(vlak, i.naam, QString::fromLatin1(i.svg), {i.links, 7560, 630, 630}, QString::fromUtf8(i.tip));
        connect(b, &Beeldvak::geklikt, this, i.signaal);
        if (i.signaal == &Icoonbalk::muziekKeuze) imgMuziek2_ = b;
        if (i.signaal == &Icoonbalk::muziekAanUit) imgMuziek_ = b;
    }
    // Our own icon, in the top right corner: the band holds the six icons and no more, and the
    // corner is free in every phase (the sentence starts below it).
    Beeldvak* leestekens = maakIcoon(vlak, "imgLeestekens", QStringLiteral(":/icons/leestekens.svg"),
                                     {11280, 60, 480, 480}, QStringLiteral("MIJN LEESTEKENS"));
    connect(leestekens, &Beeldvak::geklikt, this, &Icoonbalk::leestekens);
}

void Icoonbalk::zetMuziekKeuzeBruikbaar(bool bruikbaar) { imgMuziek2_->setEnabled(bruikbaar); }

void Icoonbalk::zetMuziekAan(bool aan) {
    if (aan == muziekAan_) return;
    muziekAan_ = aan;
    imgMuziek_->zetSvg(aan ? QStringLiteral(":/icons/muziek.svg") : QStringLiteral(":/icons/muziekuit.svg"));
}

}  // namespace tuinzin
