#pragma once
// Players that only remember what they were asked.

#include "media/Geluid.h"
#include "media/Muziek.h"

#include <string>
#include <vector>

namespace tuinzin::test {

class NepGeluidSpeler : public GeluidSpeler {
public:
    explicit NepGeluidSpeler(std::vector<Geluidsdata>* gespeeld) : gespeeld_(gespeeld) {}
    void speel(const Geluidsdata& data) override { gespeeld_->push_back(data); }

private:
    std::vector<Geluidsdata>* gespeeld_;
};

// Reports 2 (playing) after a play request and 0 after a stop, as a well-behaved player does.
class NepMuziekSpeler : public MuziekSpeler {
public:
    struct Log {
        std::vector<std::string> oproepen;  // "bestand <pad>", "speel", "stop", "herhaal <n>"
        std::string bestand;
        int status = 0;
    };
    explicit NepMuziekSpeler(Log* log) : log_(log) {}
    void zetBestand(const std::string& pad) override {
        log_->bestand = pad;
        log_->oproepen.push_back("bestand " + pad);
    }
    int speelStatus() const override { return log_->status; }
    void speel() override {
        log_->status = 2;
        log_->oproepen.push_back("speel");
    }
    void stop() override {
        log_->status = 0;
        log_->oproepen.push_back("stop");
    }
    void zetHerhalingen(int n) override { log_->oproepen.push_back("herhaal " + std::to_string(n)); }

private:
    Log* log_;
};

}  // namespace tuinzin::test
