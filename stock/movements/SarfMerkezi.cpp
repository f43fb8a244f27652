#include "stock/movements/SarfMerkezi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "stock/StokOrtak.h"
#include "stock/movements/SarfMerkeziService.h"

#include <QFormLayout>
#include <QKeyEvent>

namespace talvo {

TFrmSarfMerkeziTanimlama::TFrmSarfMerkeziTanimlama(QWidget* parent) : TFTanimKart(parent)
{
    setObjectName(QStringLiteral("FrmSarfMerkeziTanimlama"));
    setWindowTitle(QStringLiteral("SARF MERKEZI KART"));
    Tag = 151300;
    btn1->hide();
    BtnYazdir->hide();
    ayar.aramaModlari = Mod::Ekle;
    ayar.aramaSonuc = QStringLiteral("SarfMerkeziKod");
    ayar.aramaGenislik = QStringLiteral("100,150");
    ayar.cikisModlari = Mod::Ekle;
    ayar.cikisBosIseYok = true;
    ayar.enterBosIseYok = true;

    auto* form = new QFormLayout(cxGroupBox2);
    EdtNmKodu = adli(new QLineEdit(cxGroupBox2), "EdtNmKodu");
    EdtNmKodu->setMaxLength(50);
    form->addRow(etiket("lblNmKodu", QStringLiteral("Sarf Merkezi Kodu")), anahtarKur(EdtNmKodu));
    EdtUnvan = adli(new QLineEdit(cxGroupBox2), "EdtUnvan");
    EdtUnvan->setMaxLength(200);
    form->addRow(etiket("lblUnvan", QStringLiteral("Unvan")), EdtUnvan);
    CbAktif = adli(new QCheckBox(QStringLiteral("Aktif"), cxGroupBox2), "CbAktif");
    form->addRow(QString(), CbAktif);
    form->addRow(etiket("lblTarih", QStringLiteral("Oluş. Tarih")),
                 olusturmaAlanlari(cxGroupBox2, DOlusturulmaTarih, DOlusturulmaSaat));
}

QStringList TFrmSarfMerkeziTanimlama::anahtarListesi()
{
    return SarfMerkeziService(*Dm).kodlar();
}

QString TFrmSarfMerkeziTanimlama::aramaSql() const
{
    return QStringLiteral("select SarfMerkeziKod,Unvan From sss_kr_sarfmerkezi");
}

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
    EdtUnvan->setText(m->unvan);
    olusturmaYaz(DOlusturulmaTarih, DOlusturulmaSaat, m->tarih, m->saat);
    CbAktif->setChecked(m->aktif);
    return true;
}

void TFrmSarfMerkeziTanimlama::BtnEkleClick()
{
    TFTanimKart::BtnEkleClick();
    CbAktif->setChecked(true);
    olusturmaSimdi(DOlusturulmaTarih, DOlusturulmaSaat);
    EdtNmKodu->setFocus();
}

void TFrmSarfMerkeziTanimlama::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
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
    m.unvan = EdtUnvan->text();
    m.tarih = olusturmaTarihi(DOlusturulmaTarih);
    m.saat = olusturmaSaati(DOlusturulmaSaat);
    m.aktif = CbAktif->isChecked();
    if (!calistir([&] { SarfMerkeziService(*Dm).kaydet(m, glbDurum == Ekle); }))
        return;
    TFTanimKart::BtnKaydetClick();
    EdtNmKodu->setText(m.kod);
    Gecis(Gozat);
}

void TFrmSarfMerkeziTanimlama::BtnSilClick()
{
    if (glbDurum != Gozat || !silmeYetkisi() || !silmeOnay())
        return;
    if (calistir([&] { SarfMerkeziService(*Dm).sil(EdtNmKodu->text().trimmed()); }))
        Gecis(Bos);
}

void TFrmSarfMerkeziTanimlama::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on to the next control, as on the other cards of this kind
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    TFTanimKart::keyPressEvent(e);
}

} // namespace talvo
