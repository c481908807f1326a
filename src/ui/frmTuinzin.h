#pragma once
// The main window: the exercise controls, the flower pictures, the animated flower, the icon bar,
// the settings panels, the music choice panel and the title marquee. It owns the exercise flow and
// serves the flow's requests as its view.

#include "core/Oefening.h"
#include "core/Toeval.h"
#include "media/Geluid.h"
#include "ui/Beeldvak.h"
#include "ui/Ontwerp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tuinzin {

class frmHelp;
class AnimatieVenster;

class frmTuinzin : public QWidget, public OefeningView {
    Q_OBJECT
public:
    explicit frmTuinzin(QWidget* ouder = nullptr);
    ~frmTuinzin() override;

    // Opens the window maximised and resets the exercise flow.
    void open();

    Oefening& oefening() { return *oefening_; }
    Ontwerpvlak& vlak() { return *vlak_; }

    // Timer handlers, public so tests can tick them without waiting.
    void tmrTitel_Timer();
    void tmrTijd_Timer();
    void tmrAnimGif_Timer();

    // Buttons, the answer box and the panels: they always lie above the pictures.
    const std::vector<QWidget*>& vensterBesturingen() const { return vensterBesturingen_; }
    AnimatieVenster& animatie();
    // The sound effects player (tests put in their own).
    void zetGeluidSpeler(std::unique_ptr<GeluidSpeler> speler) { geluidSpeler_ = std::move(speler); }

    // Closes every help window that is open.
    void sluitHelpVensters();
    int aantalHelpVensters() const;

    // OefeningView
    void toon(Besturing b, bool zichtbaar) override;
    void activeer(Besturing b, bool actief) override;
    void zetTekst(Besturing b, const std::string& tekst) override;
    void laadBeeld(Besturing b, const std::string& pad) override;
    void toonControleBeeld(bool goed) override;
    void geefFocus(Besturing b) override;
    void startSpiekTimer() override;
    void stopSpiekTimer() override;
    int bericht(const std::string& tekst, const std::string& titel, Stijl stijl) override;
    void zetTitelTekst(const std::string& tekst) override;
    int lengteOptie() const override;
    int aantalOefeningen() const override;
    bool geluidAan() const override;
    void startAnimatie(const std::string& bestand) override;
    Geluidsdata leesGeluid(const std::string& naam) override;
    void speelGeluid(const Geluidsdata& data) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void bouwOefening();
    void bouwIcoonbalk();
    void bouwInstellingen();
    void bouwMuziekkeuze();
    void verbind();
    QWidget* besturing(Besturing b) const;
    void plaatsKlaarKnop();
    // Runs a step of the exercise flow. A reset processes events while it loads the animation and
    // a check waits for its sound; meanwhile the window refuses to be closed from the desktop.
    void doe(const std::function<void()>& stap);

    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void imgHelp_Click();
    void imgInstellen_Click();
    void imgSluiten_Click();
    void vraagEnSluit();
    void cmdInstellen_Click();
    void optMuziek_Click(int element);
    void cmdMuziekKeuze_Click();

    QPushButton* knop(const char* naam, const QString& tekst, const QRect& twips, const QColor& achtergrond,
                      const Letter& letter);
    QLabel* label(const char* naam, const QString& tekst, const QRect& twips, const QColor& kleur, const Letter& letter,
                  bool naarTekst);
    Beeldvak* icoon(const char* naam, const QString& svg, const QRect& twips, const QString& tip);

    Ontwerpvlak* vlak_ = nullptr;
    KlokToeval toeval_;
    std::unique_ptr<Oefening> oefening_;
    std::unique_ptr<AnimatieVenster> animatie_;
    std::unique_ptr<GeluidSpeler> geluidSpeler_;
    QString titel_;
    int bezig_ = 0;

public:
    // Controls, named as the design names them.
    Beeldvak *img01 = nullptr, *img02 = nullptr, *imgControle = nullptr, *imgGoed = nullptr, *imgFout = nullptr,
             *imgSpieken = nullptr;
    Beeldvak *imgInfo = nullptr, *imgMuziek = nullptr, *imgMuziek2 = nullptr, *imgHelp = nullptr,
             *imgInstellen = nullptr, *imgSluiten = nullptr;
    std::vector<Beeldvak*> imgAnimGif;  // element 0 is designed; the others come from the animation
    QWidget *shp1 = nullptr, *Line1 = nullptr, *Line2 = nullptr;
    QPushButton *cmdStarten = nullptr, *cmdKlaar = nullptr, *cmdControleer = nullptr, *cmdOpnieuw = nullptr;
    QLabel *lblOpdracht = nullptr, *lblOpdracht3 = nullptr, *lblZin = nullptr, *lblOpdracht2 = nullptr, *lbl1 = nullptr,
           *lblScore = nullptr, *lbl2 = nullptr, *lblMaxScore = nullptr;
    QLineEdit* txtAntwoord = nullptr;
    QGroupBox *fraInstellen = nullptr, *fraInstellen2 = nullptr, *fraInstellen3 = nullptr, *fraMuziek = nullptr;
    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr, *opt4 = nullptr, *opt5 = nullptr;
    QRadioButton *opt7 = nullptr, *opt8 = nullptr, *opt9 = nullptr;
    std::array<QRadioButton*, 7> optMuziek{};
    QCheckBox* chkGeluid = nullptr;
    QPushButton *cmdInstellen = nullptr, *cmdMuziekKeuze = nullptr;
    QTimer tmrTitel, tmrTijd, tmrAnimGif;

private:
    std::vector<QWidget*> vensterBesturingen_;  // buttons, text box and panels: always above pictures
    std::vector<QPointer<frmHelp>> helpVensters_;
};

}  // namespace tuinzin
