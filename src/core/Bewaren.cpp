#include "core/Bewaren.h"

#include <mutex>
#include <set>

namespace tuinzin {
namespace fs = std::filesystem;

namespace {

fs::path mapVan(const fs::path& pad) { return pad.has_parent_path() ? pad.parent_path() : fs::path("."); }

// The locks this process could not have at its last try, so that the next try does not wait.
std::mutex bezetSlot;
std::set<fs::path>& bezetteSloten() {
    static std::set<fs::path> sloten;
    return sloten;
}

// Makes the folder of a kept file when it is missing; the folder it makes is private.
std::error_code maakMap(const fs::path& map) {
    std::error_code fout;
    if (fs::is_directory(map, fout)) return {};
    if (map.has_parent_path()) fs::create_directories(map.parent_path(), fout);
    if (fout) return fout;
    if (fs::create_directory(map, fout)) fs::permissions(map, fs::perms::owner_all, fout);
    return fout;
}

}  // namespace

Deling delingVan(const fs::path& map) {
    std::error_code fout;
    const auto rechten = fs::status(map, fout).permissions();
    if (fout || rechten == fs::perms::unknown) return Deling::Eigen;
    return (rechten & (fs::perms::group_write | fs::perms::others_write)) != fs::perms::none ? Deling::Gedeeld
                                                                                             : Deling::Eigen;
}

fs::perms modusVoor(Deling deling) {
    using fs::perms;
    const perms eigen = perms::owner_read | perms::owner_write;
    return deling == Deling::Gedeeld ? eigen | perms::group_read | perms::others_read : eigen;
}

Bewaarplek::Bewaarplek(fs::path bestand, std::uintmax_t maxBytes) : bestand_(std::move(bestand)), maxBytes_(maxBytes) {}

fs::path Bewaarplek::slotBestand() const {
    auto slot = bestand_;
    slot += ".lock";
    return slot;
}

Leesuitkomst Bewaarplek::lees() const {
    // A link is not followed: what it names may belong to someone else, and its bytes must never be
    // copied into a backup beside the file.
    return leesBestandUitkomst(bestand_, maxBytes_, Koppeling::NietVolgen);
}

Bewaaruitkomst Bewaarplek::schrijf(const Leesuitkomst& oud, bool oudApart, std::string_view nieuw) const {
    Bewaaruitkomst uitkomst;
    if (oud.soort == Leesuitkomst::Soort::Onleesbaar) {
        // Whatever is there may hold what others kept: never write over what could not be read.
        uitkomst.fout = std::make_error_code(std::errc::permission_denied);
        uitkomst.nietGelezen = true;
        return uitkomst;
    }
    const fs::perms modus = modusVoor(delingVan(mapVan(bestand_)));
    const bool teGroot = oud.soort == Leesuitkomst::Soort::TeGroot;
    if (teGroot || (oudApart && oud.soort == Leesuitkomst::Soort::Gelezen)) {
        auto kopie = bestand_;
        kopie += ".bak";
        for (int n = 2;; ++n) {
            // Anything at the name, a link too, takes it: a copy is never written through a link.
            const auto status = fs::symlink_status(kopie, uitkomst.fout);
            if (status.type() == fs::file_type::not_found) break;
            if (uitkomst.fout) return uitkomst;  // the folder cannot even be looked into
            kopie = bestand_;
            kopie += ".bak" + std::to_string(n);
        }
        uitkomst.fout.clear();
        if (teGroot) {
            // Too large to copy (perhaps a sparse file of gigabytes): the file itself is kept, under a
            // second name, or moved aside where a second name is not allowed. Either way it keeps
            // exactly the access it had.
            fs::create_hard_link(bestand_, kopie, uitkomst.fout);
            if (uitkomst.fout) fs::rename(bestand_, kopie, uitkomst.fout);
        } else {
            // As private as the file was, and never more open than the folder's files are.
            const fs::perms kopieModus = oud.rechten == fs::perms::unknown ? modus : (oud.rechten & modus);
            uitkomst.fout = schrijfAtomisch(kopie, oud.inhoud, kopieModus);
        }
        if (uitkomst.fout) return uitkomst;  // never replace a file whose content is not kept
        uitkomst.reservekopie = kopie;
        uitkomst.teGroot = teGroot;
    }
    uitkomst.fout = schrijfAtomisch(bestand_, nieuw, modus);
    return uitkomst;
}

Bewaaruitkomst Bewaarplek::bewaar(const Bewerking& bewerk) const {
    Bewaaruitkomst uitkomst;
    const fs::path map = mapVan(bestand_);
    uitkomst.fout = maakMap(map);
    if (uitkomst.fout) return uitkomst;

    const fs::path slotPad = slotBestand();
    bool eerderBezet = false;
    {
        const std::lock_guard wacht(bezetSlot);
        eerderBezet = bezetteSloten().contains(slotPad);
    }
    const Bestandsslot slot(slotPad, eerderBezet ? std::chrono::milliseconds(0) : kSlotWacht,
                            modusVoor(delingVan(map)));
    {
        const std::lock_guard wacht(bezetSlot);
        const bool bezet = slot.fout() == std::errc::device_or_resource_busy;
        if (bezet) {
            bezetteSloten().insert(slotPad);
        } else {
            bezetteSloten().erase(slotPad);
        }
        uitkomst.slotBezet = bezet;
    }
    if (!slot.vast()) {
        uitkomst.fout = slot.fout();
        return uitkomst;
    }
    // Under the lock no other copy is saving, so what a killed save left behind can go.
    ruimOudeTijdelijkeOp(bestand_);
    const Leesuitkomst gelezen = lees();
    bool oudApart = false;
    const std::string nieuw = bewerk(gelezen, oudApart);
    const bool slotBezet = uitkomst.slotBezet;
    uitkomst = schrijf(gelezen, oudApart, nieuw);
    uitkomst.slotBezet = slotBezet;
    return uitkomst;
}

std::string_view heleRegels(std::string_view begin) {
    const auto einde = begin.find_last_of("\r\n");
    return begin.substr(0, einde == std::string_view::npos ? 0 : einde + 1);
}

}  // namespace tuinzin
