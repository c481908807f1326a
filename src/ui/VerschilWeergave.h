#pragma once
// The differences of a wrong answer, marked the way a teacher marks a dictation, with the marks of
// core/Markering.h: the child's answer and the right sentence one above the other, every difference
// marked in colour and in shape (so a colour-blind child sees it too), and the Dutch line(s) below:
// - something missing: red in the right sentence with a triangle under it, and a small triangle
//   at the place in the answer where it belongs;
// - something extra: boxed in pink and struck through in the same red, in the answer;
// - a different capital, letter or mark: a yellow box with a thick blue line under it, in both.
// An empty answer or a different sentence gets no marks, only its line.
// The two texts break into lines at the same places: line k of the answer holds what line k of the
// sentence holds, so the eye can go from one to the other.

#include "core/Markering.h"
#include "core/Vergelijking.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;

namespace tuinzin {

class GemarkeerdeTekst;

// `letter` larger or smaller by `factor`, in points or pixels as it is given.
QFont geschaald(const QFont& letter, double factor);

class VerschilWeergave : public QWidget {
    Q_OBJECT
public:
    using Tekst = MarkeerTekst;
    using Soort = MarkeerSoort;
    using Markering = tuinzin::Markering;

    // `letter` is the sentence font of the main window (large and bold); the captions and the
    // lines take the same family and size, not bold.
    VerschilWeergave(const Vergelijking& vergelijking, const QFont& letter, QWidget* ouder = nullptr);

    const std::vector<Markering>& markeringen() const { return markeringen_; }
    QString antwoordTekst() const;
    QString zinTekst() const;
    QStringList uitlegRegels() const { return uitleg_; }
    // The sentence's letter the display uses; a box short of room may give a smaller one.
    const QFont& letter() const { return letter_; }
    void zetLetter(const QFont& letter);
    // The first character (QString position) of every line of a text, as laid out now.
    std::vector<int> regelBeginsOpScherm(Tekst tekst) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The marks as the child sees them.
    static std::vector<Markering> markeringenVoor(const Vergelijking& vergelijking);

    // Where both texts start a new line (in characters), as many for each: line k of the answer
    // holds what line k of the sentence holds. Lines break after a blank of the sentence where both
    // parts fit `maxBreedte`; `breedte(zin, van, tot)` measures characters [van, tot) of the sentence
    // (zin true) or of the answer, without blanks at the end. A word wider than a line is cut.
    struct Afbreking {
        std::vector<std::size_t> zin;
        std::vector<std::size_t> antwoord;
        bool operator==(const Afbreking&) const = default;
    };
    using Maat = std::function<double(bool zin, std::size_t van, std::size_t tot)>;
    static Afbreking gedeeldeAfbreking(const std::u32string& zin, const std::u32string& antwoord,
                                       const std::vector<Verschil>& verschillen, const Maat& breedte,
                                       double maxBreedte);

private:
    // The line starts (QString positions) of the answer (zin false) or the sentence at an inner width.
    std::vector<int> regelBegins(bool zin, double binnen) const;

    Vergelijking vergelijking_;
    QFont letter_;
    mutable std::map<int, Afbreking> afbrekingen_;  // by inner width
    std::vector<Markering> markeringen_;
    QStringList uitleg_;
    GemarkeerdeTekst* antwoord_ = nullptr;
    GemarkeerdeTekst* zin_ = nullptr;
};

}  // namespace tuinzin
