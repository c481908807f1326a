#pragma once
// The differences of a wrong answer, drawn with the marks of core/Markering.h (the child's answer
// and the right sentence one above the other), and the Dutch line(s) below. An empty answer or a
// different sentence gets no marks, only its line.

#include "core/Markering.h"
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
