#pragma once
// The yellow answer box: one paragraph that wraps at the box's edge, so the start of a long
// sentence stays in sight while the child types its end. Enter is left to the window (where it
// means "Juist ?"); pasted line breaks become blanks.

#include <QPlainTextEdit>
#include <QString>

namespace tuinzin {

class Antwoordvak : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Antwoordvak(QWidget* ouder = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& tekst);
    // How many lines the box shows without scrolling.
    int zichtbareRegels() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* bron) override;
};

}  // namespace tuinzin
