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
const QColor kDoorhaal(60, 60, 60);       // line through an extra character
const QColor kTeVeelVlak(230, 230, 230);  // box behind an extra character
const QColor kPapier(255, 255, 255);
const QColor kRand(160, 160, 160);

QFont gewoon(const QFont& letter) {
    QFont f = letter;
    f.setBold(false);
    return f;
}

QFont klein(const QFont& letter) {
    QFont f = gewoon(letter);
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * 0.8);
    } else if (f.pixelSize() > 0) {
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * 0.8))));
    }
    return f;
}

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
            const QColor vlak = s.soort == VerschilWeergave::Soort::Anders ? kGeel : kTeVeelVlak;
            for (const QRectF& r : vakken(layout, s)) p.fillRect(r.translated(oorsprong), vlak);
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
                        p.setPen(QPen(kDoorhaal, dik * 0.8, Qt::SolidLine, Qt::RoundCap));
                        const double h = v.height() * 0.3;
                        const double b = std::max(v.width() / 2, h * 0.6);
                        p.drawLine(QPointF(v.center().x() - b, v.center().y() + h),
                                   QPointF(v.center().x() + b, v.center().y() - h));
                    } else {
                        p.fillRect(QRectF(v.left() - 1, v.center().y() - dik / 2, v.width() + 2, dik), kDoorhaal);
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
        double y = 0;
        layout.beginLayout();
        for (QTextLine regel = layout.createLine(); regel.isValid(); regel = layout.createLine()) {
            regel.setLineWidth(binnen);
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

VerschilWeergave::VerschilWeergave(const Vergelijking& vergelijking, const QFont& letter, QWidget* ouder)
    : QWidget(ouder),
      markeringen_(markeringenVoor(vergelijking)) {
    for (const std::string& regel : uitleg(vergelijking)) uitleg_ << QString::fromStdString(regel);

    auto* lijst = new QVBoxLayout(this);
    lijst->setContentsMargins(0, 0, 0, 0);
    const QFontMetricsF m(letter);
    lijst->setSpacing(static_cast<int>(std::ceil(m.height() * 0.2)));

    const auto bijschrift = [&](const QString& tekst) {
        auto* l = new QLabel(tekst, this);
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

QString VerschilWeergave::antwoordTekst() const { return antwoord_->tekst(); }
QString VerschilWeergave::zinTekst() const { return zin_->tekst(); }

int VerschilWeergave::heightForWidth(int breedte) const { return layout()->heightForWidth(breedte); }

QSize VerschilWeergave::sizeHint() const {
    const int breedte = std::max(antwoord_->sizeHint().width(), zin_->sizeHint().width());
    return {breedte, heightForWidth(breedte)};
}

QSize VerschilWeergave::minimumSizeHint() const {
    const int breedte = std::max(antwoord_->minimumSizeHint().width(), zin_->minimumSizeHint().width());
    return {breedte, heightForWidth(breedte)};
}

}  // namespace tuinzin
