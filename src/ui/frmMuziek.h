#pragma once
// The hidden music window: it owns the one music player for the whole run and the chosen tune
// number. It is loaded once by the start sequence and never shown.

#include "core/Muziek.h"

#include <QWidget>

#include <memory>

namespace tuinzin {

class frmMuziek : public QWidget {
    Q_OBJECT
public:
    // Creates and loads the window if it does not exist yet; loading starts the start-up tune
    // (StartMuziek, then the switch twice). `speler`: the player to use (tests); the real one when empty.
    static frmMuziek* laad(std::unique_ptr<MuziekSpeler> speler = nullptr);
    static frmMuziek* huidig();

    Muziek& muziek() { return *muziek_; }

    // The tune the choice panel's options last chose; tune 7 until the child chooses.
    int gekozenDeuntje() const { return gekozenDeuntje_; }
    void kiesDeuntje(int deuntje) { gekozenDeuntje_ = deuntje; }

    ~frmMuziek() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    explicit frmMuziek(std::unique_ptr<MuziekSpeler> speler);

    std::unique_ptr<MuziekSpeler> MediaPlayer1_;
    std::unique_ptr<Muziek> muziek_;
    int gekozenDeuntje_ = kBeginKeuze;
};

}  // namespace tuinzin
