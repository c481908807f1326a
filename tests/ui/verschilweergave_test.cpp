// The display of a wrong answer's differences: the texts it shows, where it puts its marks (in
// characters of the answer and of the sentence), that a different sentence gets no marks, that it
// reports a height for a width so a message box can host it, and one render of the real pixels.
#include "UiTest.h"

#include "ui/VerschilWeergave.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace tuinzin;
using tuinzin::test::vind;
using M = VerschilWeergave::Markering;
using T = VerschilWeergave::Tekst;
using S = VerschilWeergave::Soort;

}  // namespace

namespace tuinzin {
void PrintTo(const VerschilWeergave::Markering& m, std::ostream* os) {
    static constexpr const char* kSoorten[] = {"Ontbreekt", "TeVeel", "Anders", "Plek"};
    *os << (m.tekst == VerschilWeergave::Tekst::Zin ? "sentence " : "answer ") << m.begin << "+" << m.lengte << " "
        << kSoorten[static_cast<int>(m.soort)];
}
}  // namespace tuinzin

namespace {

QFont zinLetter() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(18);
    f.setBold(true);
    return f;
}

struct WeergaveGeval {
    const char* naam;
    const char* zin;
    const char* antwoord;
    std::vector<M> markeringen;
};

class Markeringen : public testing::TestWithParam<WeergaveGeval> {};

TEST_P(Markeringen, SitWhereTheDifferencesAre) {
    const auto& g = GetParam();
    const VerschilWeergave w(vergelijk(g.zin, g.antwoord), zinLetter());
    EXPECT_EQ(w.markeringen(), g.markeringen);
}

INSTANTIATE_TEST_SUITE_P(
    VerschilWeergave, Markeringen,
    testing::Values(
        WeergaveGeval{"missing_comma_red_in_the_sentence_and_its_place_in_the_answer",
                      "Jens, kom je eten?",
                      "Jens kom je eten?",
                      {{T::Antwoord, 4, 0, S::Plek}, {T::Zin, 4, 1, S::Ontbreekt}}},
        WeergaveGeval{"extra_mark_struck_through_in_the_answer",
                      "Wat een lekkere taart!",
                      "Wat een lekkere taart!!",
                      {{T::Antwoord, 21, 1, S::TeVeel}}},
        WeergaveGeval{"small_letter_boxed_in_both",
                      "Sanne fietst naar school.",
                      "sanne fietst naar school.",
                      {{T::Antwoord, 0, 1, S::Anders}, {T::Zin, 0, 1, S::Anders}}},
        WeergaveGeval{"dead_key_letter_boxed_and_its_quote_missing",
                      "Noor zegt: \"Ik ben klaar.\"",
                      "Noor zegt: Ïk ben klaar.\"",
                      {{T::Antwoord, 11, 1, S::Anders}, {T::Zin, 11, 1, S::Ontbreekt}, {T::Zin, 12, 1, S::Anders}}},
        WeergaveGeval{"blank_typed_for_a_hyphen",
                      "In Noord-Holland bezoeken we een molen.",
                      "In Noord Holland bezoeken we een molen.",
                      {{T::Antwoord, 8, 1, S::Anders}, {T::Zin, 8, 1, S::Ontbreekt}}},
        WeergaveGeval{"several_faults_in_order",
                      "Sanne fietst naar school.",
                      "sanne fietst  naar school",
                      {{T::Antwoord, 0, 1, S::Anders},
                       {T::Zin, 0, 1, S::Anders},
                       {T::Antwoord, 12, 1, S::TeVeel},
                       {T::Antwoord, 25, 0, S::Plek},
                       {T::Zin, 24, 1, S::Ontbreekt}}},
        WeergaveGeval{
            "different_sentence_has_no_marks", "Sanne fietst naar school.", "De hond eet een bot in de tuin.", {}},
        WeergaveGeval{"empty_answer_has_no_marks", "Sanne fietst naar school.", "", {}}),
    [](const auto& rij) { return std::string(rij.param.naam); });

QStringList alleLabels(const QWidget& w) {
    QStringList uit;
    for (const QLabel* l : w.findChildren<QLabel*>()) uit << l->text();
    return uit;
}

TEST(VerschilWeergave, ShowsTheAnswerAndTheRightSentenceWithTheirCaptionsAndTheLines) {
    const VerschilWeergave w(vergelijk("Sanne, kom je ook spelen?", "Sanne kom je ook spelen"), zinLetter());
    EXPECT_EQ(w.antwoordTekst(), QStringLiteral("Sanne kom je ook spelen"));
    EXPECT_EQ(w.zinTekst(), QStringLiteral("Sanne, kom je ook spelen?"));
    EXPECT_TRUE(alleLabels(w).contains(QStringLiteral("Jij typte:")));
    EXPECT_TRUE(alleLabels(w).contains(QStringLiteral("Zo is het goed:")));
    EXPECT_EQ(w.uitlegRegels(), (QStringList{QStringLiteral("Na \"Sanne\" hoort een komma."),
                                             QStringLiteral("En nog één ander verschil.")}));
    const QLabel* uitleg = vind<QLabel>(&w, "uitleg");
    ASSERT_NE(uitleg, nullptr);
    EXPECT_EQ(uitleg->text(), QStringLiteral("Na \"Sanne\" hoort een komma.\nEn nog één ander verschil."));
}

TEST(VerschilWeergave, ALongSentenceWrapsIntoMoreHeightWhenNarrower) {
    const VerschilWeergave w(
        vergelijk("Omdat het de hele middag regende, speelden Sanne en ik binnen allerlei spelletjes: ganzenbord, "
                  "mens-erger-je-niet, kwartet en verstoppertje op zolder.",
                  "Omdat het de hele middag regende speelden Sanne en ik binnen allerlei spelletjes: ganzenbord, "
                  "mens-erger-je-niet, kwartet en verstoppertje op zolder."),
        zinLetter());
    EXPECT_TRUE(w.hasHeightForWidth());
    const QSize hint = w.sizeHint();
    EXPECT_GT(hint.width(), 0);
    EXPECT_LE(hint.width(), 800) << "fits a message box on an 800 x 600 screen";
    EXPECT_EQ(hint.height(), w.heightForWidth(hint.width()));
    EXPECT_GT(w.heightForWidth(300), w.heightForWidth(700));
    EXPECT_GT(w.heightForWidth(700), w.heightForWidth(3000));
}

// Counts the pixels close to a colour.
int pixels(const QImage& beeld, QColor kleur) {
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            n += std::abs(c.red() - kleur.red()) + std::abs(c.green() - kleur.green()) +
                     std::abs(c.blue() - kleur.blue()) <
                 30;
        }
    }
    return n;
}

TEST(VerschilWeergave, RendersRedMarksForWhatIsMissingAndNoneForADifferentSentence) {
    const auto teken = [](const char* zin, const char* antwoord) {
        VerschilWeergave w(vergelijk(zin, antwoord), zinLetter());
        w.resize(w.sizeHint());
        QImage beeld(w.size(), QImage::Format_ARGB32);
        beeld.fill(Qt::white);
        w.render(&beeld);
        return beeld;
    };
    const QImage fout = teken("Jens, kom je eten?", "Jens kom je eten?");
    ASSERT_FALSE(fout.isNull());
    EXPECT_GT(pixels(fout, QColor(200, 16, 46)), 20) << "the red comma and the triangles under it";
    const QImage ander = teken("Jens, kom je eten?", "De zon schijnt fel.");
    EXPECT_EQ(pixels(ander, QColor(200, 16, 46)), 0);
}

}  // namespace

namespace {

using Afbreking = VerschilWeergave::Afbreking;

struct AfbreekGeval {
    const char* naam;
    const char* zin;
    const char* antwoord;
    std::vector<Verschil> verschillen;
    double breedte;  // characters per line
    Afbreking verwacht;
};

Verschil verschil(std::size_t zinPlek, std::size_t zinLengte, std::size_t antwoordPlek, std::size_t antwoordLengte) {
    Verschil v;
    v.soort = VerschilSoort::Spelling;
    v.zinPlek = zinPlek;
    v.zinLengte = zinLengte;
    v.antwoordPlek = antwoordPlek;
    v.antwoordLengte = antwoordLengte;
    return v;
}

class GedeeldeAfbreking : public testing::TestWithParam<AfbreekGeval> {};

TEST_P(GedeeldeAfbreking, PutsTheSameWordsOnTheSameLineOfBothTexts) {
    const auto& g = GetParam();
    const std::u32string zin = naarTekens(g.zin), antwoord = naarTekens(g.antwoord);
    // One unit per character, blanks at the end of a line not counted.
    const VerschilWeergave::Maat maat = [&](bool inZin, std::size_t van, std::size_t tot) {
        const std::u32string& t = inZin ? zin : antwoord;
        while (tot > van && t[tot - 1] == U' ') --tot;
        return static_cast<double>(tot - van);
    };
    EXPECT_EQ(VerschilWeergave::gedeeldeAfbreking(zin, antwoord, g.verschillen, maat, g.breedte), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(VerschilWeergave, GedeeldeAfbreking,
                         testing::Values(AfbreekGeval{"short_texts_stay_on_one_line",
                                                      "Jens, kom je eten?",
                                                      "Jens kom je eten?",
                                                      {verschil(4, 1, 4, 0)},
                                                      40,
                                                      {}},
                                         AfbreekGeval{"a_missing_comma_keeps_the_words_together",
                                                      "Jens, kom je eten?",
                                                      "Jens kom je eten?",
                                                      {verschil(4, 1, 4, 0)},
                                                      10,
                                                      {{10}, {9}}},
                                         AfbreekGeval{"an_extra_word_stays_on_the_line_it_follows",
                                                      "aa bb cc dd",
                                                      "aa bb xx cc dd",
                                                      {verschil(6, 0, 6, 3)},
                                                      8,
                                                      {{6}, {9}}},
                                         AfbreekGeval{"the_answer_longer_than_the_sentence_goes_on_alone",
                                                      "aa bb",
                                                      "aa bb cc dd ee",
                                                      {verschil(5, 0, 5, 9)},
                                                      6,
                                                      {{3, 5}, {3, 9}}},
                                         AfbreekGeval{"a_word_wider_than_a_line_is_cut",
                                                      "abcdefgh ij",
                                                      "abcdefgh ij.",
                                                      {verschil(11, 0, 11, 1)},
                                                      5,
                                                      {{5, 9}, {5, 9}}}),
                         [](const auto& rij) { return std::string(rij.param.naam); });

TEST(VerschilWeergave, BothTextsOfALongSentenceBreakAtTheSameWords) {
    const std::string zin =
        "Omdat het de hele middag regende, speelden Sanne en ik binnen allerlei spelletjes: ganzenbord, "
        "mens-erger-je-niet, kwartet en verstoppertje op zolder.";
    const std::string antwoord =
        "omdat het de hele middag regende speelden Sanne en ik  binnen allerlei spelletjes, ganzenbord, "
        "mens-erger-je-niet, kwartet en verstoppertje op zolder";
    VerschilWeergave w(vergelijk(zin, antwoord), zinLetter());
    w.resize(600, w.heightForWidth(600));
    w.layout()->activate();
    const std::vector<int> zinBegins = w.regelBeginsOpScherm(VerschilWeergave::Tekst::Zin);
    const std::vector<int> antwoordBegins = w.regelBeginsOpScherm(VerschilWeergave::Tekst::Antwoord);
    ASSERT_GT(zinBegins.size(), 2u);
    ASSERT_EQ(zinBegins.size(), antwoordBegins.size());
    for (std::size_t k = 1; k < zinBegins.size(); ++k) {
        // Every line starts with the same word in both (capitals and marks aside).
        const auto woord = [](const QString& tekst) {
            QString uit;
            for (QChar c : tekst.trimmed().section(QLatin1Char(' '), 0, 0)) {
                if (c.isLetter()) uit += c.toLower();
            }
            return uit.toStdString();
        };
        EXPECT_EQ(woord(w.antwoordTekst().mid(antwoordBegins[k])), woord(w.zinTekst().mid(zinBegins[k])))
            << "line " << k;
    }
}

TEST(VerschilWeergave, AnExtraMarkIsMarkedInRedAsPlainlyAsAMissingOne) {
    const auto rood = [](const char* zin, const char* antwoord) {
        VerschilWeergave w(vergelijk(zin, antwoord), zinLetter());
        w.resize(w.sizeHint());
        QImage beeld(w.size(), QImage::Format_ARGB32);
        beeld.fill(Qt::white);
        w.render(&beeld);
        return pixels(beeld, QColor(200, 16, 46));
    };
    const int ontbreekt = rood("Wat een lekkere taart!", "Wat een lekkere taart");
    const int komma = rood("Wat een lekkere taart!", "Wat een, lekkere taart!");
    const int spatie = rood("Wat een lekkere taart!", "Wat een  lekkere taart!");
    EXPECT_GT(ontbreekt, 20);
    EXPECT_GE(komma, ontbreekt / 2) << "an extra comma";
    EXPECT_GE(spatie, ontbreekt / 2) << "a double blank";
}

}  // namespace
