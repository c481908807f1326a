#pragma once
// The page about the maker: the logo, links to the maker's mail and website, and the usage
// agreement. The main window hides while the page is open; the button at the bottom brings it
// back exactly as it was and closes the page.

#include "ui/Beeldvak.h"
#include "ui/Ontwerp.h"

#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

namespace tuinzin {

class frmTuinzin;

class frmGebruik : public QWidget {
    Q_OBJECT
public:
    explicit frmGebruik(frmTuinzin* hoofdvenster);

    // The maker's addresses (build settings) and the links made of them.
    static QString mailAdres();
    static QString website();
    static QUrl mailLink();  // a new message to the maker, with a subject
    static QUrl websiteLink();
    // The mouse pointer over the two links: a pointing hand.
    static QCursor handCursor();

    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();
    // The focus on the button and the agreement from its first line, as the window opens.
    void naarBegin();

    Ontwerpvlak& vlak() { return *vlak_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    void toonHoofdvenster();
    QLabel* label(const char* naam, const QString& tekst, const QRect& plek, const QColor& kleur, const Letter& letter);

    Ontwerpvlak* vlak_ = nullptr;
    Beeldvak* imgTaalvis_ = nullptr;
    QLabel *lblEmail_ = nullptr, *lblMail_ = nullptr, *lblWebsite_ = nullptr, *lblURL_ = nullptr,
           *lblGebruik_ = nullptr, *lblVersie_ = nullptr;
    QPlainTextEdit* txtAfspraak_ = nullptr;  // the agreement itself
    QPushButton* cmdSluit_ = nullptr;
    QPointer<frmTuinzin> hoofdvenster_;
    bool klaar_ = false;
};

}  // namespace tuinzin
