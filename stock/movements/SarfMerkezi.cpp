/*
 * Lets the user browse, add, change and delete consumption centres on a card with a code, a name
 * and an active flag. The shared base classes supply the modes, the name field and the stamp rows,
 * while SarfMerkeziService does the reading and writing. Saving and deleting run inside calistir,
 * and the mode changes after it reports success, so a refused save leaves the entries on screen.
 */
#include "stock/movements/SarfMerkezi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "stock/StokOrtak.h"
#include "stock/movements/SarfMerkeziService.h"

#include <QFormLayout>
#include <QKeyEvent>

namespace talvo {

TFrmSarfMerkeziTanimlama::TFrmSarfMerkeziTanimlama(QWidget* parent)
    : TFDamgaliKart(parent, QStringLiteral("FrmSarfMerkeziTanimlama"), QStringLiteral("SARF MERKEZI KART"), 151300)
{
    btn1->hide();
    BtnYazdir->hide();
    ayar = TanimKartAyar::kodKarti(QStringLiteral("SarfMerkeziKod"), QStringLiteral("100,150"));

    auto* form = new QFormLayout(cxGroupBox2);
    EdtNmKodu = adli(new QLineEdit(cxGroupBox2), "EdtNmKodu");
    EdtNmKodu->setMaxLength(50);
    form->addRow(etiket("lblNmKodu", QStringLiteral("Sarf Merkezi Kodu")), anahtarKur(EdtNmKodu));
    damgaSatirlari(form, QStringLiteral("Oluş. Tarih"), true);
}

QStringList TFrmSarfMerkeziTanimlama::anahtarListesi()
{
    return SarfMerkeziService(*Dm).kodlar();
}

QString TFrmSarfMerkeziTanimlama::aramaSql() const
{
    return QStringLiteral("select SarfMerkeziKod,Unvan From sss_kr_sarfmerkezi");
}

// Typing an existing code in add mode shows that centre, but the mode stays add, so saving under
// the same code is refused as a duplicate.
void TFrmSarfMerkeziTanimlama::anahtarCikisAdimi()
{
    if (glbDurum == Ekle)
        KayitOku(EdtNmKodu->text().trimmed());
}

bool TFrmSarfMerkeziTanimlama::KayitOku(const QString& kod)
{
    const std::optional<SarfMerkezi> m = SarfMerkeziService(*Dm).oku(kod);
    if (!m)
        return false;
    EdtNmKodu->setText(m->kod);
    damgaGoster(*m);
    return true;
}

void TFrmSarfMerkeziTanimlama::BtnEkleClick()
{
    TFDamgaliKart::BtnEkleClick();
    EdtNmKodu->setFocus();
}

void TFrmSarfMerkeziTanimlama::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    // Calls TFTanimKart directly, passing over TFDamgaliKart, the class in between.
    TFTanimKart::BtnDegistirClick();
    EdtUnvan->setFocus();
}

void TFrmSarfMerkeziTanimlama::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    Dm->ReConn_to_DB();
    SarfMerkezi m;
    m.kod = EdtNmKodu->text().trimmed();
    damgaTopla(m);
    if (!calistir([&] { SarfMerkeziService(*Dm).kaydet(m, glbDurum == Ekle); }))
        return;
    TFTanimKart::BtnKaydetClick();
    // Shows the code as it was stored, without outer spaces.
    EdtNmKodu->setText(m.kod);
    Gecis(Gozat);
}

void TFrmSarfMerkeziTanimlama::BtnSilClick()
{
    // The tests run from left to right, so the question is asked just in browse mode and after the
    // right was confirmed.
    if (glbDurum != Gozat || !silmeYetkisi() || !silmeOnay())
        return;
    if (calistir([&] { SarfMerkeziService(*Dm).sil(EdtNmKodu->text().trimmed()); }))
        Gecis(Bos);
}

void TFrmSarfMerkeziTanimlama::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on to the next control, as on the other cards of this kind
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The key ends here and does not reach the base class, so Enter cannot set off a default
        // button.
        focusNextChild();
        return;
    }
    TFTanimKart::keyPressEvent(e);
}

} // namespace talvo
