#pragma once
// The teacher's overview of every child on this computer: one row per child, one column per rule
// with the share right over the last (at most 20) tries and how often the child practised it.
// Clicking a column header sorts by it; "Bewaren voor een rekenblad ..." writes the table as a
// CSV file that a spreadsheet with Dutch settings opens as it is shown.

#include "core/Regels.h"
#include "core/Voortgang.h"

#include <QAbstractTableModel>
#include <QByteArray>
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

// The table as CSV for a spreadsheet with Dutch settings: UTF-8 with a byte order mark, fields
// separated by ";", CR LF line ends, whole percentages, dates as dd-mm-jjjj uu:mm in local time.
// A name is quoted when it holds a ";", a quote, a line break or blanks at its ends, and one that
// starts like a formula (= + - @) gets a leading apostrophe, so the spreadsheet never runs it.
QByteArray overzichtCsv(std::span<const KindVoortgang* const> kinderen);

class frmOverzicht : public QDialog {
    Q_OBJECT
public:
    // Every child in the progress file of the data folder (Algemeen::gegevensMap).
    explicit frmOverzicht(QWidget* ouder = nullptr);

    OverzichtModel* model() const { return model_; }
    OverzichtSorteerder* sorteerder() const { return sorteerder_; }
    // How much larger than designed the window is drawn on its screen.
    double schaal() const { return schaal_; }

    // Asks where to save (Diensten::kiesBewaarBestand) and writes the rows in the order shown.
    void cmdBewaren_Click();

private:
    friend frmOverzicht* openOverzicht(QWidget* ouder);

    OverzichtModel* model_ = nullptr;
    OverzichtSorteerder* sorteerder_ = nullptr;
    double schaal_ = 1.0;
    QLabel* lblUitleg_ = nullptr;
    QTableView* tblOverzicht_ = nullptr;
    QPushButton* cmdBewaren_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
};

// Opens the overview over `ouder` (modal, deletes itself when closed).
frmOverzicht* openOverzicht(QWidget* ouder);

}  // namespace tuinzin
