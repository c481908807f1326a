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

    Beeldvak* imgEinde = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTimer Timer1;

    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Ontwerpvlak* vlak_ = nullptr;
};

}  // namespace tuinzin
