/*
 * Dialog that works out the net weight of one piece from four typed values and hands it back to
 * its caller. ModelKod and Unsur have to be set before the form is shown, because FormShow uses
 * them to look up the stored inputs. Calculating just updates the label, while saving stores the
 * inputs with the result, sets Gramaj and accepts the dialog. Reading, arithmetic and storage are
 * left to GramajHesapService.
 */
#include "production/GramajHesap.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "production/GramajHesapService.h"
#include "shell/FormAraclari.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace talvo {

TFGramajHesap::TFGramajHesap(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FGramajHesap"));
    setWindowTitle(QStringLiteral("Gramaj Hesaplama"));
    auto* g = new QGridLayout(cxGroupBox1);
    const auto alan = [&](const char* ad, const QString& etiket, int satir) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        g->addWidget(new QLabel(etiket, cxGroupBox1), satir, 0);
        g->addWidget(e, satir, 1);
        return e;
    };
    EdtEn = alan("EdtEn", QStringLiteral("En (m)"), 0);
    EdtBoy = alan("EdtBoy", QStringLiteral("Boy (m)"), 1);
    EdtGramaj = alan("EdtGramaj", QStringLiteral("Gramaj (10 cm2)"), 2);
    EdtIsAdedi = alan("EdtIsAdedi", QStringLiteral("İş Adedi"), 3);
    LbSonuc = new QLabel(cxGroupBox1);
    LbSonuc->setObjectName(QStringLiteral("LbSonuc"));
    g->addWidget(LbSonuc, 4, 1);
    auto* alt = new QHBoxLayout;
    dugmeleriEkle(alt, cxGroupBox1,
                  {{&BtnHesapla, "BtnHesapla", "Hesapla"},
                   {&BtnKaydet, "BtnKaydet", "Kaydet"},
                   {&BtnCikis, "BtnCikis", "Çıkış"}});
    g->addLayout(alt, 5, 0, 1, 2);
    setFixedSize(360, 240);
    // Needs the fixed size set above, since rect() supplies the half-size: for 360 by 240 the
    // corner lands 179 left of and 119 above the centre. Without a primary screen the position is
    // left alone.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    connectGuarded(BtnHesapla, &QPushButton::clicked, this, [this] { BtnHesaplaClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFGramajHesap::FormShow()
{
    TFBaseForm::FormShow();
    const std::optional<GramajGirdisi> g = GramajHesapService(*Dm).kayitli(ModelKod, Unsur);
    if (!g)
        return;
    EdtEn->setText(g->en);
    EdtBoy->setText(g->boy);
    EdtGramaj->setText(g->gr);
    EdtIsAdedi->setText(g->isAdedi);
    // The weight is recalculated from the loaded inputs, as kayitli returns the four inputs and
    // not the stored result.
    BtnHesaplaClick();
}

void TFGramajHesap::BtnHesaplaClick()
{
    // a field that is no number, or no pieces, leaves the shown result as it was
    try {
        const double sonuc = GramajHesapService::hesapla(
            GramajHesapService::oku({EdtEn->text(), EdtBoy->text(), EdtGramaj->text(), EdtIsAdedi->text()}));
        LbSonuc->setText(fmt::formatFloat(bicim::kDortHane, sonuc));
    } catch (const Abort&) {
        throw;
    } catch (const Error&) {
    }
}

void TFGramajHesap::BtnKaydetClick()
{
    double net = 0;
    try {
        // Works from the field texts, not from the label, so a save needs no earlier click on
        // "Hesapla".
        net = GramajHesapService(*Dm).kaydet(ModelKod, Unsur,
                                             {EdtEn->text(), EdtBoy->text(), EdtGramaj->text(), EdtIsAdedi->text()});
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        // The dialog stays open with the typed values, and Gramaj keeps its former value.
        return;
    }
    LbSonuc->setText(fmt::formatFloat(bicim::kDortHane, net));
    // Set before accept(), so the caller finds the result in place when the dialog ends.
    Gramaj = net;
    accept();
}

} // namespace talvo
