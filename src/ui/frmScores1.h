#pragma once
// The top-10 window: the table as last saved, in columns, and "Sluiten" to the closing window.

#include "ui/Ontwerp.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace tuinzin {

class frmScores1 : public QDialog {
    Q_OBJECT
public:
    explicit frmScores1(QWidget* ouder = nullptr);

    void cmdSluiten_Click();

protected:
    void reject() override;  // Escape: the way out is always "Sluiten"
    void closeEvent(QCloseEvent* e) override;

private:
    friend void openScores();

    Ontwerpvlak* vlak_ = nullptr;
    QListWidget* lstScores_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
    bool gesloten_ = false;
};

}  // namespace tuinzin
