#include "ui/Muziekpaneel.h"

#include "core/Deuntjes.h"
#include "core/Teksten.h"
#include "ui/Algemeen.h"
#include "ui/Bouwstenen.h"

#include <QRadioButton>

#include <array>

namespace tuinzin {
namespace {

// The options' rows on screen, top to bottom: the top edge and the width of each (design units).
struct RijOntwerp {
    int boven;
    int breedte;
};
constexpr std::array<RijOntwerp, 7> kRijen = {
    {{360, 1935}, {720, 1815}, {1080, 1935}, {1440, 1815}, {1800, 1815}, {2160, 1815}, {2520, 1815}}};

}  // namespace

Muziekpaneel::Muziekpaneel(Ontwerpvlak& vlak) : QObject(&vlak) {
    fraMuziek_ = maakPaneel(vlak, "fraMuziek", qTekst(teksten::kMuziekTitel), {240, 3840, 2295, 3495}, kMarine,
                            Letter{QStringLiteral("Arial"), 12, true, false});
    const Letter sansSerif{QStringLiteral("MS Sans Serif"), 12, false, false};
    for (std::size_t k = 0; k < kMuziekOpties.size(); ++k) {
        const MuziekOptie& optie = kMuziekOpties[k];
        const RijOntwerp& rij = kRijen.at(static_cast<std::size_t>(optie.rij));
        const QByteArray naam = "optMuziek" + QByteArray::number(static_cast<int>(k));
        auto* knop = maakKeuze<QRadioButton>(vlak, fraMuziek_, naam.constData(), qTekst(optie.opschrift),
                                             {120, rij.boven, rij.breedte, 345}, Qt::black, sansSerif);
        connect(knop, &QRadioButton::clicked, this, [this, knop, deuntje = optie.deuntje] {
            knop->setChecked(true);
            Q_EMIT deuntjeGekozen(deuntje);
        });
        optMuziek_.push_back({knop, optie.deuntje});
    }
    auto* cmdMuziekKeuze = new QPushButton(qTekst(teksten::kKnopMuziekKeuze), fraMuziek_);
    cmdMuziekKeuze->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    cmdMuziekKeuze->setCursor(Qt::PointingHandCursor);
    vlak.plaats(cmdMuziekKeuze, {720, 3000, 855, 375}, sansSerif);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, [this] {
        fraMuziek_->hide();
        Q_EMIT bevestigd();
    });
}

void Muziekpaneel::toon(int deuntje) {
    for (const auto& [knop, eigen] : optMuziek_) {
        if (eigen == deuntje) knop->setChecked(true);
    }
    fraMuziek_->show();
    fraMuziek_->raise();
}

}  // namespace tuinzin
