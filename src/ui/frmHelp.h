#pragma once
// The help window: the lines of the help file rise slowly over a dark-to-blue gradient, centred,
// changing colour as they climb. When the whole text has passed it starts again from the bottom
// and the "Sluiten" button appears.
//
// Every frame is composed off screen: the gradient is painted once per pass into a back buffer,
// each tick copies it into the frame buffer, draws the lines on it and copies the finished frame
// onto the visible surface in one go, so the text never flickers.

#include "core/Helprol.h"
#include "ui/Ontwerp.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <vector>

namespace tuinzin {

// The colour of a help line whose top lies `y` pixels below the top of the picture: white near the
// bottom, blue with more and more white in it higher up, black in the top 30 pixels.
QColor regelKleur(int y);

// The colour a help line is drawn in over `achtergrond`: its colour from regelKleur, made lighter
// where that would be hard to read (a contrast of at least 4.5 : 1, as WCAG AA asks for text).
QColor leesbareRegelKleur(int y, const QColor& achtergrond);
// The contrast ratio of two colours after WCAG (1 to 21).
double contrast(const QColor& a, const QColor& b);

// Paints the gradient from bright blue at the top to black at the bottom into `vlak`, in bands of
// 5 units, where `eenheid` units make one pixel (15 for design units, 1 for pixels).
void TekenVerloop(QImage& vlak, int eenheid);

// The lines of a help file (Windows-1252, lines ended by CR LF; a lone LF or CR ends a line too),
// at most `maxRegels`; nothing when the file cannot be read.
std::optional<QStringList> leesHelpRegels(const std::filesystem::path& pad, int maxRegels);

// A surface that keeps its picture and shows it whole at every repaint.
class Tekenvlak : public QWidget {
public:
    explicit Tekenvlak(QWidget* ouder);
    // Copies the picture (same size) and asks for a repaint.
    void kopieer(const QImage& beeld);
    const QImage& beeld() const { return beeld_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage beeld_;
};

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* ouder = nullptr);

    // Stops the scroller and closes the window (the window is then discarded).
    void sluit();

    // The child can hold the text still (the mouse over it, or Space) and scroll it back with the
    // wheel or the arrow keys; the timer then steps nothing.
    bool gepauzeerd() const { return muisErop_ || stilGezet_; }
    void zetStil(bool stil) { stilGezet_ = stil; }
    // Moves the text `pixels` down (back) or up (on), within the pass, and shows it at once.
    void schuif(int pixels);
    // How much larger than designed the window is drawn on its screen.
    double schaal() const { return schaal_; }

    // One step of the scroller; public so tests and measurements can step it without waiting.
    void tmrVeld_Timer();

    // The frame the window shows now.
    const QImage& frame() const { return picEinde_->beeld(); }
    // The scroll offset in pixels; tests and measurements may set it.
    int verschuiving() const { return verschuiving_; }
    void zetVerschuiving(int waarde) { verschuiving_ = waarde; }
    int aantalHelpRegels() const { return static_cast<int>(helpRegels_.size()); }
    const QStringList& helpRegels() const { return helpRegels_; }

    static constexpr int kMaxRegels = helprol::kMaxRegels;
    // A help file is read up to this size, and its lines up to this length (far wider than the window).
    static constexpr std::uintmax_t kMaxBytes = helprol::kMaxBytes;
    static constexpr std::size_t kMaxRegelLengte = helprol::kMaxRegelLengte;
    static constexpr int kBreedte = helprol::kBreedte;  // picture size in pixels
    static constexpr int kHoogte = helprol::kHoogte;
    static constexpr int kLinks = 3000 / 15;  // place on the screen in pixels
    static constexpr int kBoven = 2400 / 15;
    static constexpr int kInterval = helprol::kInterval;  // ms between two steps

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    // The opening sequence, also run at the end of every pass. Returns false when the help file
    // could not be read on a restart; the rest of the sequence is then left undone.
    bool openen(bool herstart);
    void zetRegels(QStringList regels);

    Ontwerpvlak* vlak_ = nullptr;
    Tekenvlak* picEinde_ = nullptr;
    QPushButton* cmdEinde_ = nullptr;  // "Sluiten", shown after the first pass
    // Our own close button, in sight from the start (the window has no close button of its own).
    QPushButton* cmdSluitHelp_ = nullptr;
    QTimer tmrVeld_{this};
    double schaal_ = 1.0;
    QImage picBuffer_;      // the frame being composed, in pixels of the screen
    QImage picBackBuffer_;  // the gradient, painted once per pass
    QImage verloop_;        // the gradient at the design's size: the background of each line's top
    QFont letter_;
    qreal stijging_ = 0;  // from a line's top to its base line
    qreal regelHoogte_ = 0;
    QStringList helpRegels_;
    std::vector<qreal> links_;  // the left edge of every line, so that it is centred
    int verschuiving_ = 0;
    bool uitBestand_ = false;  // the lines came from the help file
    bool muisErop_ = false;
    bool stilGezet_ = false;
};

}  // namespace tuinzin
