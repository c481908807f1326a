// Building the controls of the main window, at their design places, sizes, colours and fonts.
#include "ui/frmTuinzin.h"

#include "ui/Algemeen.h"

namespace tuinzin {
namespace {

const QColor kLichtgeel(255, 255, 192);
const QColor kMarine(0, 0, 128);
const Letter kArial18Vet{QStringLiteral("Arial"), 18, true, false};
const Letter kArial1575Vet{QStringLiteral("Arial"), 15.75, true, false};
const Letter kArial1575VetOnder{QStringLiteral("Arial"), 15.75, true, true};
const Letter kArial2775Vet{QStringLiteral("Arial"), 27.75, true, false};

}  // namespace

QPushButton* frmTuinzin::knop(const char* naam, const QString& tekst, const QRect& twips, const QColor& achtergrond,
                              const Letter& letter) {
    auto* k = new QPushButton(tekst, vlak_);
    k->setObjectName(QLatin1String(naam));
    k->setStyleSheet(knopStijl(achtergrond));
    k->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(k, twips, letter);
    vensterBesturingen_.push_back(k);
    return k;
}

QLabel* frmTuinzin::label(const char* naam, const QString& tekst, const QRect& twips, const QColor& kleurTekst,
                          const Letter& letter, bool naarTekst) {
    auto* l = new QLabel(tekst, vlak_);
    l->setObjectName(QLatin1String(naam));
    l->setTextFormat(Qt::PlainText);
    kleur(l, kleurTekst);
    vlak_->plaats(l, twips, letter, naarTekst);
    return l;
}

Beeldvak* frmTuinzin::icoon(const char* naam, const QString& svg, const QRect& twips, const QString& tip) {
    auto* b = new Beeldvak(vlak_);
    b->setObjectName(QLatin1String(naam));
    b->zetSvg(svg);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(b, twips);
    return b;
}

void frmTuinzin::bouwOefening() {
    // The start picture lies behind everything else, so it is made first.
    img01 = new Beeldvak(vlak_);
    img01->setObjectName(QStringLiteral("img01"));
    img01->zetRand(true);
    vlak_->plaats(img01, {0, 0, 12015, 8415});

    img02 = new Beeldvak(vlak_);
    img02->setObjectName(QStringLiteral("img02"));
    img02->zetRand(true);
    vlak_->plaats(img02, {4800, 3360, 7095, 4935});

    auto* element0 = new Beeldvak(vlak_);
    element0->setObjectName(QStringLiteral("imgAnimGif0"));
    vlak_->plaats(element0, {1080, 5880, 2250, 1500});
    imgAnimGif.push_back(element0);

    imgControle = new Beeldvak(vlak_);
    imgControle->setObjectName(QStringLiteral("imgControle"));
    vlak_->plaats(imgControle, {3960, 4680, 735, 735});

    imgGoed = new Beeldvak(vlak_);
    imgGoed->setObjectName(QStringLiteral("imgGoed"));
    imgGoed->zetSvg(QStringLiteral(":/icons/goed.svg"));
    vlak_->plaats(imgGoed, {1440, 8880, 480, 480});
    imgGoed->hide();

    imgFout = new Beeldvak(vlak_);
    imgFout->setObjectName(QStringLiteral("imgFout"));
    imgFout->zetSvg(QStringLiteral(":/icons/fout.svg"));
    vlak_->plaats(imgFout, {840, 8880, 480, 480});
    imgFout->hide();

    imgSpieken =
        icoon("imgSpieken", QStringLiteral(":/icons/spieken.svg"), {360, 3360, 735, 735}, QStringLiteral("SPIEKEN"));

    shp1 = new QWidget(vlak_);
    shp1->setObjectName(QStringLiteral("shp1"));
    kleur(shp1, Qt::black, kLichtgeel);
    vlak_->plaats(shp1, {240, 7440, 4455, 855});

    Line1 = new QWidget(vlak_);
    Line1->setObjectName(QStringLiteral("Line1"));
    kleur(Line1, Qt::black, QColor(128, 128, 128));
    vlak_->plaats(Line1, {0, 8385, 12000, 30});
    Line2 = new QWidget(vlak_);
    Line2->setObjectName(QStringLiteral("Line2"));
    kleur(Line2, Qt::black, QColor(128, 128, 128));
    vlak_->plaats(Line2, {11985, 0, 30, 8415});
    // The band and the lines are drawing, not controls: a click on them is a click on the background.
    for (QWidget* tekening : {shp1, Line1, Line2}) tekening->setAttribute(Qt::WA_TransparentForMouseEvents);

    cmdStarten =
        knop("cmdStarten", QStringLiteral("Starten"), {4440, 120, 1575, 735}, QColor(255, 255, 0), kArial18Vet);
    lblOpdracht = label("lblOpdracht", QStringLiteral("Onthoud de volgende zin. Let goed op de leestekens"),
                        {240, 120, 7995, 360}, kMarine, kArial1575VetOnder, true);
    lblOpdracht->hide();
    lblOpdracht3 =
        label("lblOpdracht3", QStringLiteral("( . , ? ! enz.)"), {8280, 120, 1770, 360}, kMarine, kArial1575Vet, true);
    lblZin = new QLabel(QStringLiteral("pppppppp"), vlak_);
    lblZin->setObjectName(QStringLiteral("lblZin"));
    lblZin->setTextFormat(Qt::PlainText);
    kleur(lblZin, QColor(128, 0, 0));
    // A long sentence wraps within the window instead of running off its edge.
    vlak_->plaats(lblZin, {240, 600, 1800, 435}, kArial18Vet, true, 11520);
    cmdKlaar = knop("cmdKlaar", QStringLiteral("Klaar !"), {1440, 1200, 1575, 735}, QColor(255, 255, 0), kArial18Vet);
    lblOpdracht2 = label("lblOpdracht2", QStringLiteral("Tik de zin in het gele vakje :"), {240, 2040, 4185, 360},
                         kMarine, kArial1575VetOnder, true);
    lblOpdracht2->hide();

    txtAntwoord =
        new QLineEdit(QStringLiteral("De conducteur controleerde mijn kaartje en knipte er een gaatje in."), vlak_);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: rgb(255,255,192); color: rgb(0,0,128);"
                       " border: 2px solid rgb(160,160,96); border-radius: 4px; }"));
    vlak_->plaats(txtAntwoord, {240, 2640, 11655, 585}, kArial18Vet);
    vensterBesturingen_.push_back(txtAntwoord);

    cmdControleer =
        knop("cmdControleer", QStringLiteral("Juist ?"), {1440, 3360, 1575, 735}, QColor(255, 255, 0), kArial18Vet);
    cmdOpnieuw =
        knop("cmdOpnieuw", QStringLiteral("Nog eens"), {1200, 3360, 2055, 735}, QColor(0, 255, 0), kArial18Vet);
    cmdOpnieuw->hide();

    lbl1 =
        label("lbl1", QStringLiteral("Je punten :"), {1080, 4680, 1935, 375}, QColor(0, 0, 255), kArial1575Vet, false);
    lblScore = label("lblScore", QStringLiteral("0"), {3000, 4440, 615, 615}, QColor(192, 0, 0), kArial2775Vet, false);
    lbl2 =
        label("lbl2", QStringLiteral("Oefening :"), {1080, 5280, 1815, 375}, QColor(0, 0, 255), kArial1575Vet, false);
    lblMaxScore =
        label("lblMaxScore", QStringLiteral("0"), {3000, 5040, 735, 615}, QColor(192, 0, 0), kArial2775Vet, false);
    for (QLabel* l : {lbl1, lblScore, lbl2, lblMaxScore}) l->hide();

    QWidget::setTabOrder(cmdStarten, cmdKlaar);
    QWidget::setTabOrder(cmdKlaar, txtAntwoord);
    QWidget::setTabOrder(txtAntwoord, cmdControleer);
    QWidget::setTabOrder(cmdControleer, cmdOpnieuw);
}

void frmTuinzin::bouwIcoonbalk() {
    imgInfo =
        icoon("imgInfo", QStringLiteral(":/icons/info.svg"), {360, 7560, 630, 630}, QStringLiteral("Over TAALVIS"));
    imgMuziek = icoon("imgMuziek", QStringLiteral(":/icons/muziek.svg"), {1080, 7560, 630, 630},
                      QStringLiteral("MUZIEK : aan / uit"));
    imgMuziek2 = icoon("imgMuziek2", QStringLiteral(":/icons/muziek2.svg"), {1800, 7560, 630, 630},
                       QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    imgHelp =
        icoon("imgHelp", QStringLiteral(":/icons/help.svg"), {2520, 7560, 630, 630}, QStringLiteral("HELP : Uitleg"));
    imgInstellen = icoon("imgInstellen", QStringLiteral(":/icons/instellen.svg"), {3240, 7560, 630, 630},
                         QStringLiteral("INSTELLINGEN"));
    imgSluiten =
        icoon("imgSluiten", QStringLiteral(":/icons/sluiten.svg"), {3960, 7560, 630, 630}, QStringLiteral("AFSLUITEN"));
}

namespace {

QGroupBox* paneel(Ontwerpvlak* vlak, const char* naam, const QString& titel, const QRect& twips,
                  const QColor& titelKleur, const Letter& letter) {
    auto* p = new QGroupBox(titel, vlak);
    p->setObjectName(QLatin1String(naam));
    p->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { background-color: rgb(255,255,192); border: 2px solid rgb(160,160,96);"
                       " border-radius: 6px; margin-top: 0.6em; }"
                       "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; padding: 0 3px;"
                       " color: %2; }")
            .arg(QLatin1String(naam), rgb(titelKleur)));
    vlak->plaats(p, twips, letter);
    p->hide();
    return p;
}

template <typename T>
T* keuze(Ontwerpvlak* vlak, QWidget* paneel, const char* naam, const QString& tekst, const QRect& twips,
         const QColor& kleurTekst, const Letter& letter) {
    auto* k = new T(tekst, paneel);
    k->setObjectName(QLatin1String(naam));
    kleur(k, kleurTekst, kLichtgeel);
    vlak->plaats(k, twips, letter);
    return k;
}

}  // namespace

void frmTuinzin::bouwInstellingen() {
    const QColor titel(0, 0, 192);
    const QColor rood(192, 0, 0);
    const Letter titelLetter{QStringLiteral("Arial"), 14.25, false, false};

    fraInstellen2 = paneel(vlak_, "fraInstellen2", QStringLiteral("lengte van de zinnen"), {1800, 2280, 2895, 2775},
                           titel, titelLetter);
    opt1 = keuze<QRadioButton>(vlak_, fraInstellen2, "opt1", QStringLiteral("korter"), {120, 360, 2535, 390}, rood,
                               kArial1575Vet);
    opt2 = keuze<QRadioButton>(vlak_, fraInstellen2, "opt2", QStringLiteral("kort"), {120, 840, 2295, 390}, rood,
                               kArial1575Vet);
    opt3 = keuze<QRadioButton>(vlak_, fraInstellen2, "opt3", QStringLiteral("gewoon"), {120, 1320, 2295, 390}, rood,
                               kArial1575Vet);
    opt4 = keuze<QRadioButton>(vlak_, fraInstellen2, "opt4", QStringLiteral("lang"), {120, 1800, 2295, 390}, rood,
                               kArial1575Vet);
    opt5 = keuze<QRadioButton>(vlak_, fraInstellen2, "opt5", QStringLiteral("langer"), {120, 2280, 2295, 390}, rood,
                               kArial1575Vet);
    opt2->setChecked(true);

    fraInstellen3 = paneel(vlak_, "fraInstellen3", QStringLiteral("aantal oefeningen ? "), {1800, 5040, 2895, 855},
                           titel, titelLetter);
    opt7 = keuze<QRadioButton>(vlak_, fraInstellen3, "opt7", QStringLiteral("10"), {120, 360, 735, 390}, rood,
                               kArial1575Vet);
    opt8 = keuze<QRadioButton>(vlak_, fraInstellen3, "opt8", QStringLiteral("20"), {1080, 360, 855, 390}, rood,
                               kArial1575Vet);
    opt9 = keuze<QRadioButton>(vlak_, fraInstellen3, "opt9", QStringLiteral("30"), {2040, 360, 735, 390}, rood,
                               kArial1575Vet);
    opt7->setChecked(true);

    fraInstellen =
        paneel(vlak_, "fraInstellen", QStringLiteral("geluiden ?"), {1800, 5880, 2895, 1455}, titel, titelLetter);
    chkGeluid = keuze<QCheckBox>(vlak_, fraInstellen, "chkGeluid", QStringLiteral("aan / uit"), {120, 480, 1575, 255},
                                 rood, kArial1575Vet);
    chkGeluid->setChecked(true);
    cmdInstellen = new QPushButton(QStringLiteral("Sluiten"), fraInstellen);
    cmdInstellen->setObjectName(QStringLiteral("cmdInstellen"));
    cmdInstellen->setStyleSheet(knopStijl(QColor(0, 255, 0)));
    cmdInstellen->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(cmdInstellen, {960, 840, 1095, 495}, Letter{QStringLiteral("Arial"), 15.75, false, false});

    for (QWidget* p : {static_cast<QWidget*>(fraInstellen2), static_cast<QWidget*>(fraInstellen3),
                       static_cast<QWidget*>(fraInstellen)}) {
        vensterBesturingen_.push_back(p);
    }
}

void frmTuinzin::bouwMuziekkeuze() {
    fraMuziek = paneel(vlak_, "fraMuziek", QStringLiteral(" Kies de muziek :"), {240, 3840, 2295, 3495}, kMarine,
                       Letter{QStringLiteral("Arial"), 12, true, false});
    struct Optie {
        const char* tekst;
        int boven;
        int breedte;
    };
    // Element order; on screen elements 5 and 6 are swapped.
    const std::array<Optie, 7> opties = {{{"even dansen ?", 360, 1935},
                                          {"Iers deuntje 1", 720, 1815},
                                          {"kleine symfonie", 1080, 1935},
                                          {"Iers deuntje 2", 1440, 1815},
                                          {"piano-muziek", 1800, 1815},
                                          {"Iers deuntje 3", 2520, 1815},
                                          {"regendansje", 2160, 1815}}};
    const Letter sansSerif{QStringLiteral("MS Sans Serif"), 12, false, false};
    for (int k = 0; k < 7; ++k) {
        const QByteArray naam = "optMuziek" + QByteArray::number(k);
        optMuziek[static_cast<std::size_t>(k)] =
            keuze<QRadioButton>(vlak_, fraMuziek, naam.constData(), QString::fromUtf8(opties[k].tekst),
                                {120, opties[k].boven, opties[k].breedte, 345}, Qt::black, sansSerif);
    }
    cmdMuziekKeuze = new QPushButton(QStringLiteral("O.K."), fraMuziek);
    cmdMuziekKeuze->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    cmdMuziekKeuze->setCursor(Qt::PointingHandCursor);
    vlak_->plaats(cmdMuziekKeuze, {720, 3000, 855, 375}, sansSerif);
    vensterBesturingen_.push_back(fraMuziek);
}

}  // namespace tuinzin
