// TFrmSatis: the header fields (account, billing party, warehouse, representative, date and
// rates, currency, cash account, return, sent state), the account change of a stored
// despatch and the new account made from it.
#include "sales/Satis.h"
#include "core/Arabul.h"
#include "sales/SatisBaslikOrtak.h"

#include "accounts/OzelCariAcici.h"
#include "core/Dm.h"
#include "finance/IslemKuruTanimla.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace talvo {

namespace {

const QString kBulunamadi = QStringLiteral("CariNo Bulunamadı!");
const QString kGecersizKod = QStringLiteral("Girilen Kod Geçerli Değil!");

} // namespace

bool baslikAra(QWidget* form, QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
               const QString& anahtar, bool filtreli)
{
    const QString ad = form->objectName() + QLatin1Char('.') + (anahtar.isEmpty() ? alan->objectName() : anahtar);
    const bool secildi = arabulKayitli(*Dm, ad, sql, sonuc, genislik, filtreli ? alan->text().trimmed() : QString());
    // Focus returns to the field before the outcome is tested, so a cancelled search also leaves
    // the user where they started.
    alan->setFocus();
    if (!secildi)
        return false;
    // The choice lies in a field of Dm that the next search may overwrite, so it is copied at
    // once. setText does not raise editingFinished, which is why callers run the field's exit
    // check themselves after a true result.
    alan->setText(Dm->gvListeleReturn1);
    return true;
}

bool cariDenetle(QLineEdit* cari, QLineEdit* unvan)
{
    // an account outside the user's account rights is as unknown
    unvan->setText(SatisService(*Dm).cariUnvani(cari->text().trimmed()));
    // The title doubles as the existence test: whatever comes back empty counts as not found, and
    // the old title is already gone by then.
    if (!unvan->text().isEmpty())
        return true;
    Dialogs::showMessage(kBulunamadi);
    cari->clear();
    cari->setFocus();
    return false;
}

bool depoDenetle(QLineEdit* depo)
{
    if (SatisService(*Dm).depoGecerli(depo->text().trimmed()))
        return true;
    // Unlike the account check, the typed code stays in the field to be corrected.
    Dialogs::showMessage(kGecersizKod);
    depo->setFocus();
    return false;
}

// ---- account ----------------------------------------------------------------------------------

bool TFrmSatis::EdtcariNoExit()
{
    // AutoEdit is on while code fills the form, and then nothing may be checked or asked. True
    // means "no objection" here, so an empty account passes too and callers that need one must
    // test for it.
    if (AutoEdit || !ekleVeyaDegistir() || cariNo().isEmpty())
        return true;
    // With the box ticked, the typed text is a key that GetSadakatCariKartNoList turns into an
    // account number. The box is cleared first, otherwise the next exit from the field would
    // translate the already translated number again.
    if (chbSadakat->isChecked()) {
        chbSadakat->setChecked(false);
        EdtcariNo->setText(Dm->GetSadakatCariKartNoList(cariNo()));
        if (cariNo().isEmpty()) {
            EdtcariUnvan->clear();
            Dialogs::showMessage(kBulunamadi);
            EdtcariNo->setFocus();
            return false;
        }
    }
    if (!cariDenetle(EdtcariNo, EdtcariUnvan))
        return false;
    // Only a new despatch takes over the account's default currency; a stored one keeps its own. A
    // default that the list does not hold gives index -1 and changes nothing.
    if (TFBaseHareket::glbDurum == Ekle) {
        const QString pb = Dm->GetCariDefaultPBList(cariNo()).trimmed();
        const int i = chb_ParaBirimi->findText(pb);
        if (!pb.isEmpty() && i >= 0) {
            chb_ParaBirimi->setCurrentIndex(i);
            // setCurrentIndex does not raise the combo's activated signal, so the handler that
            // carries the currency to the lines is called by hand.
            chb_ParaBirimiPropertiesCloseUp();
        }
    }
    return true;
}

void TFrmSatis::EdtcariNoKeyPress()
{
    if (!cariNo().isEmpty())
        EdtcariNoExit();
}

void TFrmSatis::EdtcariNoPropertiesButtonClick()
{
    if (!ekleVeyaDegistir())
        return;
    // The flag adds a tax number as third column to cariAramaSql, and the width list gains its 50
    // in the same third place. Change the two together.
    const bool vergili = Dm->FLGFTRSADECEMUSTERIYEVERILSIN == 1;
    if (ara(EdtcariNo, servis().cariAramaSql(), QStringLiteral("KartNo"),
            vergili ? QStringLiteral("60,120,50,120,120,120,50,50,50") : QStringLiteral("60,120,120,120,120,50,50,50")))
        EdtcariNoExit();
}

void TFrmSatis::EdtcariNoDblClick()
{
    if (cariNo().isEmpty())
        return;
    ozelCariEkraniAc(this, cariNo(), 184100);
}

// ---- billing party ----------------------------------------------------------------------------

bool TFrmSatis::EdtCariNo2Exit()
{
    if (AutoEdit || !ekleVeyaDegistir())
        return true;
    // The order is a contract with faturaBilgileri, whose answers are assigned by position: entry
    // 0 goes to ed_yetkili, entry 1 to ed_vergino, entry 7 to ed_adres.
    QLineEdit* const alanlar[] = {ed_yetkili, ed_vergino, ed_vergidairesi, ed_telefon, ed_semt, ed_il, ed_ulke, ed_adres};
    const QString no = EdtCariNo2->text().trimmed();
    // Emptying the number takes back everything filled from it, so no details of a former billing
    // party stay behind.
    if (no.isEmpty()) {
        ed_musteri->clear();
        for (QLineEdit* e : alanlar)
            e->clear();
        return true;
    }
    ed_musteri->setText(servis().cariUnvani(no));
    if (ed_musteri->text().isEmpty()) {
        Dialogs::showMessage(kBulunamadi);
        EdtCariNo2->clear();
        EdtCariNo2->setFocus();
        return false;
    }
    const QStringList bilgi = servis().faturaBilgileri(no);
    // Bounded on both sides: a shorter list leaves the remaining fields as they are, and entries
    // past the eighth are ignored.
    for (int i = 0; i < bilgi.size() && i < 8; ++i)
        alanlar[i]->setText(bilgi.at(i));
    return true;
}

void TFrmSatis::EdtCariNo2PropertiesButtonClick()
{
    if (ekleVeyaDegistir() &&
        ara(EdtCariNo2, servis().kisaCariSql(), QStringLiteral("KartNo"), QStringLiteral("60,120,120,120,120,120,50")))
        EdtCariNo2Exit();
}

// ---- date, rates, currency ------------------------------------------------------------------------

void TFrmSatis::cxButton1Click()
{
    TFIslemKuruTanimla::ac(QStringLiteral("Satis"), this, this);
    // No result of the dialog is looked at; the totals are simply worked out again from whatever
    // rates the form now holds.
    Toplamlar();
}

void TFrmSatis::chb_ParaBirimiPropertiesCloseUp()
{
    if (!ekleVeyaDegistir())
        return;
    const QString pb = chb_ParaBirimi->currentText();
    // The document has one currency, so the choice is stamped on all lines. Only the mark changes:
    // alanDegisti does not reprice on ParaBirimi. An empty choice leaves the lines alone.
    if (mtSatis->rowCount() > 0 && !pb.isEmpty()) {
        for (int r = 0; r < mtSatis->rowCount(); ++r)
            mtSatis->setValue(r, QStringLiteral("ParaBirimi"), pb);
    }
    // The return amount is shown in the document currency, so it is refreshed before the totals.
    EdtIadeExit();
    Toplamlar();
}

// ---- cash account, return, sent state, tabs --------------------------------------------------------

bool TFrmSatis::Ed_KasaNoExit()
{
    const QString no = Ed_KasaNo->text().trimmed();
    // ".." is treated like an empty field: no cash account is a valid answer, and only the title
    // is cleared.
    if (no.isEmpty() || no == QLatin1String("..")) {
        lb_KasaUnvan->clear();
        return true;
    }
    // only what the cash-account list would offer
    lb_KasaUnvan->setText(servis().kasaUnvani(no));
    if (lb_KasaUnvan->text().isEmpty()) {
        Dialogs::showMessage(kGecersizKod);
        Ed_KasaNo->clear();
        return false;
    }
    return true;
}

void TFrmSatis::Ed_KasaNoPropertiesButtonClick()
{
    // The search starts from the field's text, so the ".." must go first or it would be used as
    // the filter.
    if (Ed_KasaNo->text().trimmed() == QLatin1String(".."))
        Ed_KasaNo->clear();
    if (ekleVeyaDegistir() && ara(Ed_KasaNo, servis().kasaSql(), QStringLiteral("hesapno"), QStringLiteral("60,120")))
        Ed_KasaNoExit();
}

void TFrmSatis::EdtIadeExit()
{
    if (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Gozat)
        return;
    double toplam = 0;
    const QString no = EdtIade->text().trimmed();
    const QString d = paraBirimi();
    // Empty and "0" both mean that no return is linked: nothing is queried and the label shows
    // zero in the document currency.
    if (!no.isEmpty() && no != QLatin1String("0"))
        // today's selling rates
        toplam = servis().iadeTutari(fmt::strToInt64(no), d, {Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp});
    LbIadeTutar->setText(fmt::formatFloat(QStringLiteral("###,##0.00"), toplam));
    EdtIadePb->setText(d);
}

void TFrmSatis::chbSevkClick()
{
    const bool sevk = chbSevk->isChecked();
    chbSevk->setText(sevk ? QStringLiteral("Sevk Edildi!") : QStringLiteral("Sevk Edilmedi!"));
    chbSevk->setStyleSheet(sevk ? QStringLiteral("background: #c0dcc0; border: 1px solid #c0dcc0")
                                : QStringLiteral("background: red; border: 1px solid red"));
}

void TFrmSatis::cxPageControl1Change()
{
    (cxPageControl1->currentWidget() == cxTabSheet2 ? EdtCariNo2 : EdtcariNo)->setFocus();
}

// ---- account change and new account ------------------------------------------------------------

void TFrmSatis::BtnCariDuzenleClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    // Looks the invoice up again, because one may have been made since the despatch was shown.
    // cariDegistir repeats the test inside its transaction, as this one can be outdated by the
    // time an account is chosen.
    FaturaKayitliMi();
    if (Link_FaturaSistemNo != 0)
        return;
    // Never shown: the field only carries the chosen account out of the search. It has no text to
    // filter by, hence the unfiltered call with its own key.
    QLineEdit secim;
    secim.setObjectName(QStringLiteral("BtnCariDuzenle"));
    if (!ara(&secim, servis().kisaCariSql(), QStringLiteral("KartNo"), QStringLiteral("60,120,120,120,120,120,50"),
             QStringLiteral("BtnCariDuzenle"), false))
        return;
    // The refusals of cariDegistir arrive as SatisRed. When the save does not go through, the form
    // is left as it was.
    if (!kayitYap<SatisRed>([&] { servis().cariDegistir(hareketNo(), DegisiklikNo, secim.text().trimmed()); }, {}))
        return;
    // Only the stored document was changed, so the form gets the new account by reading it again.
    yenidenOku();
}

void TFrmSatis::yeniCariKartiAc()
{
    TFrmYeniCari::SatistanAc(cariNo(), this, this);
}

void TFrmSatis::BtnCariKartClick()
{
    // Emptied first so that an empty code afterwards means no account was made; otherwise the code
    // of an earlier visit would be taken again.
    YeniCariKodu.clear();
    yeniCariKartiAc();
    if (YeniCariKodu.isEmpty())
        return;
    // the new account is the user's at once: the right joins the user's list and the
    // condition is built again from it
    if (!Dm->IsAdmin(Dm->glbKullaniciAdi) && !Dm->SLMusteriKartYetki.contains(YeniCariKodu)) {
        Dm->SLMusteriKartYetki << YeniCariKodu;
        // Must happen before EdtcariNoExit below: the title look-up filters by this condition, and
        // with the old one the new account would be reported as not found and wiped from the
        // field.
        Dm->CariYetkim = Dm->GetCariKartFiltre(QStringLiteral("kartno"));
    }
    EdtcariNo->setText(YeniCariKodu);
    EdtcariNoExit();
}

} // namespace talvo
