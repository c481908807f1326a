#pragma once
// Shared fixture for the widget tests: scripted message and input boxes, a temporary program
// folder and working folder with the real data files, and a check that no window is left open.

#include "ui/Diensten.h"

#include "ui/Beeldvak.h"

#include "TijdelijkeMap.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tuinzin::test {

struct GetoondBericht {
    QString tekst;
    QString titel;
    Stijl stijl = Stijl::Informatie;
    QWidget* extra = nullptr;  // the content below the text; only alive while the box is "open"
    int maxTekens = 0;         // input boxes: the longest answer they take
    QString voorstel;          // input boxes: the text offered
};

// Answers every box at once from a script; an unscripted message box answers OK (or No).
class ScriptDiensten : public Diensten {
public:
    Keuze bericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl,
                  QWidget* extra = nullptr) override;
    QString invoer(QWidget* ouder, const QString& vraag, const QString& titel, int maxTekens = 0,
                   const QString& voorstel = QString()) override;
    QString kiesBewaarBestand(QWidget* ouder, const QString& titel, const QString& voorstel,
                              const QString& filter) override;
    QString kiesOpenBestand(QWidget* ouder, const QString& titel, const QString& map, const QString& filter) override;
    bool openLink(const QUrl& link) override;
    void beeindig() override { ++beeindigd; }

    std::deque<Keuze> antwoorden;  // for message boxes
    std::deque<QString> invoerAntwoorden;
    std::vector<GetoondBericht> berichten;
    std::vector<GetoondBericht> invoerVragen;
    std::deque<QString> bewaarAntwoorden;      // for save-file dialogs; none left is Cancel
    std::vector<GetoondBericht> bewaarVragen;  // tekst: the path offered first
    std::deque<QString> openAntwoorden;        // for open-file dialogs; none left is Cancel
    std::vector<GetoondBericht> openVragen;    // tekst: the folder offered first
    std::vector<QUrl> links;
    bool linksLukken = true;
    int beeindigd = 0;
    std::function<void(const GetoondBericht&)> tijdensBericht;  // runs while the box is "open"
    std::function<void()> tijdensInvoer;
};

// A control of a window by its object name; fails the test when there is none.
template <typename T = QWidget>
T* vind(const QObject* venster, const char* naam) {
    T* w = venster->findChild<T*>(QString::fromLatin1(naam));
    if (!w) ADD_FAILURE() << "no control named " << naam;
    return w;
}

// Lets a running timer go off now, as it would when its time is up (a single-shot timer stops
// first), so that no test waits in real time for a tick.
inline void laatAflopen(QTimer& klok) {
    ASSERT_TRUE(klok.isActive()) << "timer " << klok.objectName().toStdString() << " is not running";
    if (klok.isSingleShot()) klok.stop();
    ASSERT_TRUE(QMetaObject::invokeMethod(&klok, "timeout", Qt::DirectConnection));
}

// The newest visible top-level window of type T, or nothing.
template <typename T>
T* openVenster() {
    T* gevonden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) gevonden = v;
    }
    return gevonden;
}

class UiTest : public testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    // Paths of the temporary program folder and working folder.
    std::filesystem::path programMap() const { return map_.pad() / "programma"; }
    std::filesystem::path werkmap() const { return map_.pad() / "werk"; }
    // Reading and writing files inside those folders, by full path.
    std::string lees(const std::filesystem::path& pad) const { return map_.lees(binnen(pad)); }
    void schrijf(const std::filesystem::path& pad, const std::string& inhoud) const {
        map_.schrijf(binnen(pad), inhoud);
    }
    // Makes every sentence of every level this one sentence, so tests know what to type.
    void zetAlleZinnen(const std::string& zin) const;

    ScriptDiensten* diensten = nullptr;

private:
    // A path of the scratch folder, relative to it; a test that names a file elsewhere is wrong.
    std::filesystem::path binnen(const std::filesystem::path& pad) const {
        const std::filesystem::path relatief = pad.lexically_relative(map_.pad());
        if (relatief.empty() || *relatief.begin() == "..") {
            throw std::logic_error("not in the test's scratch folder: " + pad.string());
        }
        return relatief;
    }

    TijdelijkeMap map_;
    std::filesystem::path vorigeWerkmap_;
    std::unique_ptr<Diensten> vorige_;
};

}  // namespace tuinzin::test
