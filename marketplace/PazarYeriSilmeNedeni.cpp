/*
 * Asks for the reason in a small frameless dialog and carries the answer as the dialog's result
 * code. The text of the combo box is turned into a number by `neden`, `done` closes with it, and
 * `sor` turns it back into the enum or into nothing. The run itself goes through `calistirici`, so
 * it can be replaced.
 */
#include "marketplace/PazarYeriSilmeNedeni.h"

#include "platform/Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFPazarYeriSilmeNedeni::TFPazarYeriSilmeNedeni(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FPazarYeriSilmeNedeni"));
    setWindowTitle(QStringLiteral("SİLME NEDENİ"));
    auto* v = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("SİLME NEDENİ"), this);
    baslik->setAlignment(Qt::AlignCenter);
    v->addWidget(baslik);
    CbNeden = new QComboBox(this);
    CbNeden->setObjectName(QStringLiteral("CbNeden"));
    // Free text is allowed; whatever is neither of the two entries counts as `Diger`.
    CbNeden->setEditable(true);
    CbNeden->addItems({QStringLiteral("İade"), QStringLiteral("İptal")});
    CbNeden->setCurrentText(QStringLiteral("İade"));
    v->addWidget(CbNeden);
    auto* h = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    h->addWidget(BtnTamam);
    h->addWidget(BtnCikis);
    v->addLayout(h);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { done(neden(CbNeden->currentText())); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { done(0); });
}

// The match is exact, so "iade" or "İade " with a trailing space gives `Diger`.
int TFPazarYeriSilmeNedeni::neden(const QString& metin)
{
    if (metin == QStringLiteral("İade"))
        return int(PazarYeriNeden::Iade);
    if (metin == QStringLiteral("İptal"))
        return int(PazarYeriNeden::Iptal);
    return int(PazarYeriNeden::Diger);
}

// Returns a reference to one shared function, so an assignment through it holds for later calls of
// `sor` too.
TFPazarYeriSilmeNedeni::Calistirici& TFPazarYeriSilmeNedeni::calistirici()
{
    static Calistirici c = [](TFPazarYeriSilmeNedeni& d) { return d.exec(); };
    return c;
}

std::optional<PazarYeriNeden> TFPazarYeriSilmeNedeni::sor(QWidget* parent)
{
    TFPazarYeriSilmeNedeni d(parent);
    const int r = calistirici()(d);
    // Closing with Esc also gives 0, as `QDialog::reject` does. A result of 1 is `Diger` here, not
    // a plain "accepted".
    if (r < 1 || r > 3)
        return std::nullopt;
    return PazarYeriNeden(r);
}

} // namespace talvo
