#include "ui/Geluidsbron.h"

#include "core/Mappen.h"
#include "media/GeluidModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tuinzin {
namespace {

class StilleGeluidSpeler final : public GeluidSpeler {
public:
    bool begin(const Geluidsdata&) override { return false; }
    bool wachtOpEinde(std::chrono::milliseconds) override { return true; }
};

// Like a player without a sound device: nothing plays, so it is always stopped.
class StilleMuziekSpeler final : public MuziekSpeler {
public:
    void zetBestand(const std::string&) override {}
    int speelStatus() const override { return kGestopt; }
    void speel() override {}
    void stop() override {}
    void zetHerhalingen(int) override {}
};

struct Module {
    MaakGeluidSpeler geluid = nullptr;
    MaakMuziekSpeler muziek = nullptr;
    SluitAudioFunctie sluit = nullptr;
    bool geladen = false;
};

Module& module(bool laden) {
    static Module m;
    static bool geprobeerd = false;
    if (laden && !geprobeerd) {
        geprobeerd = true;
        // Beside the executable (build tree, portable copy) or in the installed module folder.
        // Kept loaded for the rest of the run: the players it makes live that long.
        static QLibrary bibliotheek;
        bool geladen = false;
        for (const auto& map : moduleMappen(QCoreApplication::applicationDirPath().toStdU16String())) {
            bibliotheek.setFileName(QString::fromStdU16String((map / kGeluidModule).u16string()));
            if ((geladen = bibliotheek.load())) break;
        }
        if (geladen) {
            m.geluid = reinterpret_cast<MaakGeluidSpeler>(bibliotheek.resolve(kMaakGeluidSpeler));
            m.muziek = reinterpret_cast<MaakMuziekSpeler>(bibliotheek.resolve(kMaakMuziekSpeler));
            m.sluit = reinterpret_cast<SluitAudioFunctie>(bibliotheek.resolve(kSluitAudio));
            m.geladen = m.geluid && m.muziek && m.sluit;
        }
    }
    return m;
}

}  // namespace

std::unique_ptr<GeluidSpeler> maakGeluidSpeler() {
    const Module& m = module(true);
    if (m.geladen) return std::unique_ptr<GeluidSpeler>(m.geluid());
    return std::make_unique<StilleGeluidSpeler>();
}

std::unique_ptr<MuziekSpeler> maakMuziekSpeler() {
    const Module& m = module(true);
    if (m.geladen) return std::unique_ptr<MuziekSpeler>(m.muziek());
    return std::make_unique<StilleMuziekSpeler>();
}

void sluitGeluid() {
    const Module& m = module(false);
    if (m.geladen) m.sluit();
}

}  // namespace tuinzin
