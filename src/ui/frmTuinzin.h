#pragma once
// The main window: the exercise, the flower pictures, the animated flower, the icon bar, the
// settings panels, the music choice panel and the title marquee. It owns the exercise flow and is
// its view; each part of the screen is a class of its own (Oefenpaneel, Icoonbalk,
// Instellingenpanelen, Muziekpaneel, AnimatieVenster). Tests find controls by their object names.

#include "core/Oefening.h"
#include "core/Toeval.h"
#include "media/Geluid.h"
#include "ui/Ontwerp.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tuinzin {

class AnimatieVenster;
class Icoonbalk;
class Instellingenpanelen;
class Muziekpaneel;
class Oefenpaneel;
class frmHelp;

class frmTuinzin : public QWidget, public OefeningView {
    Q_OBJECT
public:
    explicit frmTuinzin(QWidget* ouder = nullptr);
    ~frmTuinzin() override;

    // Opens the window maximised and resets the exercise flow.
    void open();

    Oefening& oefening() { return *oefening_; }
    Ontwerpvlak& vlak() { return *vlak_; }
    AnimatieVenster& animatie() { return *animatie_; }
    // The sound effects player (tests put in their own).
    void zetGeluidSpeler(std::unique_ptr<GeluidSpeler> speler) { geluidSpeler_ = std::move(speler); }

    // Timer handlers, public so tests can tick them without waiting.
    void tmrTitel_Timer();
    void tmrTijd_Timer();
    void tmrGeluid_Timer();

    // Closes every help window that is open.
    void sluitHelpVensters();
    int aantalHelpVensters() const;

    // OefeningView
    void toonStand(const Stand& stand) override;
    void toonZin(const std::string& zin) override;
    void toonTelling(int punten, int oefeningen) override;
    void wisAntwoord() override;
    void toonBloem(Beeldplek plek, int nummer) override;
    void zetWekker(std::chrono::milliseconds na) override;
    void stopWekker() override;
    void toonMelding(const Melding& melding) override;
    void toonTitel(const std::string& tekst) override;
    Instellingen instellingen() const override;
    void startAnimatie() override;
    void speel(Effect effect) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void verbind();

    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void imgHelp_Click();
    void imgSluiten_Click();
    void cmdInstellen_Click();
    void cmdMuziekKeuze_Click();
    void vraagEnSluit();

    Ontwerpvlak* vlak_ = nullptr;
    Oefenpaneel* oefenpaneel_ = nullptr;
    Icoonbalk* icoonbalk_ = nullptr;
    Instellingenpanelen* instellingen_ = nullptr;
    Muziekpaneel* muziekpaneel_ = nullptr;
    std::unique_ptr<AnimatieVenster> animatie_;
    KlokToeval toeval_;
    std::unique_ptr<Oefening> oefening_;
    std::unique_ptr<GeluidSpeler> geluidSpeler_;
    QTimer tmrTitel_{this};
    QTimer tmrTijd_{this};
    QTimer tmrGeluid_{this};  // looks whether the sound effect has ended
    QString titel_;
    std::vector<QPointer<frmHelp>> helpVensters_;
};

}  // namespace tuinzin
