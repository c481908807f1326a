/*
 * Turns a picture number into a finished image through a fixed table of maker functions, whose
 * order is the numbering: 7, for example, calls plaatLavendel.
 */
#include "Platen.h"

namespace bloemen {

QImage maakPlaat(int nummer) {
    using Maker = QImage (*)();
    // Reordering entries renumbers the pictures.
    static const Maker makers[AantalPlaten] = {
        plaatTulpen,    plaatRoos,         plaatZonnebloemen,   plaatMadeliefjes,       plaatKlaprozen,
        plaatLelie,     plaatLavendel,     plaatPaardenbloemen, plaatVergeetmijnietjes, plaatWaterlelies,
        plaatKrokussen, plaatKorenbloemen, plaatViooltjes,      plaatBoshyacinten,      plaatKersenbloesem,
        plaatDahlias,   plaatNarcissen,    plaatBloemenveld,
    };
    return makers[nummer - 1]();
}

}  // namespace bloemen
