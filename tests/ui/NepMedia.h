#pragma once
// Players that only remember what they were asked.

#include "core/Muziek.h"
#include "media/Geluid.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tuinzin::test {

// Remembers every sound it is asked to play; each one has ended after `wachtStappen` waits, and
// `bijWachten`, when set, runs at every wait.
class NepGeluidSpeler : public GeluidSpeler {
public:
    explicit NepGeluidSpeler(std::vector<Geluidsdata>* gespeeld, int wachtStappen = 0)
        : gespeeld_(gespeeld),
          wachtStappen_(wachtStappen) {}
    bool begin(const Geluidsdata& data) override {
        if (gespeeld_ != nullptr) gespeeld_->push_back(data);
        resterend_ = wachtStappen_;
        return true;
    }
    bool wachtOpEinde(std::chrono::milliseconds) override {
        if (bijWachten) bijWachten();
        if (resterend_ == 0) return true;
        --resterend_;
        return false;
    }

    std::function<void()> bijWachten;

private:
    std::vector<Geluidsdata>* gespeeld_;
    int wachtStappen_;
    int resterend_ = 0;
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
