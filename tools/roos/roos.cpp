// Draws the rose of the closing window as vector clip art and writes it as a Windows Metafile:
//   roos_maker <uit.wmf>
// A red rose in bloom on a stem with thorns, three leaves and a bud, on a transparent background.
// Everything is computed, nothing is random, so every run writes the same bytes.
#include <cstdio>
#include <fstream>
#include <optional>

#include "Vorm.h"
#include "WmfSchrijver.h"

namespace tuinzin::roos {
namespace {

constexpr int breedte = 3370, hoogte = 3770;  // the picture box's proportions, 10 units to a pixel

// Reds from shadow to light, greens from dark to light.
constexpr Kleur rand{110, 6, 28}, schaduw{150, 14, 40}, donker{182, 22, 50}, rood{212, 36, 60}, licht{232, 66, 86},
    glans{246, 118, 132}, glim{255, 176, 184};
constexpr Kleur groenRand{26, 80, 34}, groenDonker{46, 122, 52}, groen{78, 156, 64}, groenLicht{120, 190, 88},
    nerf{178, 224, 140};

Kleur meng(Kleur a, Kleur b, double t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.rood, b.rood), m(a.groen, b.groen), m(a.blauw, b.blauw)};
}
constexpr Kleur wit{255, 255, 255};

// The part of a polygon on the side of the line through `punt` that `normaal` points to
// (Sutherland-Hodgman against one half-plane; a concave polygon may keep a seam of zero width,
// which fills nothing).
std::vector<P> knip(const std::vector<P>& vorm, P punt, P normaal) {
    std::vector<P> uit;
    auto kant = [&](P q) { return (q.x - punt.x) * normaal.x + (q.y - punt.y) * normaal.y; };
    for (std::size_t i = 0; i < vorm.size(); ++i) {
        const P a = vorm[i], b = vorm[(i + 1) % vorm.size()];
        const double da = kant(a), db = kant(b);
        if (da >= 0) uit.push_back(a);
        if ((da >= 0) != (db >= 0)) uit.push_back(a + (b - a) * (da / (da - db)));
    }
    return uit;
}

P zwaartepunt(const std::vector<P>& punten) {
    P som;
    for (const P& p : punten) som = som + p;
    return punten.empty() ? som : som * (1.0 / double(punten.size()));
}

// Draws shapes, creating a pen or brush only when the colour changes and deleting the old one.
// The metafile knows only plain colours, so a gradient is laid as bands: the shape, then the part
// of it beyond each next line across the gradient, every band a step lighter. Each band lies over
// the one before, so no seam shows between them.
class Tekening {
public:
    explicit Tekening(WmfSchrijver& w) : w_(w) {}

    void verloop(const std::vector<P>& vorm, P van, P naar, Kleur begin, Kleur eind, int banden) {
        const P as = naar - van;
        for (int k = 0; k < banden; ++k) {
            const std::vector<P> deel = k == 0 ? vorm : knip(vorm, van + as * (double(k) / banden), as);
            if (deel.size() >= 3) vul(deel, meng(begin, eind, double(k) / (banden - 1)));
        }
    }
    // A soft highlight: the blob shrunk towards its middle step by step, each step lighter.
    void glansvlek(const std::vector<P>& vlek, Kleur van, Kleur naar, int stappen) {
        const P m = zwaartepunt(vlek);
        for (int k = 0; k < stappen; ++k) {
            std::vector<P> kleiner;
            const double f = 1.0 - double(k) / stappen;
            for (const P& p : vlek) kleiner.push_back(m + (p - m) * f);
            vul(kleiner, meng(van, naar, double(k + 1) / stappen));
        }
    }
    void omlijn(const std::vector<P>& vorm, Kleur kleur, int dikte) {
        std::vector<P> rond = vorm;
        rond.push_back(vorm.front());
        lijn(rond, kleur, dikte);
    }

    void vul(const std::vector<P>& vorm, Kleur vulling, std::optional<Kleur> lijn = std::nullopt, int dikte = 14) {
        kiesKwast(vulling);
        kiesPen(lijn, dikte);
        const auto punten = afgerond(vorm);
        w_.veelhoek(punten);
    }
    void lijn(const std::vector<P>& lijn, Kleur kleur, int dikte) {
        kiesPen(kleur, dikte);
        const auto punten = afgerond(lijn);
        w_.lijnen(punten);
    }

private:
    static std::vector<Punt> afgerond(const std::vector<P>& vorm) {
        std::vector<Punt> uit;
        for (const P& p : vorm) {
            const Punt q{int(std::lround(p.x)), int(std::lround(p.y))};
            if (uit.empty() || q.x != uit.back().x || q.y != uit.back().y) uit.push_back(q);
        }
        return uit;
    }
    void kiesKwast(Kleur k) {
        if (kwast_ && k.rood == kwastKleur_.rood && k.groen == kwastKleur_.groen && k.blauw == kwastKleur_.blauw)
            return;
        const int nieuw = w_.kwast(k);
        w_.kies(nieuw);
        if (kwast_) w_.wis(*kwast_);
        kwast_ = nieuw;
        kwastKleur_ = k;
    }
    void kiesPen(std::optional<Kleur> k, int dikte) {
        const Kleur kleur = k.value_or(Kleur{});
        if (pen_ && k.has_value() == penZichtbaar_ && dikte == penDikte_ && kleur.rood == penKleur_.rood &&
            kleur.groen == penKleur_.groen && kleur.blauw == penKleur_.blauw)
            return;
        const int nieuw = k ? w_.pen(kleur, dikte) : w_.geenPen();
        w_.kies(nieuw);
        if (pen_) w_.wis(*pen_);
        pen_ = nieuw;
        penZichtbaar_ = k.has_value();
        penKleur_ = kleur;
        penDikte_ = dikte;
    }

    WmfSchrijver& w_;
    std::optional<int> kwast_, pen_;
    Kleur kwastKleur_, penKleur_;
    bool penZichtbaar_ = false;
    int penDikte_ = 0;
};

// Bloom coordinates: relative to the heart of the flower.
constexpr P hart{1700, 1130};
P b(double x, double y) { return hart + P{x, y}; }

// A leaf from its foot to its tip: a darker and a lighter half with toothed edges, a midrib and veins.
void blad(Tekening& t, P voet, P punt, double wijdte, double buiging) {
    const P as = punt - voet;
    const P dwars = links(as);
    const int stappen = 60;
    auto midden = [&](double u) {
        return voet + as * u + dwars * (buiging * lengte(as) * std::sin(std::numbers::pi * u));
    };
    auto halveWijdte = [&](double u) {
        return wijdte / 2 * std::pow(std::sin(std::numbers::pi * std::pow(u, 0.8)), 0.75);
    };
    auto rand_ = [&](double u, double kant) {
        const double tand = u > 0.12 && u < 0.95 ? std::fmod(u * 9, 1.0) * wijdte * 0.05 : 0;
        return midden(u) + dwars * (kant * (halveWijdte(u) + tand));
    };
    for (double kant : {-1.0, 1.0}) {
        std::vector<P> helft;
        for (int i = 0; i <= stappen; ++i) helft.push_back(midden(double(i) / stappen));
        for (int i = stappen; i >= 0; --i) helft.push_back(rand_(double(i) / stappen, kant));
        // Light along the midrib, darker towards the toothed edge; the lit half brighter.
        const P m = midden(0.5);
        const Kleur binnen = kant < 0 ? groen : groenLicht, buiten = kant < 0 ? groenRand : groenDonker;
        t.verloop(helft, m, m + dwars * (kant * wijdte * 0.5), binnen, buiten, 10);
        if (kant > 0) {
            // The gloss of a waxy leaf on the lit half.
            std::vector<P> vlek;
            for (int i = 0; i <= 24; ++i) {
                const double u = 0.2 + 0.5 * i / 24.0, bol = std::sin(std::numbers::pi * i / 24.0);
                vlek.push_back(midden(u) + dwars * (kant * halveWijdte(u) * (0.45 - 0.12 * bol)));
            }
            for (int i = 24; i >= 0; --i) {
                const double u = 0.2 + 0.5 * i / 24.0, bol = std::sin(std::numbers::pi * i / 24.0);
                vlek.push_back(midden(u) + dwars * (kant * halveWijdte(u) * (0.45 + 0.2 * bol)));
            }
            t.glansvlek(vlek, meng(groenLicht, groen, 0.3), meng(groenLicht, wit, 0.4), 6);
        }
        t.omlijn(helft, groenRand, 12);
    }
    std::vector<P> nerfLijn;
    for (int i = 0; i <= stappen - 4; ++i) nerfLijn.push_back(midden(double(i) / stappen));
    t.lijn(nerfLijn, nerf, 16);
    for (double u : {0.22, 0.42, 0.62}) {
        for (double kant : {-1.0, 1.0}) {
            const P van = midden(u);
            const P naar = tussen(midden(u + 0.14), rand_(u + 0.16, kant), 0.7);
            t.lijn(Vorm(van).naar(tussen(van, naar, 0.4) + as * 0.02, tussen(van, naar, 0.8), naar, 10), nerf, 9);
        }
    }
}

// A thorn on the edge of a stem: foot on the stem, hooked tip pointing up and outwards.
void doorn(Tekening& t, P voet, double kant) {
    auto d = [voet, kant](double x, double y) { return voet + P{kant * x * 1.4, y * 1.4}; };
    const Vorm vorm =
        Vorm(d(0, -45)).naar(d(40, -55), d(80, -90), d(110, -120), 10).naar(d(85, -60), d(50, 20), d(0, 45), 10);
    t.vul(vorm, groenDonker, groenRand, 12);
}

void steel(Tekening& t) {
    const Vorm lijn = Vorm(b(0, 560)).naar(b(-60, 1200), b(120, 1800), b(-110, 2600), 60);
    // A round stem: dark at its shaded side, lighter bands towards the lit side, a shine along it.
    t.vul(band(lijn, 118, 92), groenRand);
    const Kleur tinten[] = {groenDonker, groen, groenLicht, meng(groenLicht, nerf, 0.5)};
    for (int k = 0; k < 4; ++k) {
        const double f = 0.82 - 0.2 * k, opzij = -14.0 - 7.0 * k;
        const Vorm deel =
            Vorm(b(opzij, 560)).naar(b(-60 + opzij, 1200), b(120 + opzij, 1800), b(-110 + opzij, 2600), 60);
        t.vul(band(deel, 118 * f, 92 * f), tinten[k]);
    }
    t.omlijn(band(lijn, 118, 92), groenRand, 12);
    doorn(t, b(-50, 1000), -1);
    doorn(t, b(42, 1450), 1);
    doorn(t, b(-8, 2050), -1);
    doorn(t, b(-90, 2420), 1);
}

void knop(Tekening& t) {
    // A twig from the stem up to the right, carrying a closed bud.
    const Vorm twijg = Vorm(b(20, 1420)).naar(b(400, 1300), b(1050, 1300), b(1180, 1070), 30);
    t.vul(band(twijg, 66, 46), groenDonker, groenRand, 12);
    const Vorm lichtTwijg = Vorm(b(20, 1410)).naar(b(400, 1288), b(1050, 1290), b(1172, 1065), 30);
    t.vul(band(lichtTwijg, 24, 16), groenLicht);
    const P k = b(1180, 900);
    auto q = [k](double x, double y) { return k + P{x, y} * 1.35; };
    const Vorm knopVorm = Vorm(q(-120, 40))
                              .naar(q(-150, -120), q(-40, -230), q(30, -260))
                              .naar(q(40, -170), q(150, -60), q(110, 60))
                              .naar(q(60, 130), q(-80, 120), q(-120, 40));
    t.verloop(knopVorm, q(130, 40), q(-110, -150), schaduw, licht, 7);
    t.omlijn(knopVorm, rand, 14);
    t.glansvlek(Vorm(q(-60, 0)).naar(q(-70, -110), q(-10, -190), q(30, -250)).naar(q(0, -140), q(10, -40), q(-60, 0)),
                licht, glim, 5);
    // Sepals hugging the bud.
    t.vul(Vorm(q(-10, 110))
              .naar(q(-120, 100), q(-170, -20), q(-150, -90))
              .naar(q(-110, 0), q(-60, 50), q(0, 60))
              .naar(q(60, 40), q(120, -20), q(170, -40))
              .naar(q(150, 40), q(90, 110), q(-10, 110)),
          groen, groenRand, 12);
    t.vul(Vorm(q(-20, 70)).naar(q(-10, -20), q(20, -90), q(60, -150)).naar(q(60, -60), q(50, 10), q(30, 80)),
          groenDonker, groenRand, 12);
}

// A dewdrop on a surface of colour `onder`: darker where it faces the light, bright where the light
// comes through, a thin rim and a white glint.
std::vector<P> ovaal(P m, double rx, double ry) {
    std::vector<P> uit;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * std::numbers::pi / 36;
        uit.push_back(m + P{rx * std::cos(a), ry * std::sin(a)});
    }
    return uit;
}

void dauw(Tekening& t, P m, double r, Kleur onder) {
    t.vul(ovaal(m + P{r * 0.25, r * 0.3}, r * 1.05, r * 0.95), meng(onder, rand, 0.6));
    t.verloop(ovaal(m, r, r * 0.92), m + P{-r, -r}, m + P{r, r}, meng(onder, rand, 0.45), meng(onder, wit, 0.6), 5);
    t.omlijn(ovaal(m, r, r * 0.92), meng(onder, rand, 0.7), 6);
    t.vul(ovaal(m + P{-r * 0.35, -r * 0.35}, r * 0.28, r * 0.2), wit);
    t.vul(ovaal(m + P{r * 0.38, r * 0.42}, r * 0.22, r * 0.12), meng(onder, wit, 0.8));
}

// A petal: its rim, a curve from left to right with the petal below it, and the rest of its outline
// back to where the rim starts. The rim rolls outwards, showing the lighter underside as a band along
// it, dikteLinks thick at its left end and dikteRechts at its right end.
void bloemblad(Tekening& t, const Vorm& rim, const Vorm& terug, Kleur kleur, Kleur rolKleur, double dikteLinks,
               double dikteRechts) {
    // Deep at the foot, the petal's own colour up at the rim.
    const std::vector<P> vorm = Vorm(rim.punten().front()).plak(rim.punten()).plak(terug.punten());
    const P boven = zwaartepunt(rim.punten()), onder = zwaartepunt(terug.punten());
    t.verloop(vorm, onder + (onder - boven) * 0.3, boven, meng(kleur, rand, 0.55), kleur, 14);
    t.omlijn(vorm, rand, 12);
    const auto& r = rim.punten();
    std::vector<P> binnen;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const double u = double(i) / double(r.size() - 1);
        const P richting = r[std::min(i + 1, r.size() - 1)] - r[i == 0 ? 0 : i - 1];
        const double dikte = (dikteLinks * (1 - u) + dikteRechts * u) * std::sqrt(std::sin(std::numbers::pi * u));
        binnen.push_back(r[i] - links(richting) * dikte);
    }
    const std::vector<P> rol = Vorm(r.front()).plak(r).plak(omgekeerd(binnen));
    t.vul(rol, rolKleur, rand, 10);
    // The rolled edge catches the light along its middle.
    std::vector<P> glimlijn;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const double u = double(i) / double(r.size() - 1);
        if (u < 0.15 || u > 0.85) continue;
        glimlijn.push_back(tussen(r[i], binnen[i], 0.4));
    }
    if (glimlijn.size() > 1) t.lijn(glimlijn, meng(rolKleur, wit, 0.45), 12);
}

void bloem(Tekening& t) {
    // Sepals under the flower.
    t.vul(
        Vorm(b(-60, 480)).naar(b(-300, 540), b(-520, 600), b(-720, 760)).naar(b(-520, 500), b(-300, 430), b(-100, 400)),
        groenDonker, groenRand);
    t.vul(Vorm(b(60, 480)).naar(b(300, 540), b(520, 620), b(680, 800)).naar(b(520, 520), b(300, 430), b(100, 400)),
          groen, groenRand);
    t.vul(Vorm(b(-80, 480)).naar(b(-60, 600), b(-10, 700), b(30, 800)).naar(b(60, 680), b(90, 580), b(80, 470)), groen,
          groenRand);

    // Back petals, darkest.
    bloemblad(t,
              Vorm(b(-420, -330))
                  .naar(b(-460, -700), b(-160, -820), b(0, -740))
                  .naar(b(160, -820), b(460, -700), b(420, -330)),
              Vorm(b(420, -330)).naar(b(200, -180), b(-200, -180), b(-420, -330)), schaduw, donker, 30, 30);
    bloemblad(t, Vorm(b(-980, -430)).naar(b(-760, -700), b(-320, -640), b(-120, -260)),
              Vorm(b(-120, -260))
                  .naar(b(-200, 100), b(-450, 300), b(-700, 250))
                  .naar(b(-900, 100), b(-960, -200), b(-980, -430)),
              donker, rood, 80, 10);
    bloemblad(
        t, Vorm(b(120, -260)).naar(b(320, -640), b(760, -700), b(980, -430)),
        Vorm(b(980, -430)).naar(b(960, -200), b(900, 100), b(700, 250)).naar(b(450, 300), b(200, 100), b(120, -260)),
        donker, rood, 10, 80);

    // The heart: a closed bud whose petals wind in a spiral, seen from a little above.
    const Vorm kern = Vorm(b(-400, -460))
                          .naar(b(-380, -740), b(380, -740), b(400, -460))
                          .naar(b(450, -100), b(250, 200), b(0, 250))
                          .naar(b(-250, 200), b(-450, -100), b(-400, -460));
    t.verloop(kern, b(0, 250), b(0, -700), schaduw, rood, 6);
    t.omlijn(kern, rand, 12);
    t.vul(Vorm(b(-350, -520))
              .naar(b(-330, -700), b(330, -710), b(350, -520))
              .naar(b(220, -430), b(-220, -430), b(-350, -520)),
          schaduw, rand);
    std::vector<P> spiraal;
    for (int i = 0; i <= 90; ++i) {
        const double hoek = 0.35 + i * 3.6 * std::numbers::pi / 90;
        const double straal = 300 * (1 - i / 105.0);
        spiraal.push_back(b(straal * std::cos(hoek) - 10, 0.4 * straal * std::sin(hoek) - 575));
    }
    // The edge of the innermost petal curling into the heart: lit outside, deep red where it
    // disappears into the shadow.
    const int stukken = 9;
    for (int k = stukken - 1; k >= 0; --k) {
        const std::size_t van = spiraal.size() * std::size_t(k) / stukken,
                          tot = spiraal.size() * std::size_t(k + 1) / stukken;
        const std::vector<P> stuk(spiraal.begin() + std::ptrdiff_t(van),
                                  spiraal.begin() + std::ptrdiff_t(std::min(tot + 1, spiraal.size())));
        const double u0 = double(van) / double(spiraal.size()), u1 = double(tot) / double(spiraal.size());
        t.vul(band(stuk, 80 - 62 * u0, 80 - 62 * u1), meng(glans, schaduw, double(k) / (stukken - 1)));
    }
    t.omlijn(band(spiraal, 80, 18), rand, 10);
    bloemblad(t, Vorm(b(-350, -520)).naar(b(-220, -430), b(220, -430), b(350, -520)),
              Vorm(b(350, -520)).naar(b(380, -300), b(-380, -300), b(-350, -520)), rood, glans, 40, 40);

    // The ring around the heart: two petals wrapping it, each overlapping the other.
    bloemblad(
        t, Vorm(b(-720, -330)).naar(b(-450, -220), b(-100, -200), b(150, -290)),
        Vorm(b(150, -290)).naar(b(200, 0), b(100, 300), b(-80, 420)).naar(b(-400, 420), b(-760, 200), b(-720, -330)),
        rood, glans, 70, 25);
    bloemblad(
        t, Vorm(b(-120, -280)).naar(b(100, -170), b(450, -190), b(740, -300)),
        Vorm(b(740, -300)).naar(b(760, 220), b(420, 420), b(120, 420)).naar(b(-60, 300), b(-180, 20), b(-120, -280)),
        rood, glans, 25, 70);

    // The open petals in front, lightest, their rims rolled back and catching the light.
    bloemblad(t, Vorm(b(-1000, -130)).naar(b(-760, 60), b(-400, 160), b(120, 110)),
              Vorm(b(120, 110))
                  .naar(b(150, 300), b(-50, 560), b(-420, 600))
                  .naar(b(-760, 580), b(-1040, 260), b(-1000, -130)),
              licht, glim, 80, 25);
    bloemblad(
        t, Vorm(b(-120, 130)).naar(b(300, 190), b(760, 80), b(1000, -90)),
        Vorm(b(1000, -90)).naar(b(1040, 280), b(760, 590), b(420, 610)).naar(b(100, 600), b(-150, 330), b(-120, 130)),
        licht, glim, 25, 80);
    bloemblad(
        t, Vorm(b(-460, 230)).naar(b(-220, 420), b(220, 420), b(460, 230)),
        Vorm(b(460, 230)).naar(b(460, 450), b(220, 660), b(0, 660)).naar(b(-220, 660), b(-460, 450), b(-460, 230)),
        licht, glim, 45, 45);

    // Soft shine along the rounded sides, and a glint on the front petal.
    t.glansvlek(Vorm(b(-930, 100))
                    .naar(b(-880, 300), b(-740, 440), b(-580, 500))
                    .naar(b(-720, 400), b(-840, 280), b(-930, 100)),
                licht, glim, 5);
    t.glansvlek(
        Vorm(b(930, 120)).naar(b(880, 320), b(740, 450), b(580, 510)).naar(b(720, 410), b(840, 300), b(930, 120)),
        licht, glans, 4);
    t.glansvlek(
        Vorm(b(-250, 470)).naar(b(-150, 420), b(60, 420), b(180, 460)).naar(b(60, 480), b(-150, 490), b(-250, 470)),
        licht, glim, 4);
    // Dewdrops resting on the petals.
    dauw(t, b(-640, 330), 70, licht);
    dauw(t, b(560, 300), 52, licht);
}

std::vector<std::uint8_t> teken() {
    WmfSchrijver w(breedte, hoogte, 960);  // 960 units to the inch: 3370 units are 5055 twips
    Tekening t(w);
    steel(t);
    knop(t);
    blad(t, b(-40, 1750), b(-1250, 1450), 560, 0.08);
    blad(t, b(-70, 2200), b(1100, 2050), 600, -0.07);
    blad(t, b(-80, 1180), b(-700, 850), 300, 0.1);
    bloem(t);
    return w.bytes();
}

}  // namespace
}  // namespace tuinzin::roos

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: roos_maker <uit.wmf>\n");
        return 2;
    }
    const auto bytes = tuinzin::roos::teken();
    std::ofstream uit(argv[1], std::ios::binary | std::ios::trunc);
    uit.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return uit.good() ? 0 : 1;
}
