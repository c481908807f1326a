#pragma once
// The settings panels of the main window: the length of the sentences, the number of exercises,
// the sound effects with the button that closes the panels, and extra help (the explanation of a
// wrong answer, and practice that brings back what is still hard).

#include "core/OefeningView.h"
#include "ui/Ontwerp.h"

#include <QObject>

#include <vector>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace tuinzin {

class Instellingenpanelen : public QObject {
    Q_OBJECT
public:
    explicit Instellingenpanelen(Ontwerpvlak& vlak);

    void toon();
    // The settings as the panels show them now.
    Instellingen instellingen() const;

Q_SIGNALS:
    // "Sluiten" was clicked; the panels are hidden again.
    void gesloten();

private:
    struct Optie {
        QRadioButton* knop;
        int waarde;
    };
    static int gekozen(const std::vector<Optie>& opties, int anders);

    std::vector<QGroupBox*> panelen_;
    std::vector<Optie> lengtes_;
    std::vector<Optie> aantallen_;
    QCheckBox* chkGeluid_ = nullptr;
    QCheckBox* chkUitleg_ = nullptr;
    QCheckBox* chkMoeilijk_ = nullptr;
};

}  // namespace tuinzin
