#pragma once
// The differences of a wrong answer, marked the way a teacher marks a dictation: the child's answer
// and the right sentence one above the other, every difference marked in colour and in shape (so a
// colour-blind child sees it too), and the Dutch line(s) below:
// - something missing: red in the right sentence with a triangle under it, and a small triangle
//   at the place in the answer where it belongs;
// - something extra: struck through in the answer;
// - a different capital, letter or mark: a yellow box with a thick blue line under it, in both.
// An empty answer or a different sentence gets no marks, only its line.

#include "core/Vergelijking.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <vector>

class QLabel;

namespace tuinzin {

class GemarkeerdeTekst;

class VerschilWeergave : public QWidget {
    Q_OBJECT
public:
    enum class Tekst { Antwoord, Zin };
    enum class Soort {
        Ontbreekt,  // in the sentence: what the answer lacks
        TeVeel,     // in the answer: what does not belong
        Anders,     // in both: what differs
        Plek,       // in the answer, length 0: where something missing belongs
    };
    struct Markering {
        Tekst tekst;
        std::size_t begin;   // in characters (code points) of that text, as in the comparison
        std::size_t lengte;  // 0 for Plek
        Soort soort;
        bool operator==(const Markering&) const = default;
    };

    // `letter` is the sentence font of the main window (large and bold); the captions and the
    // lines take the same family and size, not bold.
    VerschilWeergave(const Vergelijking& vergelijking, const QFont& letter, QWidget* ouder = nullptr);

    const std::vector<Markering>& markeringen() const { return markeringen_; }
    QString antwoordTekst() const;
    QString zinTekst() const;
    QStringList uitlegRegels() const { return uitleg_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The marks as the child sees them.
    static std::vector<Markering> markeringenVoor(const Vergelijking& vergelijking);

private:
    std::vector<Markering> markeringen_;
    QStringList uitleg_;
    GemarkeerdeTekst* antwoord_ = nullptr;
    GemarkeerdeTekst* zin_ = nullptr;
};

}  // namespace tuinzin
