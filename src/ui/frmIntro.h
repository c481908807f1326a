#pragma once
// The first window: the maker's logo and the program's name. Three seconds after it opens it
// starts the music, opens the main window, asks for the player's name and closes itself.

#include "ui/Ontwerp.h"

#include <QTimer>
#include <QWidget>

namespace tuinzin {

class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(QWidget* ouder = nullptr);

    // The start sequence: the tune, the main window and the name prompt.
    void tmrStart_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Ontwerpvlak* vlak_ = nullptr;
    bool klaar_ = false;
    QTimer tmrStart_{this};
};

}  // namespace tuinzin
