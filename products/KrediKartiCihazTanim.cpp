/*
 * Shows one card payment device on a form and carries it between the edit fields and
 * KrediKartiCihazService. The constructor builds the rows; a coded field has one exit step, run
 * after typing and after a lookup alike, which writes the name beside it. Leaving the key field
 * runs KayitOku, which either fills the form and goes to Gozat or turns it to Ekle. Saving
 * collects the fields into a CihazKaydi, lets the service store it and reads the record back under
 * the number returned. These steps share glbDurum, m_yukleniyor and the fields themselves.
 */
#include "products/KrediKartiCihazTanim.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "products/KrediKartiCihazService.h"
#include "shell/FormAraclari.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>

namespace talvo {

TFrmKrediKartiCihazTanim::TFrmKrediKartiCihazTanim(QWidget* parent) : TFTanimKart(parent)
{
    setObjectName(QStringLiteral("FrmKrediKartiCihazTanim"));
    setWindowTitle(QStringLiteral("KREDI KARTI CIHAZ TANIM"));
    Tag = 171400;
    ayar = TanimKartAyar::kodKarti(QStringLiteral("KartNo"), QStringLiteral("80,300"), false);

    auto* form = new QFormLayout(cxGroupBox2);
    EdtKartNo = adliEdit(cxGroupBox2, "EdtKartNo");
    form->addRow(etiket("lblKartNo", QStringLiteral("KartNo")), anahtarKur(EdtKartNo));
    EdtUnvan = adliEdit(cxGroupBox2, "EdtUnvan");
    buyukHarf(EdtUnvan);
    form->addRow(etiket("lblUnvan", QStringLiteral("Unvan")), EdtUnvan);
    EdtBankaKodu = adliEdit(cxGroupBox2, "EdtBankaKodu");
    EdtBankaUnvan = adliEdit(cxGroupBox2, "EdtBankaUnvan");
    form->addRow(etiket("lblBankaKodu", QStringLiteral("BankaKodu")),
                 kodluAlan(EdtBankaKodu, EdtBankaUnvan, QStringLiteral("BankaNo"), [] { return KrediKartiCihazService::bankaSql(); },
                           [this] { EdtBankaKoduExit(); }));
    EdtSubeKodu = adliEdit(cxGroupBox2, "EdtSubeKodu");
    EdtSubeUnvan = adliEdit(cxGroupBox2, "EdtSubeUnvan");
    form->addRow(etiket("lblSubeKodu", QStringLiteral("ŞubeKodu")),
                 kodluAlan(EdtSubeKodu, EdtSubeUnvan, QStringLiteral("SubeNo"),
                           [this] {
                               // branches only of the bank chosen
                               const QString banka = EdtBankaKodu->text().trimmed();
                               // Empty SQL keeps the lookup shut in kodluAlan. The bank is read at
                               // each click, so after a change of bank the next list follows the
                               // new one.
                               return banka.isEmpty() ? QString() : KrediKartiCihazService::subeSql(banka);
                           },
                           [this] { EdtSubeKoduExit(); }));
    EdtPortfoyHesapNo = adliEdit(cxGroupBox2, "EdtPortfoyHesapNo");
    EdtPortfoyHesapUnvan = adliEdit(cxGroupBox2, "EdtPortfoyHesapUnvan");
    form->addRow(etiket("lblPortfoyHesapNo", QStringLiteral("PortFöyHesapNo")),
                 kodluAlan(EdtPortfoyHesapNo, EdtPortfoyHesapUnvan, QStringLiteral("hesapno"), [] { return KrediKartiCihazService::portfoySql(); },
                           [this] { EdtPortfoyHesapNoExit(); }));
    EdtTahsilHesapNo = adliEdit(cxGroupBox2, "EdtTahsilHesapNo");
    EdtTahsilHesapUnvan = adliEdit(cxGroupBox2, "EdtTahsilHesapUnvan");
    form->addRow(etiket("lblTahsilHesapNo", QStringLiteral("TahsilHesapNo")),
                 kodluAlan(EdtTahsilHesapNo, EdtTahsilHesapUnvan, QStringLiteral("hesapno"),
                           [] { return KrediKartiCihazService(*Dm).tahsilSql(); },
                           [this] { EdtTahsilHesapNoExit(); }));
    EdtVadeGun = new QSpinBox(cxGroupBox2);
    EdtVadeGun->setObjectName(QStringLiteral("EdtVadeGun"));
    EdtVadeGun->setRange(0, 3650);
    form->addRow(etiket("lblVadeGun", QStringLiteral("Vade/Gün")), EdtVadeGun);
}

// Wires a code field for both ways of filling it: the end of an edit and a choice from the lookup
// both run cikis. sonuc names the column the lookup returns; sql is a function so that the query
// is built at the click.
QWidget* TFrmKrediKartiCihazTanim::kodluAlan(QLineEdit* kod, QLineEdit* ad, const QString& sonuc,
                                            const std::function<QString()>& sql, const std::function<void()>& cikis)
{
    setTag(ad, 1);
    connectGuarded(kod, &QLineEdit::editingFinished, this, cikis);
    // sonuc, sql and cikis are captured by value, since the references end with this call while
    // the button lives on.
    QToolButton* dugme = kodDugmesiKur(kod, ad, [this, kod, sonuc, sql, cikis] {
        // A record that is only being viewed must not change through its lookup buttons.
        if (glbDurum != Ekle && glbDurum != Degistir)
            return;
        const QString q = sql();
        if (q.isEmpty())
            return;
        if (!ara(kod->objectName(), q, sonuc, QStringLiteral("100,300"), kod->text()))
            return;
        kod->setText(Dm->gvListeleReturn1);
        // setText does not emit editingFinished, so the exit step is called here; otherwise the
        // old name would stay beside the new code.
        cikis();
        kod->setFocus();
    });
    setTag(dugme, 1);
    return dugme->parentWidget();
}

QStringList TFrmKrediKartiCihazTanim::anahtarListesi()
{
    return KrediKartiCihazService(*Dm).anahtarlar();
}

QString TFrmKrediKartiCihazTanim::aramaSql() const
{
    return QStringLiteral("select KartNo, Unvan from om_kr_kkcihaztanim");
}

// The names come from the codes and are no part of CihazKaydi, so text typed there would be lost;
// hence read-only in whatever state follows.
void TFrmKrediKartiCihazTanim::gecisSonrasi(Durum)
{
    for (QLineEdit* ad : {EdtBankaUnvan, EdtSubeUnvan, EdtPortfoyHesapUnvan, EdtTahsilHesapUnvan})
        ad->setReadOnly(true);
}

void TFrmKrediKartiCihazTanim::EdtBankaKoduExit()
{
    const QString kod = EdtBankaKodu->text().trimmed();
    EdtBankaUnvan->setText(kod.isEmpty() ? QString() : Dm->GetBankaUnvanList(kod));
}

void TFrmKrediKartiCihazTanim::EdtSubeKoduExit()
{
    const QString kod = EdtSubeKodu->text().trimmed();
    EdtSubeUnvan->setText(kod.isEmpty() ? QString() : Dm->GetSubeUnvan(EdtBankaKodu->text().trimmed(), kod));
}

void TFrmKrediKartiCihazTanim::EdtPortfoyHesapNoExit()
{
    const QString no = EdtPortfoyHesapNo->text().trimmed();
    EdtPortfoyHesapUnvan->setText(no.isEmpty() ? QString() : Dm->GetHesapPlani(no));
}

void TFrmKrediKartiCihazTanim::EdtTahsilHesapNoExit()
{
    const QString no = EdtTahsilHesapNo->text().trimmed();
    EdtTahsilHesapUnvan->setText(no.isEmpty() ? QString() : Dm->GetHesapPlani(no));
}

void TFrmKrediKartiCihazTanim::anahtarCikisAdimi()
{
    if (m_yukleniyor)
        return;
    KayitOku(gosterilenAnahtar());
}

bool TFrmKrediKartiCihazTanim::KayitOku(const QString& kartno)
{
    const std::optional<CihazKaydi> k = KrediKartiCihazService(*Dm).oku(kartno);
    if (!k) {
        // a number no device has: a new device with what was typed
        DurumDegistir(QStringLiteral("Ekle"));
        return false;
    }
    // The rollback resets the flag on every way out, an exception from a name lookup included; a
    // flag left set would silence anahtarCikisAdimi for good.
    const QScopedValueRollback<bool> yukleniyor(m_yukleniyor, true);
    EdtKartNo->setText(k->kartno);
    EdtUnvan->setText(k->unvan);
    // The bank goes in before the branch: EdtSubeKoduExit looks the branch name up under the bank
    // code then in the field.
    EdtBankaKodu->setText(k->bankano);
    EdtBankaKoduExit();
    EdtSubeKodu->setText(k->subeno);
    EdtSubeKoduExit();
    EdtTahsilHesapNo->setText(k->tahsilhesapno);
    EdtTahsilHesapNoExit();
    EdtPortfoyHesapNo->setText(k->portfoyno);
    EdtPortfoyHesapNoExit();
    EdtVadeGun->setValue(k->vadegun.toInt());
    Gecis(Gozat);
    return true;
}

void TFrmKrediKartiCihazTanim::BtnEkleClick()
{
    // The days are put back after the base step, so a new device starts with the term last shown.
    const int gun = EdtVadeGun->value();
    TFTanimKart::BtnEkleClick();
    EdtVadeGun->setValue(gun);
    EdtKartNo->setText(KrediKartiCihazService(*Dm).oneri());
    EdtUnvan->setFocus();
}

void TFrmKrediKartiCihazTanim::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    TFTanimKart::BtnKaydetClick();
    // The values follow the member order of CihazKaydi, portfolio before collection account. All
    // are strings, so a swapped pair would still compile and be stored in the wrong place.
    const CihazKaydi k{EdtKartNo->text().trimmed(),
                       EdtUnvan->text(),
                       EdtBankaKodu->text().trimmed(),
                       EdtSubeKodu->text().trimmed(),
                       EdtPortfoyHesapNo->text().trimmed(),
                       EdtTahsilHesapNo->text().trimmed(),
                       EdtVadeGun->text().trimmed()};
    QString kartno;
    if (!calistir([&] { kartno = KrediKartiCihazService(*Dm).kaydet(k, glbDurum == Ekle); },
                  QStringLiteral("İşlem başarısız.")))
        return;
    // Reads back under the returned number, which can differ from the one shown: if 012 was
    // proposed but another user has drawn it meanwhile, the device gets a later one.
    KayitOku(kartno);
}

void TFrmKrediKartiCihazTanim::BtnSilClick()
{
    if (!silinebilir())
        return;
    // The form is emptied only after a successful delete; on failure the record stays on screen.
    if (calistir([&] { KrediKartiCihazService(*Dm).sil(EdtKartNo->text().trimmed()); }, QStringLiteral("İşlem başarısız.")))
        Gecis(Bos);
}

} // namespace talvo
