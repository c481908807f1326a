#pragma once
// The teacher's overview of every child on this computer and on the devices whose results were read
// in here (core/Uitwisseling): one row per child, one column per rule with the share right over the
// last (at most 20) tries and how often the child practised it. Clicking a column header sorts by
// it; "Bewaren voor een rekenblad ..." writes the table as a CSV file that a spreadsheet with Dutch
// settings opens as it is shown (core/Rekenblad). "Alle resultaten bewaren ..." writes every result
// in one file for another device, and "Resultaten inlezen ..." reads such a file in.

#include "core/Regels.h"
#include "core/Voortgang.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <span>
#include <vector>

namespace tuinzin {

class OverzichtModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kNaam = 0;
    static constexpr int kZinnen = 1;  // sentences practised: every sentence practises the start capital
    static constexpr int kLaatst = 2;
    static constexpr int kEersteRegel = 3;
    // The value a column sorts by; nothing for a rule the child never practised.
    static constexpr int kSorteerRol = Qt::UserRole;

    explicit OverzichtModel(std::vector<KindVoortgang> kinderen, QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;

    const KindVoortgang& kind(int rij) const { return kinderen_.at(static_cast<std::size_t>(rij)); }
    // Shows these children instead.
    void zetKinderen(std::vector<KindVoortgang> kinderen);
    static Regel regelVanKolom(int kolom) { return alleRegels()[static_cast<std::size_t>(kolom - kEersteRegel)].regel; }

private:
    std::vector<KindVoortgang> kinderen_;
};

// Sorts by OverzichtModel::kSorteerRol; rules a child never practised stay at the bottom either way.
class OverzichtSorteerder : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;
};

class frmOverzicht : public QDialog {
    Q_OBJECT
public:
    // Every child in the progress file of the data folder (Algemeen::gegevensMap), and those of the
    // results read in there.
    explicit frmOverzicht(QWidget* ouder = nullptr);

    OverzichtModel* model() const { return model_; }
    OverzichtSorteerder* sorteerder() const { return sorteerder_; }
    // How much larger than designed the window is drawn on its screen.
    double schaal() const { return schaal_; }

    // Asks where to save (Diensten::kiesBewaarBestand) and writes the rows in the order shown.
    void cmdBewaren_Click();
    // Asks where to save, and writes every result of this computer and those read in here in one file.
    void cmdResultatenBewaren_Click();
    // Asks for a file of results, reads it in and shows the overview anew; says how it went.
    void cmdResultatenInlezen_Click();
    // Shows the best ten rows of this computer's top 10 and every one read in here, together.
    void cmdTop10Samen_Click();

private:
    friend frmOverzicht* openOverzicht(QWidget* ouder);

    // Reads the results afresh and shows them.
    void laadKinderen();

    OverzichtModel* model_ = nullptr;
    OverzichtSorteerder* sorteerder_ = nullptr;
    double schaal_ = 1.0;
    QLabel* lblUitleg_ = nullptr;
    QTableView* tblOverzicht_ = nullptr;
    QPushButton* cmdBewaren_ = nullptr;
    QPushButton* cmdResultatenBewaren_ = nullptr;
    QPushButton* cmdResultatenInlezen_ = nullptr;
    QPushButton* cmdTop10Samen_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
};

// Opens the overview over `ouder` (modal, deletes itself when closed).
frmOverzicht* openOverzicht(QWidget* ouder);

}  // namespace tuinzin
