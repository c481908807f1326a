#pragma once
// The closing window: thanks the player by name under a rose and ends the program 3.5 s later.

#include "ui/Beeldvak.h"
#include "ui/Ontwerp.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace tuinzin {

class frmEinde : public QWidget {
    Q_OBJECT
public:
    explicit frmEinde(QWidget* ouder = nullptr);

    // Ends the program; the window closes itself this way a little after it opened.
    void tmrSluiten_Timer();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Ontwerpvlak* vlak_ = nullptr;
    Beeldvak* imgEinde_ = nullptr;
    QLabel* lblNaam_ = nullptr;
    QLabel* lblAfscheid_ = nullptr;  // the goodbye under the name
    QLabel* lblBedankt_ = nullptr;   // "Bedankt," before the name
    QTimer tmrSluiten_{this};
};

}  // namespace tuinzin
