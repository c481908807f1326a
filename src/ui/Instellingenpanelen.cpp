#include "ui/Instellingenpanelen.h"

#include "core/Teksten.h"
#include "ui/Algemeen.h"
#include "ui/Bouwstenen.h"
#include "ui/Instellingenbestand.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace tuinzin {
namespace {

const QColor kTitelKleur(0, 0, 192);
const QColor kRood(192, 0, 0);
const Letter kTitelLetter{QStringLiteral("Arial"), 14.25, false, false};
const Letter kKeuzeLetter{QStringLiteral("Arial"), 15.75, true, false};

struct OptieOntwerp {
    const char* naam;
    const char* tekst;
    QRect plek;
    int waarde;
};

// "lengte van de zinnen": levels 1 to 5; "kort" is chosen at the start.
const std::array<OptieOntwerp, 5> kLengtes = {{
    {"optKorter", teksten::kLengtes[0].data(), {120, 360, 2535, 390}, 1},
    {"optKort", teksten::kLengtes[1].data(), {120, 840, 2295, 390}, 2},
    {"optGewoon", teksten::kLengtes[2].data(), {120, 1320, 2295, 390}, 3},
    {"optLang", teksten::kLengtes[3].data(), {120, 1800, 2295, 390}, 4},
    {"optLanger", teksten::kLengtes[4].data(), {120, 2280, 2295, 390}, 5},
}};
constexpr int kBeginLengte = 2;

// "aantal oefeningen ? ": 10 is chosen at the start.
const std::array<OptieOntwerp, 3> kAantallen = {{
    {"optTien", "10", {120, 360, 735, 390}, 10},
    {"optTwintig", "20", {1080, 360, 855, 390}, 20},
    {"optDertig", "30", {2040, 360, 735, 390}, 30},
}};
constexpr int kBeginAantal = 10;

}  // namespace

Instellingenpanelen::Instellingenpanelen(Ontwerpvlak& vlak) : QObject(&vlak) {
    auto* fraInstellen2 = maakPaneel(vlak, "fraInstellen2", qTekst(teksten::kLengteTitel), {1800, 2280, 2895, 2775},
                                     kTitelKleur, kTitelLetter);
    for (const auto& o : kLengtes) {
        auto* knop = maakKeuze<QRadioButton>(vlak, fraInstellen2, o.naam, QString::fromUtf8(o.tekst), o.plek, kRood,
                                             kKeuzeLetter);
        knop->setChecked(o.waarde == kBeginLengte);
        lengtes_.push_back({knop, o.waarde});
    }

    auto* fraInstellen3 = maakPaneel(vlak, "fraInstellen3", qTekst(teksten::kAantalTitel), {1800, 5040, 2895, 855},
                                     kTitelKleur, kTitelLetter);
    for (const auto& o : kAantallen) {
        auto* knop = maakKeuze<QRadioButton>(vlak, fraInstellen3, o.naam, QString::fromUtf8(o.tekst), o.plek, kRood,
                                             kKeuzeLetter);
        knop->setChecked(o.waarde == kBeginAantal);
        aantallen_.push_back({knop, o.waarde});
    }

    auto* fraInstellen = maakPaneel(vlak, "fraInstellen", qTekst(teksten::kGeluidTitel), {1800, 5880, 2895, 1455},
                                    kTitelKleur, kTitelLetter);
    chkGeluid_ = maakKeuze<QCheckBox>(vlak, fraInstellen, "chkGeluid", qTekst(teksten::kGeluidKeuze),
                                      {120, 480, 1575, 255}, kRood, kKeuzeLetter);
    chkGeluid_->setChecked(true);
    auto* cmdInstellen =
        maakKnop(vlak, fraInstellen, "cmdInstellen", qTekst(teksten::kKnopSluiten), {960, 840, 1095, 495},
                 QColor(0, 255, 0), Letter{QStringLiteral("Arial"), 15.75, false, false});

    // Our own panel beside the others: help that goes beyond the exercise itself.
    auto* fraInstellen4 = maakPaneel(vlak, "fraInstellen4", qTekst(teksten::kHulpTitel), {4800, 2280, 5100, 1455},
                                     kTitelKleur, kTitelLetter);
    chkUitleg_ = maakKeuze<QCheckBox>(vlak, fraInstellen4, "chkUitleg", qTekst(teksten::kUitlegKeuze),
                                      {120, 480, 4800, 390}, kRood, kKeuzeLetter);
    chkUitleg_->setChecked(true);
    chkMoeilijk_ = maakKeuze<QCheckBox>(vlak, fraInstellen4, "chkMoeilijk", qTekst(teksten::kMoeilijkKeuze),
                                        {120, 960, 4800, 390}, kRood, kKeuzeLetter);
    chkMoeilijk_->setChecked(false);

    panelen_ = {fraInstellen2, fraInstellen3, fraInstellen, fraInstellen4};

    // What this account chose last time, or what the teacher set; a locked setting cannot be changed.
    const Instellingenbestand::Geldend bewaard = Instellingenbestand::lees(Instellingen{});
    const QString vastTip = qTekst(teksten::kVastgezet);
    const auto zetVast = [&vastTip](QAbstractButton* knop) {
        knop->setEnabled(false);
        knop->setToolTip(vastTip);
        // Greyed, so the child sees at once it cannot be changed.
        QPalette p = knop->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
        knop->setPalette(p);
    };
    const auto kiesOptie = [&zetVast](std::vector<Optie>& opties, const GeldendeVoorkeur& g) {
        for (const Optie& o : opties) {
            if (o.waarde == g.waarde) o.knop->setChecked(true);
            if (g.vast) zetVast(o.knop);
        }
    };
    kiesOptie(lengtes_, bewaard.lengte);
    kiesOptie(aantallen_, bewaard.aantal);
    for (const auto& [vak, g] : {std::pair{chkUitleg_, bewaard.uitleg}, std::pair{chkMoeilijk_, bewaard.moeilijk}}) {
        vak->setChecked(g.waarde != 0);
        if (g.vast) zetVast(vak);
    }
    // Every change is kept at once, for the next start on this account.
    const auto bewaar = [this] { Instellingenbestand::bewaar(instellingen()); };
    for (const auto* opties : {&lengtes_, &aantallen_}) {
        for (const Optie& o : *opties) connect(o.knop, &QRadioButton::toggled, this, bewaar);
    }
    for (QCheckBox* vak : {chkUitleg_, chkMoeilijk_}) connect(vak, &QCheckBox::toggled, this, bewaar);
    connect(cmdInstellen, &QPushButton::clicked, this, [this] {
        for (QGroupBox* p : panelen_) p->hide();
        Q_EMIT gesloten();
    });
}

void Instellingenpanelen::toon() {
    for (QGroupBox* p : panelen_) {
        p->show();
        p->raise();
    }
}

int Instellingenpanelen::gekozen(const std::vector<Optie>& opties, int anders) {
    for (const Optie& o : opties) {
        if (o.knop->isChecked()) return o.waarde;
    }
    return anders;
}

Instellingen Instellingenpanelen::instellingen() const {
    Instellingen i;
    i.lengte = gekozen(lengtes_, kBeginLengte);
    i.aantalOefeningen = gekozen(aantallen_, kBeginAantal);
    i.geluid = chkGeluid_->isChecked();
    i.uitlegBijFout = chkUitleg_->isChecked();
    i.oefenMoeilijk = chkMoeilijk_->isChecked();
    return i;
}

}  // namespace tuinzin
