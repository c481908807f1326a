#pragma once
// The toolkit services the windows call for everything modal or outside the program: message
// boxes, the input box, opening a link in the desktop's mail program or browser. Tests replace
// them with scripted answers, so a modal box never hangs a test.

#include "core/OefeningView.h"  // Stijl, Keuze

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace tuinzin {

class Diensten {
public:
    virtual ~Diensten() = default;

    // Modal message box; the text may hold CR LF line breaks; `extra` (may be null) is shown below the
    // text and is owned by the box. Returns the button pressed.
    virtual Keuze bericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl,
                          QWidget* extra = nullptr) = 0;
    // The same box, modal to `ouder`'s window, without waiting for it: returns at once, and
    // `gesloten` runs with the button pressed when the box closes. Services that answer at once
    // (tests) may run it before returning; this default does so through `bericht`.
    virtual void openBericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra,
                             std::function<void(Keuze)> gesloten) {
        gesloten(bericht(ouder, tekst, titel, stijl, extra));
    }
    // Modal input box with OK and Cancel; returns the text, empty on Cancel. `maxTekens` 0: no limit.
    // `voorstel` is offered in the box, selected, so that typing replaces it.
    virtual QString invoer(QWidget* ouder, const QString& vraag, const QString& titel, int maxTekens = 0,
                           const QString& voorstel = QString()) = 0;
    // Modal dialog to choose where to save a file; `voorstel` is the path offered first and `filter`
    // the file kinds ("Rekenblad (*.csv)"). Returns the chosen path, empty on Cancel.
    virtual QString kiesBewaarBestand(QWidget* ouder, const QString& titel, const QString& voorstel,
                                      const QString& filter) = 0;
    // Modal dialog to choose a file to read, starting in the folder `map`. Returns the chosen path,
    // empty on Cancel.
    virtual QString kiesOpenBestand(QWidget* ouder, const QString& titel, const QString& map,
                                    const QString& filter) = 0;
    // Hands a link to the desktop (mail program, browser); false when nothing could open it.
    virtual bool openLink(const QUrl& link) = 0;
    // Ends the program at once, whatever windows are open.
    virtual void beeindig() = 0;

    // The services in use; the program's own unless a test installed others.
    static Diensten& huidig();
    // Installs other services (tests); returns the previous ones.
    static std::unique_ptr<Diensten> vervang(std::unique_ptr<Diensten> nieuw);
};

// The real services on Qt Widgets, with Dutch buttons.
class QtDiensten : public Diensten {
public:
    Keuze bericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl,
                  QWidget* extra = nullptr) override;
    void openBericht(QWidget* ouder, const QString& tekst, const QString& titel, Stijl stijl, QWidget* extra,
                     std::function<void(Keuze)> gesloten) override;
    QString invoer(QWidget* ouder, const QString& vraag, const QString& titel, int maxTekens = 0,
                   const QString& voorstel = QString()) override;
    QString kiesBewaarBestand(QWidget* ouder, const QString& titel, const QString& voorstel,
                              const QString& filter) override;
    QString kiesOpenBestand(QWidget* ouder, const QString& titel, const QString& map, const QString& filter) override;
    bool openLink(const QUrl& link) override;
    void beeindig() override;
};

}  // namespace tuinzin
