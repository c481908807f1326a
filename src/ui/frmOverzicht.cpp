#include "ui/frmOverzicht.h"

#include "core/Bestand.h"
#include "core/Overzicht.h"
#include "core/Rekenblad.h"
#include "core/Teksten.h"
#include "core/Uitwisseling.h"
#include "ui/Algemeen.h"
#include "ui/Diensten.h"
#include "ui/Ontwerp.h"
#include "ui/frmLeestekens.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tuinzin {
namespace {

const QColor kGeelVlak(255, 255, 192);
const QColor kMarineTekst(0, 0, 128);

QString tagVan(Regel r) {
    const auto tag = regelInfo(r).tag;
    return QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
}

QString tijdQTekst(std::int64_t tijd) { return qTekst(tijdTekst(tijd)); }

QColor celKleur(Zekerheidsniveau niveau) {
    switch (niveau) {
    case Zekerheidsniveau::Goed:
        return {212, 240, 200};
    case Zekerheidsniveau::Bijna:
        return {255, 234, 186};
    case Zekerheidsniveau::LetOp:
        return {250, 208, 200};
    case Zekerheidsniveau::TeWeinig:
        return {222, 232, 250};
    case Zekerheidsniveau::NietGeoefend:
        break;
    }
    return kGeelVlak;
}

std::filesystem::path naarPad(const QString& tekst) { return std::filesystem::path(tekst.toStdU16String()); }

// A file name in the account's documents folder (or its home folder).
QString inDocumenten(std::string_view naam) {
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documenten.isEmpty() ? QDir::homePath() : documenten).filePath(qTekst(naam));
}

}  // namespace

OverzichtModel::OverzichtModel(std::vector<KindVoortgang> kinderen, QObject* ouder)
    : QAbstractTableModel(ouder),
      kinderen_(std::move(kinderen)) {}

void OverzichtModel::zetKinderen(std::vector<KindVoortgang> kinderen) {
    beginResetModel();
    kinderen_ = std::move(kinderen);
    endResetModel();
}

int OverzichtModel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : static_cast<int>(kinderen_.size());
}

int OverzichtModel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kEersteRegel + static_cast<int>(alleRegels().size());
}

QVariant OverzichtModel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const KindVoortgang& k = kind(index.row());
    const int kolom = index.column();
    if (kolom == kNaam) {
        if (rol == Qt::DisplayRole || rol == kSorteerRol) return qTekst(k.naam);
        return {};
    }
    if (kolom == kZinnen) {
        if (rol == Qt::DisplayRole || rol == kSorteerRol) return static_cast<qlonglong>(aantalZinnen(k));
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    if (kolom == kLaatst) {
        if (rol == Qt::DisplayRole) return tijdQTekst(k.laatst());
        if (rol == kSorteerRol) return static_cast<qlonglong>(k.laatst());
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    const Regel regel = regelVanKolom(kolom);
    const RegelVoortgang* v = k.regel(regel);
    switch (rol) {
    case Qt::DisplayRole:
        if (!v) return {};
        return qTekst(teksten::overzichtCel(procentGoed(*v), v->geoefend));
    case kSorteerRol:
        if (!v) return {};
        return v->zekerheid();
    case Qt::BackgroundRole:
        return celKleur(zekerheidsniveau(v));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        // Always as plain text: a name read in from another device could look like markup.
        if (!v)
            return Qt::convertFromPlainText(qTekst(teksten::overzichtNietGeoefendTip(k.naam, regelInfo(regel).naam)));
        return Qt::convertFromPlainText(qTekst(teksten::overzichtCelTip(
            k.naam, regelInfo(regel).naam, v->recentGoed(), v->recentAantal(), v->geoefend, tijdTekst(v->laatst))));
    default:
        return {};
    }
}

QVariant OverzichtModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal) return QAbstractTableModel::headerData(sectie, richting, rol);
    if (rol == Qt::DisplayRole) {
        switch (sectie) {
        case kNaam:
            return qTekst(teksten::kOverzichtNaam);
        case kZinnen:
            return qTekst(teksten::kOverzichtZinnen);
        case kLaatst:
            return qTekst(teksten::kOverzichtLaatst);
        default:
            return tagVan(regelVanKolom(sectie));
        }
    }
    if (rol == Qt::ToolTipRole) {
        if (sectie == kZinnen) return qTekst(teksten::kOverzichtZinnenTip);
        if (sectie >= kEersteRegel) return qTekst(teksten::overzichtRegelTip(regelInfo(regelVanKolom(sectie)).naam));
    }
    return {};
}

bool OverzichtSorteerder::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const QVariant a = links.data(OverzichtModel::kSorteerRol);
    const QVariant b = rechts.data(OverzichtModel::kSorteerRol);
    if (!a.isValid() || !b.isValid()) {
        // Qt sorts downwards by asking lessThan(rechts, links): an empty cell is "smaller" then.
        if (a.isValid() == b.isValid()) return false;
        return !a.isValid() == (sortOrder() == Qt::DescendingOrder);
    }
    if (a.typeId() == QMetaType::QString) {
        // Names as a person sorts them: "Kind 2" before "Kind 10", "emma" beside "Emma".
        static const QCollator sorteer = [] {
            QCollator c{QLocale(QLocale::Dutch)};
            c.setNumericMode(true);
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const int verschil = sorteer.compare(a.toString(), b.toString());
        return verschil != 0 ? verschil < 0 : a.toString() < b.toString();
    }
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

frmOverzicht::frmOverzicht(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("frmOverzicht"));
    setAttribute(Qt::WA_DeleteOnClose);
    achtergrond(this, kVensterGrijs);
    setWindowTitle(qTekst(teksten::kOverzichtVensterTitel));

    model_ = new OverzichtModel({}, this);
    sorteerder_ = new OverzichtSorteerder(this);
    sorteerder_->setSourceModel(model_);

    // Type and controls grow as much as the main window does on this screen; the window itself is
    // fitted to the screen when it opens, so only the growth counts here (a size of 1 x 1 design units
    // always fits).
    const double schaal = vensterSchaal(ouder ? ouder : this, 1, 1);
    schaal_ = schaal;
    auto maat = [schaal](int pixels) { return qRound(pixels * schaal); };
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(maat(14), maat(12), maat(14), maat(12));
    indeling->setSpacing(maat(10));

    auto* titel = new QLabel(qTekst(teksten::kOverzichtTitel), this);
    titel->setObjectName(QStringLiteral("lblTitel"));
    titel->setFont(maakLetter(Letter{QStringLiteral("Arial"), 15.75, false, true}, schaal));
    kleur(titel, kMarineTekst);
    indeling->addWidget(titel);

    lblUitleg_ = new QLabel(this);
    lblUitleg_->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg_->setWordWrap(true);
    lblUitleg_->setFont(maakLetter(Letter{QStringLiteral("Arial"), 10, false, false}, schaal));
    indeling->addWidget(lblUitleg_);

    tblOverzicht_ = new QTableView(this);
    tblOverzicht_->setObjectName(QStringLiteral("tblOverzicht"));
    tblOverzicht_->setModel(sorteerder_);
    tblOverzicht_->setSortingEnabled(true);
    tblOverzicht_->sortByColumn(OverzichtModel::kNaam, Qt::AscendingOrder);
    tblOverzicht_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblOverzicht_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblOverzicht_->setAlternatingRowColors(false);
    tblOverzicht_->verticalHeader()->hide();
    tblOverzicht_->horizontalHeader()->setHighlightSections(false);
    tblOverzicht_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tblOverzicht_->setFont(maakLetter(Letter{QStringLiteral("Arial"), 10, false, false}, schaal));
    tblOverzicht_->horizontalHeader()->setFont(maakLetter(Letter{QStringLiteral("Arial"), 10, true, false}, schaal));
    QPalette palet = tblOverzicht_->palette();
    palet.setColor(QPalette::Base, kGeelVlak);
    palet.setColor(QPalette::Text, kMarineTekst);
    tblOverzicht_->setPalette(palet);
    // Widths from the header texts and a typical cell, not from every row: quick for 500 children.
    const QFontMetrics letterMaat(tblOverzicht_->font());
    const int celBreedte = letterMaat.horizontalAdvance(QStringLiteral("100 %  (999\u00D7)")) + maat(16);
    const QFontMetrics kopMaat(tblOverzicht_->horizontalHeader()->font());
    for (int k = 0; k < model_->columnCount(); ++k) {
        const int kop = kopMaat.horizontalAdvance(model_->headerData(k, Qt::Horizontal).toString()) + maat(28);
        tblOverzicht_->setColumnWidth(k, std::max(k == OverzichtModel::kNaam ? maat(180) : celBreedte, kop));
    }
    tblOverzicht_->verticalHeader()->setDefaultSectionSize(letterMaat.height() + maat(10));
    indeling->addWidget(tblOverzicht_, 1);

    auto* knoppen = new QHBoxLayout();
    const QFont knopLetter = maakLetter(Letter{QStringLiteral("Arial"), 12, false, false}, schaal);
    cmdBewaren_ = new QPushButton(qTekst(teksten::kKnopRekenblad), this);
    cmdBewaren_->setObjectName(QStringLiteral("cmdBewaren"));
    cmdResultatenBewaren_ = new QPushButton(qTekst(teksten::kKnopResultatenBewaren), this);
    cmdResultatenBewaren_->setObjectName(QStringLiteral("cmdResultatenBewaren"));
    cmdResultatenInlezen_ = new QPushButton(qTekst(teksten::kKnopResultatenInlezen), this);
    cmdResultatenInlezen_->setObjectName(QStringLiteral("cmdResultatenInlezen"));
    cmdTop10Samen_ = new QPushButton(qTekst(teksten::kKnopTop10Samen), this);
    cmdTop10Samen_->setObjectName(QStringLiteral("cmdTop10Samen"));
    cmdSluiten_ = new QPushButton(qTekst(teksten::kKnopSluiten), this);
    cmdSluiten_->setObjectName(QStringLiteral("cmdSluiten"));
    for (QPushButton* knop : {cmdBewaren_, cmdResultatenBewaren_, cmdResultatenInlezen_, cmdTop10Samen_, cmdSluiten_}) {
        knop->setStyleSheet(knopStijl(QColor(192, 255, 255)));
        knop->setFont(knopLetter);
        knop->setMinimumHeight(maat(36));
        knop->setCursor(Qt::PointingHandCursor);
    }
    cmdBewaren_->setMinimumWidth(maat(260));
    for (QPushButton* knop : {cmdResultatenBewaren_, cmdResultatenInlezen_, cmdTop10Samen_}) {
        knop->setMinimumWidth(knop->fontMetrics().horizontalAdvance(knop->text()) + maat(28));
    }
    cmdSluiten_->setMinimumWidth(maat(120));
    cmdSluiten_->setDefault(true);
    // Two rows, so that the window still fits a screen 800 pixels wide: carrying results, and the
    // spreadsheet with closing.
    auto* uitwisselen = new QHBoxLayout();
    uitwisselen->addWidget(cmdResultatenBewaren_);
    uitwisselen->addWidget(cmdResultatenInlezen_);
    uitwisselen->addWidget(cmdTop10Samen_);
    uitwisselen->addStretch(1);
    indeling->addLayout(uitwisselen);
    knoppen->addWidget(cmdBewaren_);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSluiten_);
    indeling->addLayout(knoppen);
    connect(cmdBewaren_, &QPushButton::clicked, this, &frmOverzicht::cmdBewaren_Click);
    connect(cmdResultatenBewaren_, &QPushButton::clicked, this, &frmOverzicht::cmdResultatenBewaren_Click);
    connect(cmdResultatenInlezen_, &QPushButton::clicked, this, &frmOverzicht::cmdResultatenInlezen_Click);
    connect(cmdTop10Samen_, &QPushButton::clicked, this, &frmOverzicht::cmdTop10Samen_Click);
    connect(cmdSluiten_, &QPushButton::clicked, this, &QDialog::close);

    laadKinderen();
    resize(maat(1000), maat(640));
}

void frmOverzicht::laadKinderen() {
    // A damaged file shows what reads; the exercise flow reports the damage.
    model_->zetKinderen(Uitwisseling(Algemeen::gegevensMap()).kinderen());
    const bool leeg = model_->rowCount() == 0;
    lblUitleg_->setText(qTekst(leeg ? teksten::kOverzichtLeeg : teksten::kOverzichtUitleg));
    cmdBewaren_->setEnabled(!leeg);
}

void frmOverzicht::cmdBewaren_Click() {
    QString pad = Diensten::huidig().kiesBewaarBestand(this, qTekst(teksten::kRekenbladVraag),
                                                       inDocumenten(teksten::kRekenbladBestand),
                                                       qTekst(teksten::kRekenbladSoort));
    if (pad.isEmpty()) return;
    if (QFileInfo(pad).suffix().isEmpty()) pad += QStringLiteral(".csv");

    std::vector<const KindVoortgang*> rijen;
    for (int r = 0; r < sorteerder_->rowCount(); ++r) {
        rijen.push_back(&model_->kind(sorteerder_->mapToSource(sorteerder_->index(r, 0)).row()));
    }
    const auto fout = schrijfAtomisch(naarPad(pad), overzichtCsv(rijen));
    const std::string padTekst = QDir::toNativeSeparators(pad).toStdString();
    if (fout) {
        Diensten::huidig().bericht(this, qTekst(teksten::overzichtNietBewaardTekst(padTekst)),
                                   qTekst(teksten::kFoutTitel), Stijl::Waarschuwing);
    } else {
        Diensten::huidig().bericht(this, qTekst(teksten::overzichtBewaardTekst(padTekst)),
                                   qTekst(teksten::kOverzichtBewaardTitel), Stijl::Informatie);
    }
}

void frmOverzicht::cmdResultatenBewaren_Click() {
    QString pad = Diensten::huidig().kiesBewaarBestand(this, qTekst(teksten::kResultatenBewarenVraag),
                                                       inDocumenten(teksten::kResultatenBestand),
                                                       qTekst(teksten::kResultatenSoort));
    if (pad.isEmpty()) return;
    if (QFileInfo(pad).suffix().isEmpty()) pad += QStringLiteral(".tuinzin");
    const Exportuitkomst uitvoer = Uitwisseling(Algemeen::gegevensMap()).exporteer();
    const bool gelukt = uitvoer && !schrijfAtomisch(naarPad(pad), uitvoer.inhoud);
    const std::string padTekst = QDir::toNativeSeparators(pad).toStdString();
    if (gelukt) {
        Diensten::huidig().bericht(this, qTekst(teksten::resultatenBewaardTekst(padTekst)),
                                   qTekst(teksten::kResultatenBewaardTitel), Stijl::Informatie);
    } else {
        Diensten::huidig().bericht(this, qTekst(teksten::resultatenNietBewaardTekst(padTekst)),
                                   qTekst(teksten::kFoutTitel), Stijl::Waarschuwing);
    }
}

void frmOverzicht::cmdResultatenInlezen_Click() {
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pad = Diensten::huidig().kiesOpenBestand(this, qTekst(teksten::kResultatenInlezenVraag),
                                                           documenten.isEmpty() ? QDir::homePath() : documenten,
                                                           qTekst(teksten::kResultatenSoort));
    if (pad.isEmpty()) return;
    const Leesuitkomst gelezen = leesBestandUitkomst(naarPad(pad), Uitwisseling::kMaxBestand);
    if (gelezen.soort == Leesuitkomst::Soort::Ontbreekt || gelezen.soort == Leesuitkomst::Soort::Onleesbaar) {
        Diensten::huidig().bericht(
            this, qTekst(teksten::resultatenNietGelezenTekst(QDir::toNativeSeparators(pad).toStdString())),
            qTekst(teksten::kFoutTitel), Stijl::Waarschuwing);
        return;
    }
    Importuitkomst uitkomst;
    uitkomst.soort = Importuitkomst::Soort::TeGroot;
    if (gelezen.gelezen()) uitkomst = Uitwisseling(Algemeen::gegevensMap()).importeer(gelezen.inhoud);
    laadKinderen();
    const bool fout = uitkomst.titel() == teksten::kFoutTitel;
    Diensten::huidig().bericht(this, qTekst(uitkomst.tekst()), qTekst(uitkomst.titel()),
                               fout ? Stijl::Waarschuwing : Stijl::Informatie);
}

void frmOverzicht::cmdTop10Samen_Click() {
    QStringList regels;
    for (const std::string& r : Uitwisseling(Algemeen::gegevensMap()).top10Regels()) regels << qTekst(r);
    // The lines keep their columns in a font of one width.
    auto* lijst = new QLabel(regels.join(QLatin1Char('\n')));
    lijst->setObjectName(QStringLiteral("lblTop10Samen"));
    lijst->setFont(maakLetter(Letter{QStringLiteral("Courier New"), 10, false, false}, schaal_));
    lijst->setTextFormat(Qt::PlainText);  // the names come from other devices' files
    lijst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Diensten::huidig().bericht(this, qTekst(teksten::kTop10SamenTekst), qTekst(teksten::kTop10Titel), Stijl::Informatie,
                               lijst);
}

frmOverzicht* openOverzicht(QWidget* ouder) {
    auto* venster = new frmOverzicht(ouder);
    venster->setModal(true);
    if (QScreen* scherm = ouder ? ouder->screen() : venster->screen()) {
        // As wide as the whole table when the screen allows it.
        const QRect ruimte = scherm->availableGeometry();
        int tabel =
            2 * venster->tblOverzicht_->frameWidth() + venster->tblOverzicht_->verticalScrollBar()->sizeHint().width();
        for (int k = 0; k < venster->model()->columnCount(); ++k) tabel += venster->tblOverzicht_->columnWidth(k);
        const double schaal = venster->schaal();
        venster->resize(std::min(std::max(venster->width(), tabel + qRound(28 * schaal)), ruimte.width() - 40),
                        std::min(qRound(760 * schaal), ruimte.height() - 60));
        venster->move(ruimte.center() - venster->rect().center());
    }
    venster->show();
    venster->cmdSluiten_->setFocus();
    return venster;
}

}  // namespace tuinzin
