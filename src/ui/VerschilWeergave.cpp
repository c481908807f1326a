#include "ui/VerschilWeergave.h"

#include "core/Teksten.h"
#include "core/Uitleg.h"
#include "ui/Algemeen.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tuinzin {

namespace {

// Colours that stay apart for colour-blind eyes, and each mark has its own shape as well.
const QColor kRood(200, 16, 46);          // missing
const QColor kGeel(255, 224, 102);        // box behind a different character
const QColor kBlauw(0, 87, 184);          // line under a different character
const QColor kDoorhaal = kRood;           // line through an extra character: as plain as a missing one
const QColor kTeVeelVlak(255, 205, 214);  // box behind an extra character, with a red edge
const QColor kPapier(255, 255, 255);
const QColor kRand(160, 160, 160);

}  // namespace

QFont geschaald(const QFont& letter, double factor) {
    QFont f = letter;
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * factor);
    } else if (f.pixelSize() > 0) {
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * factor))));
    }
    return f;
}

namespace {

QFont gewoon(const QFont& letter) {
    QFont f = letter;
    f.setBold(false);
    return f;
}

QFont klein(const QFont& letter) { return geschaald(gewoon(letter), 0.8); }

// A text as the display shows it: broken bytes as the replacement character, and where every
// code point starts in the QString.
struct Weergave {
    QString tekst;
    std::vector<int> begin;  // size: characters + 1
};

Weergave weergave(const std::string& utf8) {
    Weergave w;
    for (char32_t c : naarTekens(utf8)) {
        w.begin.push_back(static_cast<int>(w.tekst.size()));
        if (c >= kFouteByte) c = 0xFFFD;
        w.tekst += QString::fromUcs4(&c, 1);
    }
    w.begin.push_back(static_cast<int>(w.tekst.size()));
    return w;
}

}  // namespace

// One text in a white box, wrapped at word boundaries, with its marks. Every line leaves room
// below for the triangles.
class GemarkeerdeTekst : public QWidget {
public:
    struct Stuk {
        int van, tot;  // QString positions; van == tot for a place between two characters
        VerschilWeergave::Soort soort;
    };

    GemarkeerdeTekst(const std::string& utf8, const QFont& letter, QWidget* ouder)
        : QWidget(ouder),
          weergave_(weergave(utf8)),
          letter_(letter) {
        setFont(letter);
        QSizePolicy beleid(QSizePolicy::Preferred, QSizePolicy::Preferred);
        beleid.setHeightForWidth(true);
        setSizePolicy(beleid);
    }

    void voegToe(std::size_t begin, std::size_t lengte, VerschilWeergave::Soort soort) {
        const auto n = weergave_.begin.size() - 1;
        const std::size_t van = std::min(begin, n), tot = std::min(begin + lengte, n);
        stukken_.push_back({weergave_.begin[van], weergave_.begin[tot], soort});
    }

    const QString& tekst() const { return weergave_.tekst; }
    void zetLetter(const QFont& letter) {
        letter_ = letter;
        setFont(letter);
        updateGeometry();
        update();
    }
    // Where this text starts its lines 2, 3, ... at an inner width (QString positions); without
    // it the text wraps at its own words.
    void zetAfbreker(std::function<std::vector<int>(double)> afbreker) { afbreker_ = std::move(afbreker); }
    // The first character of every line, as laid out at the current width.
    std::vector<int> regelBegins() const {
        QTextLayout layout;
        leg(layout, width());
        std::vector<int> uit;
        for (int k = 0; k < layout.lineCount(); ++k) uit.push_back(layout.lineAt(k).textStart());
        return uit;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override {
        QTextLayout layout;
        return static_cast<int>(std::ceil(leg(layout, breedte))) + 2 * rand();
    }
    QSize sizeHint() const override {
        const QFontMetricsF m(letter_);
        const double natuurlijk = m.horizontalAdvance(weergave_.tekst) + m.averageCharWidth() * 2;
        const int breedte = static_cast<int>(std::ceil(std::min(natuurlijk, m.averageCharWidth() * 45))) + 2 * rand();
        return {breedte, heightForWidth(breedte)};
    }
    // A window sets its least height from the height at its least width: not too narrow, then.
    QSize minimumSizeHint() const override {
        const QFontMetricsF m(letter_);
        const int breedte =
            std::min(sizeHint().width(), static_cast<int>(std::ceil(m.averageCharWidth() * 30)) + 2 * rand());
        return {breedte, static_cast<int>(std::ceil(m.height() + driehoekRuimte())) + 2 * rand()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kRand, 1));
        p.setBrush(kPapier);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        QTextLayout layout;
        leg(layout, width());
        const QPointF oorsprong(rand(), rand());
        const QFontMetricsF m(letter_);
        const double dik = std::max(2.0, m.height() / 12);

        // Boxes behind the characters first, then the text, then lines and triangles over it.
        for (const Stuk& s : stukken_) {
            if (s.van == s.tot || s.soort == VerschilWeergave::Soort::Ontbreekt) continue;
            const bool teVeel = s.soort == VerschilWeergave::Soort::TeVeel;
            for (const QRectF& r : vakken(layout, s)) {
                const QRectF v = r.translated(oorsprong);
                p.fillRect(v, teVeel ? kTeVeelVlak : kGeel);
                if (teVeel) {
                    p.setPen(QPen(kRood, std::max(1.5, dik / 2)));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(v.adjusted(0.5, 0.5, -0.5, -0.5));
                }
            }
        }
        QList<QTextLayout::FormatRange> rood;
        for (const Stuk& s : stukken_) {
            if (s.soort != VerschilWeergave::Soort::Ontbreekt || s.van == s.tot) continue;
            QTextLayout::FormatRange f;
            f.start = s.van;
            f.length = s.tot - s.van;
            f.format.setForeground(kRood);
            rood.push_back(f);
        }
        p.setPen(Qt::black);
        layout.draw(&p, oorsprong, rood);

        for (const Stuk& s : stukken_) {
            switch (s.soort) {
            case VerschilWeergave::Soort::Anders:
                for (const QRectF& r : vakken(layout, s)) {
                    const QRectF v = r.translated(oorsprong);
                    p.fillRect(QRectF(v.left(), v.bottom() - dik, v.width(), dik), kBlauw);
                }
                break;
            case VerschilWeergave::Soort::TeVeel:
                for (const QRectF& r : vakken(layout, s)) {
                    const QRectF v = r.translated(oorsprong);
                    if (geenLetters(s)) {
                        // A line through a blank would look like a hyphen, and one at the middle
                        // of a line misses a period: a slash through blanks and marks.
                        p.setPen(QPen(kDoorhaal, dik * 1.2, Qt::SolidLine, Qt::RoundCap));
                        const double h = v.height() * 0.3;
                        const double b = std::max(v.width() / 2, h * 0.6);
                        p.drawLine(QPointF(v.center().x() - b, v.center().y() + h),
                                   QPointF(v.center().x() + b, v.center().y() - h));
                    } else {
                        p.fillRect(QRectF(v.left() - 1, v.center().y() - dik * 0.6, v.width() + 2, dik * 1.2),
                                   kDoorhaal);
                    }
                }
                break;
            case VerschilWeergave::Soort::Ontbreekt:
                for (const QRectF& r : tekens(layout, s)) driehoek(p, r.translated(oorsprong), m, 1.0);
                break;
            case VerschilWeergave::Soort::Plek: {
                QTextLine regel = layout.lineForTextPosition(s.van);
                if (!regel.isValid() && layout.lineCount() > 0) regel = layout.lineAt(layout.lineCount() - 1);
                if (!regel.isValid()) break;
                const double x = regel.cursorToX(s.van);
                driehoek(p, QRectF(x, regel.y(), 0, regel.height()).translated(oorsprong), m, 0.8);
                break;
            }
            }
        }
    }

private:
    Weergave weergave_;
    QFont letter_;
    std::vector<Stuk> stukken_;
    std::function<std::vector<int>(double)> afbreker_;

    int rand() const { return static_cast<int>(std::ceil(QFontMetricsF(letter_).height() * 0.25)); }
    double driehoekRuimte() const { return QFontMetricsF(letter_).height() * 0.4; }

    // Lays the text out in lines of the given outer width; returns the height of the lines.
    double leg(QTextLayout& layout, int breedte) const {
        layout.setText(weergave_.tekst.isEmpty() ? QStringLiteral(" ") : weergave_.tekst);
        layout.setFont(letter_);
        QTextOption optie;
        optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(optie);
        const double binnen = std::max(1, breedte - 2 * rand());
        const std::vector<int> begins =
            afbreker_ && !weergave_.tekst.isEmpty() ? afbreker_(binnen) : std::vector<int>{};
        double y = 0;
        std::size_t k = 0;
        layout.beginLayout();
        for (QTextLine regel = layout.createLine(); regel.isValid(); regel = layout.createLine()) {
            if (afbreker_ && !weergave_.tekst.isEmpty()) {
                const int tot = k < begins.size() ? begins[k] : static_cast<int>(weergave_.tekst.size());
                regel.setNumColumns(std::max(0, tot - regel.textStart()), binnen);
                ++k;
            } else {
                regel.setLineWidth(binnen);
            }
            regel.setPosition(QPointF(0, y));
            y += regel.height() + driehoekRuimte();
        }
        layout.endLayout();
        return y;
    }

    bool geenLetters(const Stuk& s) const {
        for (int q = s.van; q < s.tot; ++q) {
            if (weergave_.tekst.at(q).isLetterOrNumber()) return false;
        }
        return true;
    }

    // The rectangles a stretch covers, one per line it runs over; a blank is at least half a
    // letter wide, so that its mark shows.
    std::vector<QRectF> vakken(const QTextLayout& layout, const Stuk& s) const {
        std::vector<QRectF> uit;
        for (int k = 0; k < layout.lineCount(); ++k) {
            const QTextLine regel = layout.lineAt(k);
            const int van = std::max(s.van, regel.textStart());
            const int tot = std::min(s.tot, regel.textStart() + regel.textLength());
            if (van >= tot) continue;
            const double x1 = std::min(regel.cursorToX(van), regel.cursorToX(tot));
            const double breed = std::abs(regel.cursorToX(tot) - regel.cursorToX(van));
            const double minimum = QFontMetricsF(letter_).averageCharWidth() * 0.6;
            const double extra = std::max(0.0, minimum - breed) / 2;
            uit.emplace_back(x1 - extra, regel.y(), breed + 2 * extra, regel.height());
        }
        return uit;
    }
    // The rectangle of every single character of a stretch.
    std::vector<QRectF> tekens(const QTextLayout& layout, const Stuk& s) const {
        std::vector<QRectF> uit;
        for (int q = s.van; q < s.tot;) {
            int volgend = q + 1;
            if (q + 1 < s.tot && weergave_.tekst.at(q).isHighSurrogate()) volgend = q + 2;
            for (const QRectF& r : vakken(layout, {q, volgend, s.soort})) uit.push_back(r);
            q = volgend;
        }
        return uit;
    }

    // A filled triangle pointing up, centred under the rectangle, in the room below its line.
    void driehoek(QPainter& p, const QRectF& r, const QFontMetricsF& m, double schaal) const {
        const double h = driehoekRuimte() * 0.85 * schaal;
        const double b = std::max(h * 1.1, m.averageCharWidth() * 0.6 * schaal);
        const double x = r.center().x();
        const double top = r.bottom() + driehoekRuimte() * 0.1;
        QPainterPath pad;
        pad.moveTo(x, top);
        pad.lineTo(x + b / 2, top + h);
        pad.lineTo(x - b / 2, top + h);
        pad.closeSubpath();
        p.fillPath(pad, kRood);
    }
};

std::vector<VerschilWeergave::Markering> VerschilWeergave::markeringenVoor(const Vergelijking& vergelijking) {
    return tuinzin::markeringenVoor(vergelijking);
}

VerschilWeergave::Afbreking VerschilWeergave::gedeeldeAfbreking(const std::u32string& zin,
                                                                const std::u32string& antwoord,
                                                                const std::vector<Verschil>& verschillen,
                                                                const Maat& breedte, double maxBreedte) {
    const std::size_t nZin = zin.size(), nAntwoord = antwoord.size();
    // The answer's character that stands where character p of the sentence stands: past every
    // difference that ends at p (an extra bit stays at the end of the line before), and in
    // proportion within a difference.
    const auto inAntwoord = [&](std::size_t p) {
        std::size_t verschuif = 0;
        bool voorbij = true;
        std::ptrdiff_t delta = 0;
        for (const Verschil& v : verschillen) {
            if (p < v.zinPlek) break;
            if (p < v.zinPlek + v.zinLengte) {
                verschuif = v.antwoordPlek + (p - v.zinPlek) * v.antwoordLengte / v.zinLengte;
                voorbij = false;
                break;
            }
            delta = static_cast<std::ptrdiff_t>(v.antwoordPlek + v.antwoordLengte) -
                    static_cast<std::ptrdiff_t>(v.zinPlek + v.zinLengte);
        }
        if (voorbij) verschuif = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(p) + delta);
        return std::min(verschuif, nAntwoord);
    };
    const auto past = [&](bool inZin, std::size_t van, std::size_t tot) {
        return tot <= van || breedte(inZin, van, tot) <= maxBreedte;
    };

    Afbreking uit;
    std::size_t zinBegin = 0, antwoordBegin = 0;
    while (zinBegin < nZin) {
        if (past(true, zinBegin, nZin) && past(false, antwoordBegin, nAntwoord)) return uit;
        std::size_t beste = 0;
        for (std::size_t p = zinBegin + 1; p < nZin; ++p) {
            if (zin[p - 1] != U' ' || zin[p] == U' ') continue;
            if (!past(true, zinBegin, p)) break;  // a longer part of the sentence fits no better
            if (inAntwoord(p) >= antwoordBegin && past(false, antwoordBegin, inAntwoord(p))) beste = p;
        }
        if (beste == 0 && past(true, zinBegin, nZin)) break;  // only the answer goes on: see below
        if (beste == 0) {
            // No break at a blank fits: cut the word, with at least one character on the line.
            beste = zinBegin + 1;
            while (beste + 1 < nZin && past(true, zinBegin, beste + 1) &&
                   past(false, antwoordBegin, std::max(antwoordBegin, inAntwoord(beste + 1)))) {
                ++beste;
            }
        }
        uit.zin.push_back(beste);
        antwoordBegin = std::max(antwoordBegin, inAntwoord(beste));
        uit.antwoord.push_back(antwoordBegin);
        zinBegin = beste;
    }
    // The sentence's last line is reached but the answer goes on: it breaks at its own blanks.
    while (antwoordBegin < nAntwoord && !past(false, antwoordBegin, nAntwoord)) {
        std::size_t beste = 0;
        for (std::size_t p = antwoordBegin + 1; p < nAntwoord && past(false, antwoordBegin, p); ++p) {
            if (antwoord[p - 1] == U' ' && antwoord[p] != U' ') beste = p;
        }
        if (beste == 0) beste = antwoordBegin + 1;
        uit.zin.push_back(nZin);
        uit.antwoord.push_back(beste);
        antwoordBegin = beste;
    }
    return uit;
}

std::vector<int> VerschilWeergave::regelBegins(bool inZin, double binnen) const {
    const int sleutel = static_cast<int>(std::floor(binnen));
    auto it = afbrekingen_.find(sleutel);
    if (it == afbrekingen_.end()) {
        const Weergave zin = weergave(vergelijking_.zin);
        const Weergave antwoord = weergave(vergelijking_.antwoord);
        const QFontMetricsF maat(letter_);
        const Maat breedte = [&](bool z, std::size_t van, std::size_t tot) {
            const Weergave& w = z ? zin : antwoord;
            QString stuk = w.tekst.mid(w.begin[van], w.begin[tot] - w.begin[van]);
            while (stuk.endsWith(QLatin1Char(' '))) stuk.chop(1);
            return maat.horizontalAdvance(stuk);
        };
        it = afbrekingen_
                 .emplace(sleutel, gedeeldeAfbreking(naarTekens(vergelijking_.zin), naarTekens(vergelijking_.antwoord),
                                                     vergelijking_.verschillen, breedte, sleutel))
                 .first;
    }
    const Weergave w = weergave(inZin ? vergelijking_.zin : vergelijking_.antwoord);
    std::vector<int> uit;
    for (std::size_t p : inZin ? it->second.zin : it->second.antwoord)
        uit.push_back(w.begin[std::min(p, w.begin.size() - 1)]);
    return uit;
}

VerschilWeergave::VerschilWeergave(const Vergelijking& vergelijking, const QFont& letter, QWidget* ouder)
    : QWidget(ouder),
      vergelijking_(vergelijking),
      letter_(letter),
      markeringen_(markeringenVoor(vergelijking)) {
    for (const std::string& regel : uitleg(vergelijking)) uitleg_ << QString::fromStdString(regel);

    auto* lijst = new QVBoxLayout(this);
    lijst->setContentsMargins(0, 0, 0, 0);
    const QFontMetricsF m(letter);
    lijst->setSpacing(static_cast<int>(std::ceil(m.height() * 0.2)));

    const auto bijschrift = [&](const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QStringLiteral("bijschrift"));
        l->setFont(klein(letter));
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        lijst->addWidget(l);
    };
    bijschrift(qTekst(teksten::kJijTypte));
    antwoord_ = new GemarkeerdeTekst(vergelijking.antwoord, letter, this);
    antwoord_->setObjectName(QStringLiteral("antwoord"));
    lijst->addWidget(antwoord_);
    bijschrift(qTekst(teksten::kZoIsHetGoed));
    zin_ = new GemarkeerdeTekst(vergelijking.zin, letter, this);
    zin_->setObjectName(QStringLiteral("zin"));
    lijst->addWidget(zin_);
    for (const Markering& mk : markeringen_) {
        (mk.tekst == Tekst::Zin ? zin_ : antwoord_)->voegToe(mk.begin, mk.lengte, mk.soort);
    }
    // A different sentence or an empty answer has nothing to line up: each wraps at its own words.
    if (!vergelijking.andereZin() && !vergelijking.verschillen.empty()) {
        antwoord_->zetAfbreker([this](double binnen) { return regelBegins(false, binnen); });
        zin_->zetAfbreker([this](double binnen) { return regelBegins(true, binnen); });
    }

    auto* uitleg = new QLabel(uitleg_.join(QLatin1Char('\n')), this);
    uitleg->setObjectName(QStringLiteral("uitleg"));
    uitleg->setFont(gewoon(letter));
    uitleg->setWordWrap(true);
    uitleg->setTextFormat(Qt::PlainText);
    QSizePolicy uitlegBeleid(QSizePolicy::Preferred, QSizePolicy::Preferred);
    uitlegBeleid.setHeightForWidth(true);
    uitleg->setSizePolicy(uitlegBeleid);
    lijst->addSpacing(static_cast<int>(std::ceil(m.height() * 0.2)));
    lijst->addWidget(uitleg);
    // Room to spare goes below everything.
    lijst->addStretch(1);

    QSizePolicy beleid(QSizePolicy::Preferred, QSizePolicy::Preferred);
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
}

void VerschilWeergave::zetLetter(const QFont& letter) {
    letter_ = letter;
    afbrekingen_.clear();
    antwoord_->zetLetter(letter);
    zin_->zetLetter(letter);
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("bijschrift"))) l->setFont(klein(letter));
    if (auto* l = findChild<QLabel*>(QStringLiteral("uitleg"))) l->setFont(gewoon(letter));
    layout()->setSpacing(static_cast<int>(std::ceil(QFontMetricsF(letter).height() * 0.2)));
    layout()->invalidate();
    updateGeometry();
}

QString VerschilWeergave::antwoordTekst() const { return antwoord_->tekst(); }
std::vector<int> VerschilWeergave::regelBeginsOpScherm(Tekst tekst) const {
    return (tekst == Tekst::Zin ? zin_ : antwoord_)->regelBegins();
}
QString VerschilWeergave::zinTekst() const { return zin_->tekst(); }

int VerschilWeergave::heightForWidth(int breedte) const { return layout()->heightForWidth(breedte); }

QSize VerschilWeergave::sizeHint() const {
    const int breedte = std::max(antwoord_->sizeHint().width(), zin_->sizeHint().width());
    return {breedte, heightForWidth(breedte)};
}

QSize VerschilWeergave::minimumSizeHint() const {
    // The height follows from the width it gets (heightForWidth); the height at the least width
    // would make a box on a small screen taller than the screen.
    const int breedte = std::max(antwoord_->minimumSizeHint().width(), zin_->minimumSizeHint().width());
    return {breedte, layout()->minimumSize().height()};
}

}  // namespace tuinzin
